#pragma once

#include "platform/physics/internal/solver.h"
#include "platform/physics/internal/trigger_pairs.h"

namespace kiramo::Physics::detail {

/// Everything that moves by physics, and the order of a step.
class Simulation {
public:
    Simulation();

    std::shared_ptr<BodyState> Add(PhysicsBody& body);
    void Add(SwingTwistJoint& joint) { joints_.push_back(joint); }
    void Remove(SwingTwistJoint& joint) { std::erase(joints_, Ref<SwingTwistJoint>(joint)); }

    void BeginStep();
    void Step();
    void ShowSmoothedPoses(float blend);

private:
    void LinkBodies();
    void FindNewPairs();
    /// Calls `pass` both ways round on free bodies that are jointed, or touch, until it no longer answers true.
    template <class Pass>
    void Spread(bool throughTouches, Pass&& pass);
    std::vector<BodyState*> AwakeBodies() const;
    void Solve();
    void PutRestingBodiesToSleep();
    void MoveBodies();

    ColliderIndex& index_;
    SolidPairs solids_;
    TriggerPairs triggers_;
    Solver solver_;
    Reports reports_;
    std::vector<std::shared_ptr<BodyState>> bodies_;
    std::vector<Ref<SwingTwistJoint>> joints_;
    std::vector<Link> links_;
};

}  // namespace kiramo::Physics::detail
