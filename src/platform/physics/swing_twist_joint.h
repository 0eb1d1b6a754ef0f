#pragma once

#include <optional>

#include "platform/physics/physics_body.h"

namespace kiramo {

namespace Physics::detail {
class Solver;
}

/// A shoulder, hip or knee: pins the body on its object to another body, at the object's origin, and limits how it
/// turns there. Angles count from the pose that the two have in the first physics step after they are connected.
/// They do not collide with each other. While either body is missing, the joint does nothing.
class SwingTwistJoint : public Component {
public:
    static constexpr RunOrder kRunOrder = RunOrder::Platform;

    /// Axes are in the object's own space, angles in degrees. For a knee or elbow, make the hinge the twist axis,
    /// since only the twist can reach further one way than the other.
    struct Limits {
        Vec3 twistAxis{1, 0, 0};
        Vec3 swingAxis{0, 1, 0};
        float lowTwist = -20;
        float highTwist = 70;
        float swing = 40;       ///< Either way about `swingAxis`.
        float crossSwing = 40;  ///< Either way about the third axis.
    };
    Limits limits;

    Ref<PhysicsBody> Connected() const { return connected_; }
    void Connect(Ref<PhysicsBody> other);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics::detail::Solver;

    /// The object's pose along the connected body's axes.
    struct Rest {
        Vec3 position;
        Quat rotation;
    };

    Ref<PhysicsBody> connected_;
    std::optional<Rest> rest_;
};

}  // namespace kiramo
