#pragma once

#include <algorithm>
#include <vector>

#include "platform/animation/skeleton.h"
#include "platform/render/skinned_model.h"
#include "platform/scene/scene_object.h"
#include "support/ray_hits.h"

namespace kiramo {

/// The points of a body's hands, as its bones stand now, that lie inside the rest of its mesh or, seen from in front
/// or behind, over it: those with something of the body that is neither arm nor hand beyond them, out to their own
/// side, straight up, or straight ahead or behind. A hand hanging just clear of the hips and thighs has nothing
/// there; one in a thigh, on the hip, in a skirt or under a tutu has. Without `aheadAndBehind`, only what lies out to
/// the side or above and below the chest counts: a hand swinging in front of a skirt, clear of it, has the skirt
/// behind it, and one swinging out has a hood or the shoulders above it.
inline std::vector<Vec3> HandPointsOverTheBody(const SceneObject& body, bool aheadAndBehind = true) {
    const SkinnedModel& model = *body.FindChild("Mesh")->Get<SkinnedModel>();
    const Mesh& mesh = *model.GetMesh();
    const std::vector<Mat4> matrices = model.BoneMatrices();
    const auto share = [&](std::size_t vertex, std::initializer_list<Bone> bones) {
        float sum = 0;
        for (std::size_t slot = 0; slot < 4; ++slot)
            for (const Bone bone : bones)
                if (mesh.skin[vertex].bones[slot] == static_cast<int>(bone)) sum += mesh.skin[vertex].weights[slot];
        return sum;
    };
    std::vector<Vec3> posed;
    std::vector<float> arm, hand, side;
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        Vec3 at{0};
        for (std::size_t slot = 0; slot < 4; ++slot)
            if (const float weight = mesh.skin[i].weights[slot]; weight > 0)
                at += weight * ApplyToPoint(matrices.at(mesh.skin[i].bones[slot]), mesh.vertices[i].position);
        posed.push_back(at);
        arm.push_back(share(i, {Bone::LeftUpperArm, Bone::LeftLowerArm, Bone::LeftHand, Bone::RightUpperArm,
                                Bone::RightLowerArm, Bone::RightHand}));
        const float left = share(i, {Bone::LeftHand}), right = share(i, {Bone::RightHand});
        hand.push_back(std::max(left, right));
        side.push_back(left > right ? -1.0f : 1.0f);
    }
    std::vector<std::uint32_t> rest;
    const float chest = body.Get<Skeleton>()->Find(Bone::Chest)->Position().y;
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const std::uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
        if (!aheadAndBehind && std::max({posed[a].y, posed[b].y, posed[c].y}) > chest) continue;
        if (arm[a] < 0.5f && arm[b] < 0.5f && arm[c] < 0.5f) rest.insert(rest.end(), {a, b, c});
    }
    const Vec3 outward = body.transform.Rotation() * kRight, ahead = body.transform.Rotation() * kForward;
    std::vector<Vec3> over;
    for (std::size_t i = 0; i < posed.size(); ++i) {
        if (hand[i] < 0.5f) continue;
        for (const Vec3& toward : {outward * side[i], kUp, ahead, -ahead}) {
            if (!aheadAndBehind && std::abs(glm::dot(toward, ahead)) > 0.5f) continue;
            if (RayHits(posed[i], toward, posed, rest)) {
                over.push_back(posed[i]);
                break;
            }
        }
    }
    return over;
}

}  // namespace kiramo
