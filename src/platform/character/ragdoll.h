#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/animation/skeleton.h"
#include "platform/math/math.h"
#include "platform/physics/swing_twist_joint.h"
#include "platform/scene/component.h"

namespace kiramo {

class Collider;
class PhysicsBody;

/// What a ragdoll's parts are made of: for each bone, its solid, mass and how far it may turn from the bone it hangs
/// from. A body's Ragdoll reads it when it first makes its parts; a bone that it does not name is left out.
struct RagdollShape {
    enum class Solid : std::uint8_t { Ball, Box, Capsule };
    struct Part {
        Bone bone;
        Solid solid = Solid::Capsule;
        /// Metres of the standard body: of a ball or capsule, and half the depth of a box.
        float radius = 0.05f;
        float mass = 1;  ///< Kilograms.
        SwingTwistJoint::Limits limits;
        /// How fast, at most, the part is eased out of what it overlaps, in metres a second.
        float maxDepenetrationSpeed = 10;
    };
    std::vector<Part> parts;

    const Part* Find(Bone bone) const;
};

/// Lets a rigged body fall limp: eleven of its Skeleton's bones (hips, spine, head, the upper and lower arms and
/// legs) each get a PhysicsBody and a collider, jointed to the next bone in with a SwingTwistJoint, and the
/// AnimationPlayer lets go of the bones meanwhile. The parts are made the first time, and only switched afterwards.
/// A body whose rig lacks one of the bones does without that part.
///
/// Without a `shape` the parts are sized and weighed by the standard body; with one, by its table.
class Ragdoll : public Component {
public:
    /// Kilograms of the whole body, shared among the parts by their size when there is no `shape`.
    float mass = 45;
    /// Read when the parts are first made.
    std::shared_ptr<const RagdollShape> shape;

    bool IsLimp() const { return limp_; }
    /// Limp (true) or posed by its animation again (false). Going limp again from frozen lets the parts move on from
    /// where they lie.
    void SetLimp(bool limp);
    /// Stops the parts where they lie: they no longer move, but stay solid in that pose. It stays limp.
    void Freeze();
    bool IsFrozen() const { return frozen_; }
    /// An impulse at a point, shared among the parts.
    void Push(const Vec3& force, const Vec3& point);
    /// How far the parts moved in the last physics step, in metres, together (the root of the sum of each part's
    /// squared step): near 0 once it has settled.
    float Movement() const { return movement_; }
    /// The part on that bone; empty until the parts are made, or for a bone that has none.
    Ref<PhysicsBody> Part(Bone bone) const;
    const std::vector<Ref<PhysicsBody>>& Parts() const { return *parts_; }

    void OnPhysicsStep() override;

private:
    void Build();
    void SwitchParts(bool on, bool keepSolids = false);

    bool limp_ = false;
    bool frozen_ = false;
    float movement_ = 0;
    NotCloned<std::vector<Ref<PhysicsBody>>> parts_;
    NotCloned<std::vector<Vec3>> lastPositions_;
    NotCloned<std::vector<std::pair<Vec3, Quat>>> poses_;  ///< Of each part, as it went limp.
};

/// A template body: the shape that the bodies given it build their ragdolls from.
class RagdollTemplate : public Component {
public:
    std::shared_ptr<const RagdollShape> shape;
};

}  // namespace kiramo
