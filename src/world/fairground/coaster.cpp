/*
 * Runs a train of cars along a path, holds it at the station between runs and sets its pace. A
 * run's end leads through OnJetCoasterStop to JetCoasterReset, which raises a flag; OnFrame then
 * holds the cars until the count is full and books JetCoasterPlay, which starts the followers
 * again. Seats are locked as the cars go and unlocked by the reset. CoasterPace works apart from
 * this cycle and changes nothing on the followers but their speed.
 */
#include "world/fairground/coaster.h"

#include <cmath>

#include "characters/controller/seats.h"
#include "characters/controller/sit.h"
#include "platform/character/character_mover.h"
#include "platform/motion/path_follower.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

void YuenchiWayPointEvent::OnWake() {
    for (int car = 0; car < kCars && JetBoat[car]; ++car) {
        m_JetPos[car] = JetBoat[car]->transform.LocalPosition();
        m_JetRotate[car] = JetBoat[car]->transform.LocalRotation();
    }
    LockSeats(IsRunning());
}

Ref<PathFollower> YuenchiWayPointEvent::FollowerOf(int car) const {
    return JetBoat[car] ? JetBoat[car]->Get<PathFollower>() : Ref<PathFollower>{};
}

bool YuenchiWayPointEvent::IsRunning() const {
    // A follower set to start on the first frame counts as running, so the seats are locked from
    // waking on, before it moves.
    for (int car = 0; car < kCars; ++car)
        if (const Ref<PathFollower> follower = FollowerOf(car);
            follower && follower->IsEnabled() && (follower->IsUnderWay() || follower->startsOnFirstFrame))
            return true;
    return false;
}

void YuenchiWayPointEvent::LockSeats(bool locked) {
    for (const Ref<SitObject>& seat : RideSeats)
        if (seat) seat->StandLocked = locked;
}

void YuenchiWayPointEvent::OnJetCoasterStop() {
    JetBoatPositionReadyCnt = 0;
    CallLater("JetCoasterReset", 0, [this] { JetCoasterReset(); });
}

void YuenchiWayPointEvent::JetCoasterReset() {
    JetBoatPositionResetMove = true;
    for (int car = 0; car < kCars; ++car)
        if (const Ref<PathFollower> follower = FollowerOf(car)) {
            follower->Stop();
            follower->SetEnabled(false);
        }
    LockSeats(false);
}

void YuenchiWayPointEvent::OnFrame() {
    if (!JetBoatPositionResetMove) return;
    for (int car = 0; car < kCars; ++car) {
        if (!JetBoat[car]) continue;
        Transform& pose = JetBoat[car]->transform;
        pose.SetLocalRotation(m_JetRotate[car]);
        pose.SetLocalPosition(m_JetPos[car]);
        // The count goes up per car, not per frame: from 0, six cars give 6, 12 and so on to 102,
        // so the hold ends on the 17th frame.
        ++JetBoatPositionReadyCnt;
    }
    if (JetBoatPositionReadyCnt < kHoldCarFrames) return;
    JetBoatPositionResetMove = false;
    CallLater("JetCoasterPlay", kPlayDelaySeconds, [this] { JetCoasterPlay(); });
}

void YuenchiWayPointEvent::LetOffWhenThePlayerIsNotAboard() {
    std::vector<Ref<Sit>> others;
    bool playerAboard = false;
    for (const Ref<SitObject>& seat : RideSeats) {
        if (!seat) continue;
        for (const Ref<Sit>& rider : seat->Object().GetAllInChildren<Sit>()) {
            // A Sit found below a seat counts only while it is active and bound to that same seat.
            if (!rider->IsActive() || rider->m_SitObject != seat) continue;
            if (rider->Object().tag == "Player")
                playerAboard = true;
            else
                others.push_back(rider);
        }
    }
    if (playerAboard) return;
    for (const Ref<Sit>& rider : others)
        if (const Ref<CharacterMover> mover = rider->Object().Get<CharacterMover>())
            mover->TryStopAbility(*rider, true);
}

void YuenchiWayPointEvent::JetCoasterPlay() {
    // Riders are let off before the followers start, so they step out at the station and not from
    // a moving car.
    LetOffWhenThePlayerIsNotAboard();
    for (int car = 0; car < kCars; ++car)
        if (const Ref<PathFollower> follower = FollowerOf(car)) {
            follower->SetEnabled(true);
            follower->movesOntoPath = true;
            follower->Start();
        }
    LockSeats(true);
}

void JetCoasterReset::JReset(int /*num*/) {
    if (m_YuenchiWayPointEvent) m_YuenchiWayPointEvent->JetCoasterReset();
}

float CoasterPace::PaceAt(float distance, float height, float top, float speed) const {
    if (distance < 0) return startSpeed;
    for (const Stretch& stretch : stretches)
        if (distance >= stretch.from && distance < stretch.to) return stretch.speed;
    const float drop = std::max(0.0f, top - height);
    // The new speed is the root of speed squared plus twice gravity times drop: from 3 with
    // gravity 8, a drop of 10 gives the root of 9 + 160, which is 13. A drop of 20 would give
    // about 18.1 and is held to 17. At or above top the drop is 0, so the car keeps the speed it
    // came out with, within the limits.
    return std::clamp(std::sqrt(speed * speed + 2 * gravity * drop), leastSpeed, mostSpeed);
}

void CoasterPace::OnFrame() {
    // While the lead car rests, the reference for the next run is prepared and the cars' speeds
    // are left alone.
    if (!lead || !lead->IsUnderWay()) {
        top_ = lead ? lead->GetTransform().Position().y : 0;
        topSpeed_ = startSpeed;
        return;
    }
    const float distance = lead->Distance(), height = lead->GetTransform().Position().y;
    for (const Stretch& stretch : stretches)
        if (distance >= stretch.from && distance < stretch.to) {
            // Out of an even stretch the car rolls on from where it left it.
            top_ = height;
            topSpeed_ = stretch.speed;
        }
    if (distance < 0) {
        top_ = height;
        topSpeed_ = startSpeed;
    }
    const float pace = PaceAt(distance, height, top_, topSpeed_);
    for (const Ref<PathFollower>& car : cars)
        if (car) car->speed = pace;
}

}  // namespace kiramo
