/*
 * Works out, once a physics step, the direction in which a car should drive to reach its target,
 * and leaves it in `direction_`. A step aims at the target or ahead of it, renews the path when
 * due, picks a point along it, and bends the way there by what the feelers meet. A car that stays
 * slow too long away from its target is given a direction behind it for a while instead.
 * PoliceAgent sets the target and lead of the SteeringAgent on its own object and runs a siren
 * beside it.
 */
#include "platform/vehicle/steering_agent.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/sound_source.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace kiramo {

namespace {
/// How far off the nose the direction lies while reversing, in degrees: far enough that no driver brakes for it.
constexpr float kReverseAngle = 155;
/// A path point nearer than this to the car counts as passed.
constexpr float kPassedDistance = 2.5f;

Vec3 Turned(const Vec3& direction, float degreesRight) {
    return AroundAxis(kUp, degreesRight) * direction;
}
/// Degrees from `from` to `to` about the vertical, positive to the right.
float SignedTurn(const Vec3& from, const Vec3& to) {
    // Sine and cosine both carry the vectors' lengths, which cancel in atan2, so neither needs to
    // be normalised. From +z to +x gives 90.
    return Degrees(std::atan2(glm::dot(glm::cross(from, to), kUp), glm::dot(from, to)));
}
}  // namespace

void SteeringAgent::OnWake() {
    body_ = Object().GetInParents<PhysicsBody>();
}

// A stretch of reversing or slowness cut short here does not carry over to the next time the agent
// runs.
void SteeringAgent::OnDisable() {
    reversing_ = false;
    sensorsHit_ = false;
    slowSeconds_ = reverseLeft_ = 0;
}

Vec3 SteeringAgent::Velocity() const {
    return body_ ? body_->Velocity() : Vec3{};
}

float SteeringAgent::DistanceToTarget() const {
    return target ? glm::length(Flat(target->Position() - GetTransform().Position())) : 0;
}

// Needs a target; OnPhysicsStep checks that first. A target with no body has its velocity measured
// from its position one step before. At 10 m/s and a lead of 0.5 s the aim lies 5 m ahead of the
// target.
Vec3 SteeringAgent::Aim() const {
    if (leadSeconds <= 0) return target->Position();
    const Ref<PhysicsBody> fleeing = target->Object().GetInParents<PhysicsBody>();
    const Vec3 velocity = fleeing ? fleeing->Velocity()
                                  : (target->Position() - lastTargetPosition_) / std::max(Clock::kPhysicsStep, 1e-3f);
    return target->Position() + Flat(velocity) * leadSeconds;
}

void SteeringAgent::Repath(const Vec3& aim) {
    path_.clear();
    // Reset even when no path is found, so a failed search is tried again only after
    // `repathSeconds` or on a change of target. Until then the empty path makes the car head
    // straight for the aim.
    sinceRepath_ = 0;
    const WalkPath found = Navigation::FindPath(GetTransform().Position(), aim);
    if (found.status == PathStatus::Invalid || found.corners.size() < 2) return;
    // The first corner is where the search began, the car's own place, so it is left out.
    path_.assign(found.corners.begin() + 1, found.corners.end());
}

Vec3 SteeringAgent::PathPoint() const {
    // The point `lookAhead` metres on along the path, so that the car takes its corners in one sweep.
    Vec3 from = GetTransform().Position();
    float left = lookAhead;
    for (const Vec3& corner : path_) {
        const float leg = glm::length(Flat(corner - from));
        // With `lookAhead` 8 and legs of 5 and 6 metres, 3 metres are left for the second leg, and
        // the point lies halfway along it. A path shorter than that gives its last corner.
        if (leg >= left) return from + (corner - from) * (left / leg);
        left -= leg;
        from = corner;
    }
    return path_.empty() ? from : path_.back();
}

