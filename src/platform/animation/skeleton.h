#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/scene/component.h"
#include "platform/scene/transform.h"

namespace kiramo {

enum class Bone : std::uint8_t {
    Hips,
    LeftUpperLeg,
    LeftLowerLeg,
    LeftFoot,
    RightUpperLeg,
    RightLowerLeg,
    RightFoot,
    // The upper body, from here on.
    Spine,
    Chest,
    UpperChest,
    LeftShoulder,
    LeftUpperArm,
    LeftLowerArm,
    LeftHand,
    RightShoulder,
    RightUpperArm,
    RightLowerArm,
    RightHand,
    Neck,
    Head,
    LeftEye,
    RightEye,
};
inline constexpr int kBoneCount = static_cast<int>(Bone::RightEye) + 1;

constexpr bool IsUpperBody(Bone bone) {
    return bone >= Bone::Spine;
}

/// The kind's own name, as written in code: "LeftUpperLeg".
std::string_view BoneName(Bone bone);
/// The inverse of BoneName; empty for a name that is no bone's.
std::optional<Bone> BoneFromName(std::string_view name);

/// Says which objects below a body are its bones. At rest a body stands on its origin in a T-pose, facing +z, and no
/// bone is turned. To resize a body, scale its own object and nothing between that and the hips.
class Skeleton : public Component {
public:
    static constexpr RunOrder kRunOrder = RunOrder::Platform;
    /// Clips are made for a body whose hips rest this many metres above its soles.
    static constexpr float kStandardHipHeight = 0.85f;

    /// Where the bone is now is its place of rest.
    void SetBone(Bone bone, Transform& transform);
    /// Empty for a bone that this body lacks. Works on a body that is hidden or has never woken.
    Ref<Transform> Find(Bone bone) const { return bones_[static_cast<int>(bone)].transform; }
    /// Relative to the bone's parent.
    const Vec3& RestPosition(Bone bone) const { return bones_[static_cast<int>(bone)].restPosition; }
    /// The length of its legs against the standard body's, leaving the object's own scale aside.
    float Size() const { return size_; }

private:
    struct Entry {
        Ref<Transform> transform;
        Vec3 restPosition;
    };

    std::array<Entry, kBoneCount> bones_;
    float size_ = 1;
};

}  // namespace kiramo
