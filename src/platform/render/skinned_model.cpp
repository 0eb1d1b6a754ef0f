/*
 * Works out where a skinned mesh stands in the world, as a matrix for each bone and as bounds.
 * Binding only stores the bones with their poses; the matrices are made anew from the bones'
 * present places whenever they are asked for. Both results rest on the cached bone boxes, which
 * say which parts of the resting mesh each bone moves and are built again when the model has
 * another mesh.
 */
#include "platform/render/skinned_model.h"

#include <algorithm>
#include <stdexcept>

#include <glm/matrix.hpp>

namespace kiramo {

namespace {
/// The fixed bounds are a cube this much wider than the mesh's longest side: room to reach up or to lie down.
constexpr float kRoomToMove = 1.3f;
}  // namespace

void SkinnedModel::SetBones(std::vector<Ref<Transform>> bones) {
    std::vector<Mat4> bindPoses;
    // At this moment a bone's matrix times its pose gives back the model's own matrix, so binding
    // moves no vertex. An empty bone gets a filler pose to keep the two lists equally long.
    for (const Ref<Transform>& bone : bones)
        bindPoses.push_back(bone ? glm::inverse(bone->LocalToWorld()) * GetTransform().LocalToWorld() : Mat4{});
    SetBones(std::move(bones), std::move(bindPoses));
}

void SkinnedModel::SetBones(std::vector<Ref<Transform>> bones, std::vector<Mat4> bindPoses) {
    // Both checks come before any assignment, so a throw leaves the former binding whole. 64 bones
    // pass, 65 throw.
    if (bones.size() > kMaxBones) throw std::invalid_argument("too many bones for one model");
    if (bones.size() != bindPoses.size()) throw std::invalid_argument("each bone needs one bind pose");
    bones_ = std::move(bones);
    bindPoses_ = std::move(bindPoses);
}

void SkinnedModel::SetRootBone(Ref<Transform> root) {
    rootBone_ = std::move(root);
    Changed();
}

Mat4 SkinnedModel::RestingMeshToWorld() const {
    if (rootBone_)
        for (std::size_t bone = 0; bone < bones_.size(); ++bone)
            if (bones_[bone] == rootBone_) return rootBone_->LocalToWorld() * bindPoses_[bone];
    return GetTransform().LocalToWorld();
}

void SkinnedModel::SetBoundsFollowBones(bool follow) {
    boundsFollowBones_ = follow;
    Changed();
}

Box SkinnedModel::Bounds() const {
    if (BoneBoxes().empty()) return Model::Bounds();
    if (!boundsFollowBones_) {
        // A mesh of 1 by 2 by 0.5 gets a cube of 2 * 1.3 = 2.6.
        const Vec3 size = MeshBounds().Size();
        const Box cube = Box::Around(MeshBounds().Center(), Vec3{std::max({size.x, size.y, size.z}) * kRoomToMove});
        return cube.Transformed(RestingMeshToWorld());
    }
    Box bounds;
    // There is at least one matrix for each box, so the index below stays in range.
    const std::vector<Mat4> matrices = BoneMatrices();
    // A rig may have bones that carry none of the mesh: those have no box.
    for (std::size_t bone = 0; bone < boneBoxes_.size(); ++bone)
        bounds.Add(boneBoxes_[bone].Transformed(matrices[bone]));
    return bounds;
}

std::vector<Mat4> SkinnedModel::BoneMatrices() const {
    // A far level may use bones that the near mesh does not.
    std::vector<Mat4> matrices(std::max(BoneBoxes().size(), bones_.size()), GetTransform().LocalToWorld());
    // With five boxes and three bones, the last two matrices remain the model's own.
    for (std::size_t bone = 0; bone < std::min(matrices.size(), bones_.size()); ++bone)
        if (bones_[bone]) matrices[bone] = bones_[bone]->LocalToWorld() * bindPoses_[bone];
    return matrices;
}

const std::vector<Box>& SkinnedModel::BoneBoxes() const {
    if (boneBoxesOf_ == GetMesh()) return boneBoxes_;
    boneBoxesOf_ = GetMesh();
    boneBoxes_.clear();
    for (std::size_t i = 0; GetMesh() && i < GetMesh()->skin.size(); ++i) {
        const auto& [bones, weights] = GetMesh()->skin[i];
        // Weights must be packed to the front, as the first zero ends the vertex: 0.7, 0.3, 0, 0
        // counts for two bones.
        for (std::size_t slot = 0; slot < bones.size() && weights[slot] > 0; ++slot) {
            // Bone 5 on an empty list makes six boxes, and those that no vertex reaches stay
            // empty.
            if (bones[slot] >= boneBoxes_.size()) boneBoxes_.resize(bones[slot] + 1);
            boneBoxes_[bones[slot]].Add(GetMesh()->vertices[i].position);
        }
    }
    return boneBoxes_;
}

}  // namespace kiramo
