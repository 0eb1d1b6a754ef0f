#pragma once

#include "platform/navigation/internal/route.h"
#include "platform/navigation/internal/throng.h"
#include "platform/navigation/path_agent.h"

namespace kiramo::Navigation::detail {

/// What a PathAgent is doing, from being enabled until it is disabled.
class Walker {
public:
    explicit Walker(PathAgent& agent) : agent_(agent) {}

    /// Takes note of a body that someone else has moved, and of a mesh that has come or changed.
    void CatchUp();
    /// Forgets the path, and stands the body on the mesh if it is near.
    bool StartAfresh();
    void PutAt(const Vec3& position);
    bool HeadFor(const Vec3& destination);
    void ClearPath();
    void SetStopped(bool stopped);
    void SetVelocity(const Vec3& velocity);

    const Route& Way() const { return route_; }
    const std::optional<Vec3>& Destination() const { return destination_; }
    /// The frame since which it has been waiting for a search.
    const std::optional<std::int64_t>& PendingSince() const { return pendingSince_; }
    bool IsStopped() const { return stopped_; }
    const Vec3& Velocity() const { return velocity_; }
    const Vec3& DesiredVelocity() const { return desiredVelocity_; }

    // The steps of a frame, in their order. They are for a walker that has caught up and is on the mesh.

    /// Returns how many polygons the search took.
    int Plan();
    void BeginStep();
    Throng::Member AsMember() const;
    void Walk(const Throng& throng, const Throng::Member& self, float seconds);
    void BePushed(const Vec3& push);
    void EndStep(float seconds);

private:
    bool IsUnderWay() const { return route_.HasPath() && !stopped_; }
    void Follow(const Vec3& position);
    void Reseat(const Vec3& position);
    void AskForPath();
    void Halt();
    /// Goes along the path, `swerve` off its line, and answers whether the end has been reached.
    bool Stride(Route::Leg leg, const Quat& swerve, float metres);
    void Coast(float seconds);
    void WatchForJam(float seconds);
    void MoveBody(const Vec3& position);

    PathAgent& agent_;
    Route route_;
    std::optional<Vec3> bodySeenAt_;
    std::pair<int, int> meshSeen_;  ///< Its generation and revision.

    std::optional<Vec3> destination_;
    Vec3 plannedFor_;
    std::optional<std::int64_t> pendingSince_;
    bool stopped_ = false;

    Vec3 stepFrom_;
    Vec3 velocity_;
    Vec3 desiredVelocity_;
    float pace_ = 0;  ///< The speed of its legs, whatever holds it back.
    float sinceStraightened_ = 0;

    Vec3 heldUpAt_;
    float heldUpSeconds_ = 0;
    float squeezeSeconds_ = 0;
};

}  // namespace kiramo::Navigation::detail
