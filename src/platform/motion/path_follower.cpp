/*
 * Carries objects along spline paths, stopping the motion at each waypoint within a frame so that
 * events come in order and on the spot. AdvanceAll hands the frame's time to each enrolled
 * follower, and Advance spends it as a distance, from stop to stop. All progress lives in one
 * optional Run, which is empty when nothing is under way.
 */
#include "platform/motion/path_follower.h"

#include "platform/scene/clock.h"
#include "platform/scene/internal/roll.h"
#include "platform/scene/transform.h"
#include "platform/system/per_run.h"

namespace kiramo {

void PathFollower::Start() {
    if (!path) return;
    const Vec3 origin = GetTransform().Position();
    // An object 3 m from the first waypoint starts at -3 and reaches the path at 0.
    run_ = Run{path, origin, movesOntoPath ? -glm::distance(origin, path->At(0).position) : 0};
    // Tells the loop in Advance that a handler has restarted the run, so the rest of the old
    // frame's distance is not spent on the new one.
    ++starts_;
}

void PathFollower::SetPaused(bool paused) {
    if (run_) run_->paused = paused;
}

void PathFollower::OnEnable() {
    Service<Roll<PathFollower>>().Add(*this);
}

void PathFollower::OnDisable() {
    Service<Roll<PathFollower>>().Remove(*this);
}

void PathFollower::OnFirstFrame() {
    if (startsOnFirstFrame && !run_) Start();
}

void PathFollower::AdvanceAll() {
    if (Clock::Delta() <= 0) return;
    for (const Ref<PathFollower>& follower : Service<Roll<PathFollower>>().Members()) follower->Advance(Clock::Delta());
}

void PathFollower::Advance(float seconds) {
    if (run_ && !run_->path) Stop();
    if (!run_) return;
    const float length = run_->path->Length();
    // The way onto the path is run at this pace too and comes on top of the given time: 20 m in 4
    // seconds is 5 m a second, so 3 m of approach add 0.6 seconds.
    const float pace = secondsForPath ? length / *secondsForPath : speed;
    // However absurd the pace, a frame covers the path no more than once.
    float left = std::min(pace * seconds, length - std::min(run_->distance, 0.0f));

    // Handlers run along the way, and may have done anything.
    for (const int start = starts_; left > 0 && IsRunning() && run_ && !run_->paused && starts_ == start;) {
        const float stop = DistanceOfNextStop(), toStop = std::abs(stop - run_->distance);
        run_->distance = MoveToward(run_->distance, stop, left);
        Place();
        if (toStop <= left) PassStop();
        // Falls below zero when the stop was not reached, which ends the loop. What is left after
        // a stop carries over to the next leg.
        left -= toStop;
    }
}

float PathFollower::DistanceOfNextStop() const {
    const SplinePath& spline = *run_->path;
    if (run_->nextWaypoint < 0) return 0;
    return run_->nextWaypoint < spline.WaypointCount() ? spline.DistanceOf(run_->nextWaypoint) : spline.Length();
}

void PathFollower::PassStop() {
    const int waypoint = run_->nextWaypoint;
    if (waypoint < 0 || waypoint >= run_->path->WaypointCount()) return ReachEnd();
    // Moved on before the event, because a handler may call Start, and the new run must keep its
    // own first waypoint.
    run_->nextWaypoint += run_->backward ? -1 : 1;
    reachedWaypoint.Emit(waypoint);
}

void PathFollower::ReachEnd() {
    switch (loop) {
        // Stopped first, so that a handler of the event can start the follower again.
        case Loop::Once: Stop(); return finished.Emit();
        case Loop::Repeat: run_ = Run{run_->path}; return;
        case Loop::BackAndForth:
            run_->backward = !run_->backward;
            // The waypoint on which it turns has been reported already.
            do run_->nextWaypoint += run_->backward ? -1 : 1;
            while (DistanceOfNextStop() == run_->distance);
    }
}

void PathFollower::Place() {
    auto [position, rotation] = run_->path->At(run_->distance);
    if (run_->distance < 0) {
        rotation = Facing(position - run_->origin);
        // At holds a negative distance at the first waypoint, so the place is found by going back
        // from there toward the origin.
        position = MoveToward(position, run_->origin, -run_->distance);
    }
    if (run_->backward) rotation = rotation * AroundAxis(kUp, 180);

    GetTransform().SetPosition(position);
    if (orientation == Orientation::OnTrack) GetTransform().SetRotation(rotation);
    if (orientation == Orientation::Upright) GetTransform().SetEuler({0, YawOf(rotation * kForward), 0});
}

}  // namespace kiramo