float SteeringAgent::Feel() {
    const Transform& car = GetTransform();
    const Vec3 origin = car.PointToWorld(sensorOrigin);
    const Vec3 ahead = Normalized(Flat(car.Forward()));
    float nearest[3] = {sensorLength, sensorLength, sensorLength};
    const float turns[3] = {-sensorSpread, 0, sensorSpread};
    for (int feeler = 0; feeler < 3; ++feeler) {
        for (const CastHit& hit :
             Physics::CastRayAll({origin, Turned(ahead, turns[feeler])}, sensorLength, sensorFilter)) {
            // The car's own colliders are skipped, and the first other hit is taken as the
            // nearest, which relies on hits coming in order of distance.
            if (body_ && hit.collider->Body() == body_) continue;
            nearest[feeler] = hit.distance;
            break;
        }
    }
    sensorsHit_ = std::ranges::any_of(nearest, [&](float distance) { return distance < sensorLength; });
    if (!sensorsHit_) return 0;
    // Away from the nearer side, the harder the nearer it is.
    const float closeness = 1 - std::min({nearest[0], nearest[1], nearest[2]}) / sensorLength;
    // The outer feelers choose the side and the nearest of all three sets the strength. Something
    // on the left at 40% of the feelers' length turns the car 27 degrees right; when both sides
    // are equal it turns left.
    return (nearest[0] < nearest[2] ? 1.0f : -1.0f) * closeness * 45;
}

void SteeringAgent::WatchForBeingStuck(float distance) {
    const float delta = Clock::Delta();
    // Reversing ends by time alone. The slow count was zeroed when it began, so the car gets a
    // full `stuckSeconds` to pull away before it can reverse again.
    if (reversing_) {
        reverseLeft_ -= delta;
        if (reverseLeft_ <= 0) reversing_ = false;
        return;
    }
    // A car standing within `arriveDistance` has arrived and is not stuck.
    const bool slow = glm::length(Velocity()) < stuckSpeed && distance > arriveDistance;
    slowSeconds_ = slow ? slowSeconds_ + delta : 0;
    if (slowSeconds_ < stuckSeconds) return;
    slowSeconds_ = 0;
    reversing_ = true;
    reverseLeft_ = reverseSeconds;
}

void SteeringAgent::OnPhysicsStep() {
    if (!target) {
        direction_ = {};
        reversing_ = sensorsHit_ = false;
        path_.clear();
        // Forgetting the target makes the next one, even the same one, get a fresh path at once.
        lastTarget_ = {};
        return;
    }
    // Must come before `lastTargetPosition_` is overwritten below, as Aim may measure the target's
    // movement from it.
    const Vec3 aim = Aim();
    sinceRepath_ += Clock::Delta();
    if (target != lastTarget_ || sinceRepath_ >= repathSeconds) Repath(aim);
    lastTarget_ = target;
    lastTargetPosition_ = target->Position();
    const Vec3 position = GetTransform().Position();
    while (!path_.empty() && glm::length(Flat(path_.front() - position)) < kPassedDistance) path_.erase(path_.begin());

    const Vec3 toward = path_.empty() ? aim : PathPoint();
    const Vec3 wanted = Normalized(Flat(toward - position));
    const Vec3 nose = Normalized(Flat(GetTransform().Forward()));
    const float avoid = Feel();
    WatchForBeingStuck(DistanceToTarget());
    if (reversing_) {
        // Backing out, the nose swings the other way from the wheels: steer so that it swings toward the target.
        const float side = SignedTurn(nose, wanted) >= 0 ? -1.0f : 1.0f;
        direction_ = Turned(nose, side * kReverseAngle);
        return;
    }
    // Right at the point there is no way left to follow, so the car holds its nose.
    direction_ = glm::length(wanted) > 0 ? Normalized(Turned(wanted, avoid)) : nose;
}

void PoliceAgent::StartSiren() {
    if (!siren || siren->IsPlaying()) return;
    siren->loop = true;
    siren->Play();
}

void PoliceAgent::StopSiren() {
    if (siren) siren->Stop();
}

bool PoliceAgent::IsSirenOn() const {
    return siren && siren->IsPlaying();
}

void PoliceAgent::Pursue(Transform& target) {
    if (const Ref<SteeringAgent> agent = Object().Get<SteeringAgent>()) {
        agent->target = target;
        agent->leadSeconds = leadSeconds;
    }
}

void PoliceAgent::OnEnable() {
    if (const Ref<SteeringAgent> agent = Object().Get<SteeringAgent>()) agent->leadSeconds = leadSeconds;
    StartSiren();
}

void PoliceAgent::OnDisable() {
    StopSiren();
    // With no lead, Aim gives the target's own position; the target itself stays set.
    if (const Ref<SteeringAgent> agent = Object().Get<SteeringAgent>()) agent->leadSeconds = 0;
}

}  // namespace kiramo
