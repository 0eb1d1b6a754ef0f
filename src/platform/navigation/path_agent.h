#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/navigation/navigation.h"
#include "platform/scene/component.h"

namespace kiramo {

namespace Navigation::detail {
class Walker;
}

/// Finds its body's way over the WalkMesh, clear of other agents, and carries the body along it or tells a controller
/// where to go. The body's origin is at its feet. The agent keeps to its body whoever moves it.
///
/// Disabling it forgets the destination and the velocity. While it is disabled, off the mesh or without a mesh, every
/// call is harmless.
class PathAgent : public Component {
public:
    static constexpr RunOrder kRunOrder = RunOrder::Platform;

    float speed = 3.5f;          ///< Metres a second.
    float acceleration = 12;     ///< For setting off and for pulling up at the end; it takes bends at full speed.
    float turnSpeed = 540;       ///< Degrees a second at which the body comes round to face the way it goes.
    float stoppingDistance = 0;  ///< It has arrived this far before the end of the path.
    float radius = 0.25f;        ///< Toward other agents. The mesh decides how near it goes to walls.
    /// While off, the agent stays one frame's step ahead of the body and leaves the moving to someone else.
    bool movesBody = true;
    bool turnsBody = true;

    /// Sets off, even if stopped. The path is pending for a frame, or a few if many ask at once, and the old one is
    /// followed meanwhile. The same or a slowly moving destination may be given in every step at little cost.
    /// Refused, with false, off the mesh.
    bool SetDestination(const Vec3& destination);
    /// Nothing once it has arrived.
    std::optional<Vec3> Destination() const;
    /// Halts and forgets the destination.
    void ClearPath();
    /// Halts and keeps the path.
    void Stop();
    void Resume();
    bool IsStopped() const;

    bool IsOnMesh() const;
    bool IsPathPending() const;
    /// False again on arriving. At the end of a partial path it stays true, and the agent goes on if a way opens.
    bool HasPath() const;
    /// Invalid exactly when it is not on the mesh; Complete when it has no path.
    PathStatus Status() const;
    /// From the agent to the end of the path; none without one.
    std::vector<Vec3> Corners() const;
    /// Along the path; 0 without one.
    float RemainingDistance() const;

    /// Clears the path and puts body and agent on the mesh at `position`. Off the mesh, or while disabled, the body
    /// goes to `position` itself and the answer is false.
    bool Warp(const Vec3& position);
    /// Where the agent is: where it has put, or would put, the body.
    Vec3 NextPosition() const;
    /// Keeps the destination. The body comes along if the agent moves it.
    void SetNextPosition(const Vec3& position);

    /// Level, in metres a second.
    Vec3 Velocity() const;
    /// On a path only the speed is taken; without one the agent coasts that way until it has slowed to rest.
    void SetVelocity(const Vec3& velocity);
    /// What it would have at once if it could, swerving and pulling up included: what to give a controller.
    Vec3 DesiredVelocity() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct NavigationLoop;

    /// Null unless it is running.
    Navigation::detail::Walker* Active() const { return walker_->get(); }

    NotCloned<std::shared_ptr<Navigation::detail::Walker>> walker_;
};

}  // namespace kiramo
