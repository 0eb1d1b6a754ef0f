/*
 * Ties bones to their names and to a body's objects, using the Bone value as the index throughout,
 * and measures the body when its hips are set.
 */
#include "platform/animation/skeleton.h"

#include <algorithm>

namespace kiramo {

namespace {
// Must stay in the order of Bone, since both lookups turn a position here into a bone or back.
constexpr std::array<std::string_view, kBoneCount> kBoneNames{
    "Hips",         "LeftUpperLeg", "LeftLowerLeg",  "LeftFoot",      "RightUpperLeg", "RightLowerLeg",
    "RightFoot",    "Spine",        "Chest",         "UpperChest",    "LeftShoulder",  "LeftUpperArm",
    "LeftLowerArm", "LeftHand",     "RightShoulder", "RightUpperArm", "RightLowerArm", "RightHand",
    "Neck",         "Head",         "LeftEye",       "RightEye",
};
}  // namespace

std::string_view BoneName(Bone bone) {
    return kBoneNames[static_cast<int>(bone)];
}

std::optional<Bone> BoneFromName(std::string_view name) {
    const auto found = std::ranges::find(kBoneNames, name);
    if (found == kBoneNames.end()) return {};
    return static_cast<Bone>(found - kBoneNames.begin());
}

void Skeleton::SetBone(Bone bone, Transform& transform) {
    // Call this while the body is still at rest: the position is read once and kept.
    bones_[static_cast<int>(bone)] = {transform, transform.LocalPosition()};
    // Measured in the skeleton's own space, which leaves its scale out. Hips at 1.02 give 1.02 /
    // 0.85 = 1.2.
    if (bone == Bone::Hips) size_ = GetTransform().PointToLocal(transform.Position()).y / kStandardHipHeight;
}

}  // namespace kiramo
