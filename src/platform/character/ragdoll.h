#pragma once

#include <utility>
#include <vector>

#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace kiramo {

class PhysicsBody;

/// Lets a rigged body fall limp: eleven of its Skeleton's bones (hips, spine, head, the upper and lower arms and
/// legs) each get a PhysicsBody and a rounded collider, jointed to the next bone in with a SwingTwistJoint, and the
/// AnimationPlayer lets go of the bones meanwhile. The parts are made the first time, and only switched afterwards.
/// A body whose rig lacks one of the bones does without that part.
class Ragdoll : public Component {
public:
    /// Kilograms of the whole body, shared among the parts by their size.
    float mass = 45;

    bool IsLimp() const { return limp_; }
    /// Limp (true) or posed by its animation again (false).
    void SetLimp(bool limp);
    /// An impulse at a point, shared among the parts.
    void Push(const Vec3& force, const Vec3& point);
    /// How far the parts moved in the last physics step, in metres, together: near 0 once it has settled.
    float Movement() const { return movement_; }

    void OnPhysicsStep() override;

private:
    void Build();

    bool limp_ = false;
    float movement_ = 0;
    NotCloned<std::vector<Ref<PhysicsBody>>> parts_;
    NotCloned<std::vector<Vec3>> lastPositions_;
    NotCloned<std::vector<std::pair<Vec3, Quat>>> poses_;  ///< Of each part, as it went limp.
};

}  // namespace kiramo
