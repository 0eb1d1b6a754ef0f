#include "platform/navigation/internal/walker.h"

#include <algorithm>

#include "platform/scene/clock.h"
#include "platform/scene/transform.h"

namespace kiramo::Navigation::detail {

namespace {
/// A body this near to its agent is with it; physics lets a body stand a little outside the mesh.
constexpr float kAlongsideMetres = 0.3f;
/// A goal that has wandered this far is worth a new search: there may be a better way to it by now.
constexpr float kReplanMetres = 3;
constexpr float kReplanPartialMetres = 0.5f;
constexpr float kArrivedMetres = 0.02f;
constexpr float kLongestSlideMetres = 0.5f;
constexpr float kStraightenEverySeconds = 0.3f;
/// The body climbs a step over a few frames: by this much for each metre forward.
constexpr float kSteepestClimb = 2;

/// One who has not got this far in this time squeezes through the others for a while.
constexpr float kJamMetres = 0.4f;
constexpr float kJamSeconds = 1.5f;
constexpr float kSqueezeSeconds = 1;
/// Those who stand about make way for those who walk.
constexpr float kIdleGive = 4;

float LevelDistance(const Vec3& a, const Vec3& b) {
    return glm::length(Flat(a - b));
}
}  // namespace

void Walker::CatchUp() {
    const WalkGraph* graph = WalkGraph::InPlay();
    const Vec3 body = agent_.GetTransform().Position();
    const std::pair mesh{WalkGraph::Generation(), graph ? graph->Revision() : 0};
    if (mesh != std::exchange(meshSeen_, mesh)) {
        if (!route_.IsSeated() || !route_.IsIntact()) Reseat(body);
        AskForPath();
    }
    if (body != std::exchange(bodySeenAt_, body)) Follow(body);
}

bool Walker::StartAfresh() {
    route_.Unseat();
    ClearPath();
    bodySeenAt_.reset();
    CatchUp();
    if (route_.IsSeated()) MoveBody(route_.Position());
    return route_.IsSeated();
}

void Walker::PutAt(const Vec3& position) {
    if (agent_.movesBody && IsFinite(position)) agent_.GetTransform().SetPosition(position);
    CatchUp();
    Follow(position);
}

bool Walker::HeadFor(const Vec3& destination) {
    CatchUp();
    if (!route_.IsSeated() || !IsFinite(destination)) return false;
    stopped_ = false;
    if (destination == std::exchange(destination_, destination)) return true;

    const float wandered = glm::distance(destination, plannedFor_);
    const bool partial = route_.Status() == PathStatus::Partial;
    const bool pathServes =
        partial ? wandered < kReplanPartialMetres : wandered < kReplanMetres && route_.DragEnd(destination);
    if (!pathServes) AskForPath();
    return true;
}

void Walker::ClearPath() {
    destination_.reset();
    pendingSince_.reset();
    if (route_.IsSeated()) route_.DropPath();
    Halt();
}

void Walker::SetStopped(bool stopped) {
    stopped_ = stopped;
    if (stopped) Halt();
}

void Walker::SetVelocity(const Vec3& velocity) {
    velocity_ = IsFinite(velocity) ? Flat(velocity) : Vec3{};
    pace_ = glm::length(velocity_);
}

int Walker::Plan() {
    pendingSince_.reset();
    plannedFor_ = *destination_;
    sinceStraightened_ = kStraightenEverySeconds;
    return route_.Plan(plannedFor_);
}

void Walker::BeginStep() {
    if (!agent_.movesBody && IsUnderWay() && *bodySeenAt_ != route_.Position()) Follow(*bodySeenAt_);
    stepFrom_ = route_.Position();
}

Throng::Member Walker::AsMember() const {
    // A body beside its agent, on a chair perhaps, must not be pulled onto the mesh by a passer-by.
    const bool standsFree = !stopped_ && glm::distance(*bodySeenAt_, stepFrom_) < kAlongsideMetres / 3;
    const float give = !agent_.movesBody ? 0 : IsUnderWay() ? 1 : standsFree ? kIdleGive : 0;
    const bool atBody = !IsUnderWay() && give == 0;
    return {&agent_.Object(),   atBody ? *bodySeenAt_ : route_.Position(), velocity_, agent_.radius, give,
            squeezeSeconds_ > 0};
}

void Walker::Walk(const Throng& throng, const Throng::Member& self, float seconds) {
    desiredVelocity_ = {};
    if (!IsUnderWay()) return Coast(seconds);
    if ((sinceStraightened_ += seconds) >= kStraightenEverySeconds) {
        sinceStraightened_ = 0;
        route_.Straighten();
    }

    const Route::Leg leg = route_.NextLeg();
    const float left = std::max(0.0f, leg.toEnd - agent_.stoppingDistance);
    const float wished = std::max(0.0f, std::min(agent_.speed, std::sqrt(2 * agent_.acceleration * left)));
    if (wished > 0) desiredVelocity_ = throng.Steer(self, leg.direction * wished, leg.toEnd);
    const float desired = glm::length(desiredVelocity_);
    pace_ = std::min(desired, pace_ + agent_.acceleration * seconds);

    const Quat swerve = AroundAxis(kUp, TurnBetween(YawOf(leg.direction), YawOf(desiredVelocity_)));
    if (!Stride(leg, swerve, pace_ * seconds)) return;
    if (route_.Status() == PathStatus::Complete && !pendingSince_) ClearPath();
    Halt();
}

void Walker::BePushed(const Vec3& push) {
    if (push != Vec3{}) route_.Slide(route_.Position() + push);
}

void Walker::EndStep(float seconds) {
    const Vec3 step = Flat(route_.Position() - stepFrom_);
    velocity_ = pace_ > 0 ? step / seconds : Vec3{};
    WatchForJam(seconds);

    Transform& body = agent_.GetTransform();
    if (agent_.turnsBody && desiredVelocity_ != Vec3{})
        body.SetRotation(TurnToward(body.Rotation(), Facing(desiredVelocity_), agent_.turnSpeed * seconds));
    if (!agent_.movesBody || step == Vec3{}) return;
    Vec3 position = route_.Position();
    if (pace_ > 0) position.y = MoveToward(bodySeenAt_->y, position.y, glm::length(step) * kSteepestClimb);
    MoveBody(position);
}

void Walker::Follow(const Vec3& position) {
    if (!route_.IsSeated() || !IsFinite(position)) return Reseat(position);
    if (glm::distance(position, route_.Position()) < Navigation::kOnMeshDistance) route_.Slide(position);
    const float behind = glm::distance(position, route_.Position());
    if (behind < kAlongsideMetres) return;

    // It is on a seat or in the air, unless the mesh has a better place for it: beyond a wall, or far away. A body
    // pushed a little way into a wall is not beyond it, though, where the other side cannot be walked to: the mesh
    // inside a shut building or a fenced garden would hold it there for good.
    const WalkGraph* graph = WalkGraph::InPlay();
    const std::optional<MeshSpot> nearest =
        graph ? graph->Nearest(position, Navigation::kOnMeshDistance) : std::nullopt;
    if (nearest && glm::distance(position, graph->OnFloor(*nearest)) >= behind - kAlongsideMetres / 3) return;
    if (nearest && behind < Navigation::kOnMeshDistance &&
        !graph->HangTogether(nearest->polygon, route_.Spot().polygon))
        return;
    Reseat(position);
}

void Walker::Reseat(const Vec3& position) {
    if (!route_.Seat(position)) Halt();
    AskForPath();
}

void Walker::AskForPath() {
    if (destination_ && !pendingSince_) pendingSince_ = Clock::Frame();
}

void Walker::Halt() {
    velocity_ = desiredVelocity_ = {};
    pace_ = 0;
}

bool Walker::Stride(Route::Leg leg, const Quat& swerve, float metres) {
    constexpr int kMostSlides = 16;
    for (int slide = 0; slide < kMostSlides; ++slide) {
        const float left = leg.toEnd - agent_.stoppingDistance;
        if (left <= kArrivedMetres) return true;
        if (metres <= 0) break;
        const float length = std::min({metres, leg.length, left, kLongestSlideMetres});
        route_.Slide(route_.Position() + swerve * leg.direction * length);
        metres -= length;
        // The next bend is only worth finding for a further slide, or near the end.
        if (metres <= 0 && left - length > kArrivedMetres) break;
        leg = route_.NextLeg();
    }
    return false;
}

void Walker::Coast(float seconds) {
    // One that waits for its path keeps its pace for when it comes.
    if (pendingSince_ || pace_ == 0) return;
    pace_ = stopped_ ? 0 : MoveToward(pace_, 0, agent_.acceleration * seconds);
    BePushed(Normalized(velocity_) * pace_ * seconds);
}

void Walker::WatchForJam(float seconds) {
    squeezeSeconds_ = std::max(0.0f, squeezeSeconds_ - seconds);
    if (desiredVelocity_ == Vec3{} || LevelDistance(stepFrom_, heldUpAt_) > kJamMetres) {
        heldUpAt_ = stepFrom_;
        heldUpSeconds_ = 0;
    } else if ((heldUpSeconds_ += seconds) > kJamSeconds) {
        squeezeSeconds_ = kSqueezeSeconds;
    }
}

void Walker::MoveBody(const Vec3& position) {
    agent_.GetTransform().SetPosition(position);
    bodySeenAt_ = agent_.GetTransform().Position();
}

}  // namespace kiramo::Navigation::detail
