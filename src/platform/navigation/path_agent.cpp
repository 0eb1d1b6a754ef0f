/*
 * Passes an agent's calls on to its Walker, which lives from enabling to disabling; without one,
 * the answers are empty, zero or false. Questions about the mesh or the path go through IsOnMesh,
 * which first lets the walker catch up, while velocities and the destination are read as last
 * left.
 */
#include "platform/navigation/path_agent.h"

#include "platform/navigation/internal/walker.h"
#include "platform/scene/internal/roll.h"
#include "platform/scene/transform.h"
#include "platform/system/per_run.h"

namespace kiramo {

using namespace Navigation::detail;

bool PathAgent::SetDestination(const Vec3& destination) {
    // True means the goal was taken, not that a path exists: the search waits for the frame loop.
    return Active() && Active()->HeadFor(destination);
}

std::optional<Vec3> PathAgent::Destination() const {
    return Active() ? Active()->Destination() : std::nullopt;
}

void PathAgent::ClearPath() {
    if (Active()) Active()->ClearPath();
}

void PathAgent::Stop() {
    // The path and destination stay, so Resume walks on; a new destination also ends the stop.
    if (Active()) Active()->SetStopped(true);
}

void PathAgent::Resume() {
    if (Active()) Active()->SetStopped(false);
}

bool PathAgent::IsStopped() const {
    return Active() && Active()->IsStopped();
}

bool PathAgent::IsOnMesh() const {
    // Though const, this can seat the route anew and ask for a new path.
    if (Active()) Active()->CatchUp();
    return Active() && Active()->Way().IsSeated();
}

bool PathAgent::IsPathPending() const {
    return IsOnMesh() && Active()->PendingSince();
}

bool PathAgent::HasPath() const {
    return IsOnMesh() && Active()->Way().HasPath();
}

PathStatus PathAgent::Status() const {
    return IsOnMesh() ? Active()->Way().Status() : PathStatus::Invalid;
}

std::vector<Vec3> PathAgent::Corners() const {
    return IsOnMesh() ? Active()->Way().Corners() : std::vector<Vec3>{};
}

float PathAgent::RemainingDistance() const {
    return WalkPath{.corners = Corners()}.Length();
}

bool PathAgent::Warp(const Vec3& position) {
    // The body moves even when disabled; a walker then drops its path and destination and settles
    // the body on the mesh if it can.
    GetTransform().SetPosition(position);
    return Active() && Active()->StartAfresh();
}

Vec3 PathAgent::NextPosition() const {
    return IsOnMesh() ? Active()->Way().Position() : GetTransform().Position();
}

void PathAgent::SetNextPosition(const Vec3& position) {
    if (Active()) Active()->PutAt(position);
}

Vec3 PathAgent::Velocity() const {
    return Active() ? Active()->Velocity() : Vec3{};
}

void PathAgent::SetVelocity(const Vec3& velocity) {
    if (Active()) Active()->SetVelocity(velocity);
}

Vec3 PathAgent::DesiredVelocity() const {
    return Active() ? Active()->DesiredVelocity() : Vec3{};
}

void PathAgent::OnEnable() {
    *walker_ = std::make_shared<Walker>(*this);
    Service<Roll<PathAgent>>().Add(*this);
}

void PathAgent::OnDisable() {
    // The frame loop may still share the walker, which then lives until that frame lets go.
    walker_->reset();
    Service<Roll<PathAgent>>().Remove(*this);
}

}  // namespace kiramo
