/*
 * Builds a part's rotation from stored start angles plus a running angle, so each step writes a
 * whole pose instead of adding to the last one. AnimeRotate feeds Turn from the physics step; the
 * rolling stage feeds the same Turn, but its enter and exit callbacks switch that stepping on and
 * off as the rider count changes. TransformRotator shares none of this state: its routine turns
 * the object by differences in game time.
 */
#include "world/fairground/turning_parts.h"

#include "characters/character_status.h"
#include "core/hub/system_manager.h"
#include "platform/character/character_mover.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

namespace {
constexpr float kSecondsADay = 86400;

bool Rides(const Collider& other) {
    const std::string& tag = other.Object().tag;
    return !other.IsTrigger() && (tag == "Character 1" || tag == "Enemy");
}

/// The character a collider belongs to: the object of its body, or its own.
SceneObject& CharacterOf(const Collider& collider) {
    if (const Ref<PhysicsBody> body = collider.Body()) return body->Object();
    return collider.Object();
}
}  // namespace

void TurningPart::Begin() {
    if (begun_) return;
    // Set before anything else, since a second pass would flip the speed back and take turned
    // angles as the start.
    begun_ = true;
    if (!plus) speed = -speed;
    const Vec3 start = Local ? GetTransform().LocalEuler() : GetTransform().Euler();
    rtx = start.x;
    rty = start.y;
    rtz = start.z;
}

void TurningPart::Turn(float seconds) {
    Begin();
    Kaiten += speed * seconds * kDegreesPerSpeed;
    if (reverse) {
        if (Kaiten > RotateV) {
            // Put back on the limit, or a shorter next step could leave the angle outside and flip
            // the speed again. With a limit of 30, 31.8 becomes 30 and the next step goes down.
            Kaiten = RotateV;
            speed = -speed;
        } else if (Kaiten < -RotateV) {
            Kaiten = -RotateV;
            speed = -speed;
        }
    }
    // A swing has already been clamped, so loop changes nothing when both are set. One wrap
    // suffices while a step is shorter than RotateV: 360.9 with the default limit becomes 1.
    if (loop) {
        if (Kaiten > RotateV)
            Kaiten -= RotateV;
        else if (Kaiten < -RotateV)
            Kaiten += RotateV;
    }
    switch (KaitenJiku) {
        case 0: rotatex = Kaiten; break;
        case 1: rotatey = Kaiten; break;
        case 2: rotatez = Kaiten; break;
        default: break;
    }
    if (Local)
        GetTransform().SetLocalEuler({rtx + rotatex, rty + rotatey, rtz + rotatez});
    else
        GetTransform().SetEuler({rtx + rotatex, 0, kWorldRoll});
}

void AnimeRotate::OnPhysicsStep() {
    Turn(Clock::Delta());
}

float RollingEnterTrigger::Step() {
    return Clock::Delta();
}

void RollingEnterTrigger::OnTriggerEnter(const Collider& other) {
    if (!Rides(other) || cnt >= kMostRiders) return;
    SceneObject& rider = CharacterOf(other);
    const Ref<CharacterMover> mover = rider.Get<CharacterMover>();
    if (!mover) return;
    rbccS.push_back(mover);
    rider.SetParent(Object());
    // The check at the top keeps cnt between 0 and 8 here, inside the table.
    const float* spot = kRiderSpots[cnt];
    rider.transform.SetLocalPosition({spot[0], 0, spot[1]});
    mover->TryStartGenericAnime(kRidingState, kRidingState, true, false, true);
    SetEnabled(true);
    ++cnt;
}

void RollingEnterTrigger::OnTriggerExit(const Collider& other) {
    const std::string& tag = other.Object().tag;
    if (other.IsTrigger() || (tag != "Player" && tag != "Character 1" && tag != "Enemy")) return;
    SceneObject& leaving = CharacterOf(other);
    // Entries are not erased on leaving, so a returning rider is listed twice; the break makes one
    // exit lower the count once.
    for (const Ref<CharacterMover>& rider : rbccS) {
        if (!rider || &rider->Object() != &leaving) continue;
        const Ref<CharacterStatus> status = leaving.Get<CharacterStatus>();
        leaving.SetParent(status ? status->DefaultParent : Ref<SceneObject>{});
        rider->TryStopGenericAnime();
        --cnt;
        break;
    }
    if (cnt <= 0) SetEnabled(false);
}

void TransformRotator::OnFirstFrame() {
    StartRoutine("Rotate", Rotate());
}

Routine TransformRotator::Rotate() {
    float last = SystemManager::Instance ? SystemManager::Instance->GameTime : static_cast<float>(Clock::Now());
    for (;;) {
        co_await NextFrame();
        const float now =
            SystemManager::Instance ? SystemManager::Instance->GameTime : static_cast<float>(Clock::Now());
        // From 86399.5 to 0.5 the difference is -86399, and a day added makes it 1 second.
        float passed = now - last;
        // Past midnight the clock starts again from 0.
        if (passed < 0) passed += kSecondsADay;
        last = now;
        GetTransform().Turn({0, rotateSpeed * passed, 0});
    }
}

}  // namespace kiramo
