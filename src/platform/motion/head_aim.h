#pragma once

#include <optional>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/transform.h"

namespace kiramo {

/// Turns a body's head and eyes toward something, on top of whatever poses them. The look eases in, and eases out when
/// the component is disabled or the target is lost or goes behind the body's back. Head and eyes face +z at rest.
/// The head of a ragdoll is left alone.
class HeadAim : public Component {
public:
    static constexpr RunOrder kRunOrder = RunOrder::Platform;

    Ref<Transform> target;
    std::optional<Vec3> point;  ///< Looked at while there is no target.

    /// How much of the way each turns, from 0 to 1. The eyes' share is of what the head leaves.
    float headWeight = 0.5f;
    float eyesWeight = 0;
    /// Degrees from straight ahead, before the weights: to either side, then up or down.
    Vec2 headLimits{90, 45};
    Vec2 eyeLimits{35, 25};

    /// Without this, the head and eyes are those of the Skeleton on the same object. Empty eyes are passed over.
    void SetBones(Ref<Transform> head, const std::vector<Ref<Transform>>& eyes);
    bool HasHead() const;

    void OnWake() override;
    void OnEnable() override;

    /// For the engine's loop, after animation.
    static void AimAll();

private:
    struct AimedBone {
        Ref<Transform> transform;
        Quat posed;  ///< Its local rotation without the look,
        Quat aimed;  ///< and with it. While the bone still has this one, nothing has posed it since.

        void Aim(const Vec2& angles, const Vec2& limits, float weight);
        void Release();
    };

    void Aim(float seconds);
    void FollowTarget(float seconds);
    void Release();

    AimedBone head_;
    std::vector<AimedBone> eyes_;
    Vec2 gaze_;           ///< Yaw and pitch of the line of sight, from the head's parent.
    float interest_ = 0;  ///< How far the look has eased in, from 0 to 1.
};

}  // namespace kiramo
