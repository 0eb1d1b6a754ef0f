#pragma once

#include <span>

#include "platform/math/math.h"
#include "platform/motion/spring_bones.h"
#include "platform/scene/component.h"

namespace kiramo::Yuremono {

class YureManager;

/// One bone of a chain that sways: it aims at `child`, the next bone of the chain, follows the body with a lag,
/// swings out when the body moves and drifts back to its rest, held at its length and out of its manager's
/// colliders. Its manager steps it; it never steps itself. The numbers are per step: the same motion each frame,
/// whatever the frame's length.
///
/// `child` must lie away from the bone. A bone with no manager on its object or above it says so in the log and never
/// moves.
class YureBone : public Component {
public:
    Ref<Transform> child;
    float radius = 0.05f;          ///< Of the tip, for the colliders.
    float stiffnessForce = 0.01f;  ///< Metres a step toward the rest direction.
    float dragForce = 0.4f;        ///< The share of the last step's motion taken off.
    Vec3 springForce{0, -0.0001f, 0};

    // Measured on the first frame, from the bone and its child at rest.
    Vec3 boneAxis{};  ///< Toward the child, in the bone's own space.
    float springLength = 0;
    Vec3 currTipPos{}, prevTipPos{};  ///< In the world.

    Quat localRotation{};  ///< At rest, taken when the bone is made; a copy keeps its original's.
    Ref<YureManager> manager;

    /// Whether its first frame has measured it; until then its manager passes over it.
    bool IsMeasured() const { return measured_; }
    /// One step, with the manager's colliders where they stand now.
    void UpdateSpring(std::span<const SpringSphere> colliders);
    /// Back to its rest rotation; the tips are kept.
    void ResetRotation();

    void OnWake() override;
    void OnFirstFrame() override;

private:
    bool hasRest_ = false;
    bool measured_ = false;
};

}  // namespace kiramo::Yuremono
