// Turning on the spot: toward the target, to the target's heading, and to a compass heading.
#include <cmath>

#include "npc/character_ai/character_ai.h"
#include "platform/character/character_mover.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

namespace {
/// The turn toward a target eases in at this many times the step's time, and ends within this many degrees.
constexpr float kTurnEase = 2;
constexpr float kFacingTolerance = 3;
constexpr float kTurnDoneSeconds = 0, kLookDoneSeconds = 0.1f;

/// -180 to 180.
float WrapDegrees(float degrees) {
    degrees = std::fmod(degrees + 180.0f, 360.0f);
    if (degrees < 0) degrees += 360;
    return degrees - 180;
}

/// The yaw that faces along a level direction: 0 north, 90 east.
float YawAlong(const Vec3& direction) {
    return glm::degrees(std::atan2(direction.x, direction.z));
}
}  // namespace

float CharacterAI::Yaw() const {
    return WrapDegrees(YawAlong(GetTransform().Forward()));
}

void CharacterAI::SetYaw(float yaw) {
    const Quat rotation = FromEuler({0, yaw, 0});
    GetTransform().SetRotation(rotation);
    if (m_RigidbodyCC) m_RigidbodyCC->SetRotation(rotation);
}

void CharacterAI::TurnToTarget(bool Reset) {
    if (!Agent_Target) return;
    const Vec3 at = GetTransform().Position();
    const Vec3 aim{Agent_Target->Position().x, at.y, Agent_Target->Position().z};
    // Standing on the target there is no way to face: the body keeps its own, and is done turning.
    if (glm::length(aim - at) < 1e-4f) {
        StopMove(true);
        Once(Reset);
        CompleteAfter(kLookDoneSeconds);
        return;
    }
    const Quat facing = FromEuler({0, YawAlong(aim - at), 0});
    if (LoopControl) {
        SetYaw(YawAlong(aim - at));
    } else {
        const Quat now = GetTransform().Rotation();
        GetTransform().SetRotation(glm::slerp(now, facing, std::min(1.0f, kTurnEase * Clock::Delta())));
        if (m_RigidbodyCC) m_RigidbodyCC->Move(0, 0, GetTransform().Rotation());
    }
    const float apart = glm::degrees(glm::angle(glm::normalize(GetTransform().Rotation() * glm::inverse(facing))));
    if (std::min(apart, 360 - apart) >= kFacingTolerance) return;
    SetYaw(YawAlong(aim - at));
    StopMove(true);
    Once(Reset);
    CompleteAfter(kLookDoneSeconds);
}

// Turns one way at kHeadingStep a step, and takes the heading itself once no more than a step is left: a narrower
// window than a step would be passed over, and the body would spin on.
void CharacterAI::TakeTargetHeading(bool Reset) {
    if (!Agent_Target) return;
    const float heading = WrapDegrees(YawAlong(Agent_Target->Forward()));
    if (LoopControl || std::abs(WrapDegrees(heading - Yaw())) <= kHeadingStep) {
        SetYaw(heading);
        StopMove(true);
        Once(Reset);
        CompleteAfter(kTurnDoneSeconds);
        return;
    }
    SetYaw(Yaw() - kHeadingStep);
    if (m_RigidbodyCC) m_RigidbodyCC->Move(0, 0, GetTransform().Rotation());
}

void CharacterAI::CompassTurn(float heading, bool Reset) {
    NavMeshOFF();
    RotateAdd = -4;
    if (LoopControl) {
        SetYaw(heading);
    } else {
        SetYaw(Yaw() + RotateAdd);
        if (m_RigidbodyCC) m_RigidbodyCC->Move(0, 0, GetTransform().Rotation());
    }
    if (std::abs(WrapDegrees(heading - Yaw())) >= kCompassTolerance) return;
    Once(Reset);
    StopMove(true);
    CompleteAfter(kTurnDoneSeconds);
}

}  // namespace kiramo
