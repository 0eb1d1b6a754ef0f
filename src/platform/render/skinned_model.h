#pragma once

#include "platform/render/model.h"
#include "platform/scene/transform.h"

namespace kiramo {

/// A model whose vertices follow bones, by the mesh's `skin`. The bones may be inactive. A vertex whose bone is
/// missing stays with the model's own object.
class SkinnedModel : public Model {
public:
    static constexpr int kMaxBones = 64;

    using Model::Model;

    /// Binds the mesh to the bones as they and this object stand now. Throws for more than kMaxBones.
    void SetBones(std::vector<Ref<Transform>> bones);
    /// Each bind pose takes the mesh's space to that of its bone at rest.
    void SetBones(std::vector<Ref<Transform>> bones, std::vector<Mat4> bindPoses);
    const std::vector<Ref<Transform>>& Bones() const { return bones_; }
    const std::vector<Mat4>& BindPoses() const { return bindPoses_; }

    /// The bone that the roomy bounds below stay with, as the mesh at rest moves with it: the root of the skeleton
    /// that the mesh is bound to, for a mesh that is not a child of it. Empty, as at first, for the model's own object;
    /// so is a root that is not one of the bones.
    void SetRootBone(Ref<Transform> root);
    const Ref<Transform>& RootBone() const { return rootBone_; }

    /// At first the bounds are a roomy box that stays with the object and costs nothing. Make them follow the bones
    /// while those may stray from it, as a ragdoll's do.
    void SetBoundsFollowBones(bool follow);
    bool BoundsFollowBones() const { return boundsFollowBones_; }

    Box Bounds() const override;
    std::vector<Mat4> BoneMatrices() const override;

private:
    bool HasRestlessBounds() const override { return boundsFollowBones_ || rootBone_; }
    /// Where the mesh at rest stands in the world, as its root bone has it.
    Mat4 RestingMeshToWorld() const;
    /// For each bone, the part of the mesh at rest that it moves.
    const std::vector<Box>& BoneBoxes() const;

    std::vector<Ref<Transform>> bones_;
    std::vector<Mat4> bindPoses_;
    Ref<Transform> rootBone_;
    bool boundsFollowBones_ = false;
    mutable std::vector<Box> boneBoxes_;
    mutable MeshPtr boneBoxesOf_;
};

}  // namespace kiramo
