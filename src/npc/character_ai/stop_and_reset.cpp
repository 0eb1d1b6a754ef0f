/*
 * Halts the body's motion and abilities, switches its collider between solid and passable, and
 * restores the brain's starting state. ResetAI ties these together with the attacker list.
 */
#include "characters/controller/sit.h"
#include "characters/controller/sleep.h"
#include "characters/ragdoll/ragdoll_generater.h"
#include "npc/character_ai/character_ai.h"
#include "platform/animation/animation_player.h"
#include "platform/character/abilities/fall_ability.h"
#include "platform/character/character_mover.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/surface.h"

// Stopping the body, and putting the brain back to how it started.
namespace kiramo {

void CharacterAI::StopMove(bool Play) {
    (void)Play;
    // High friction keeps the halted body from sliding.
    if (m_CapsuleCollider) m_CapsuleCollider->SetSurface(kMaxFriction);
    if (m_Rigidbody) {
        m_Rigidbody->SetVelocity(Vec3{0});
        m_Rigidbody->SetAngularVelocity(Vec3{0});
        m_Rigidbody->ResetInertia();
    }
    if (m_RigidbodyCC) {
        // Stopping the mover also zeroes the inputs that it hands the animator.
        m_RigidbodyCC->Stop();
        if (m_Fall) m_RigidbodyCC->TryStopAbility(*m_Fall);
    }
}

void CharacterAI::StopAbilities() {
    if (!m_RigidbodyCC) return;
    // A disabled animator is switched on just for these stops and then put back as it was.
    const bool animatorWasOff = m_Animator && !m_Animator->IsEnabled();
    if (animatorWasOff) m_Animator->SetEnabled(true);
    m_RigidbodyCC->TryStopGenericAnime();
    m_RigidbodyCC->TryStopAllGeneric();
    if (m_Fall) m_RigidbodyCC->TryStopAbility(*m_Fall);
    if (animatorWasOff) m_Animator->SetEnabled(false);
    if (m_Sleep) m_RigidbodyCC->TryStopAbility(*m_Sleep, true);
}

void CharacterAI::StopSit() {
    if (m_Sit && m_RigidbodyCC) m_RigidbodyCC->TryStopAbility(*m_Sit, true);
}

// Skips a ragdoll, and also a character that has no m_RagdollGenerater at all.
void CharacterAI::GuardedStopAbilities() {
    if (m_RagdollGenerater && !IsRagdoll()) StopAbilities();
}

bool CharacterAI::IsRagdoll() const {
    return m_RagdollGenerater && m_RagdollGenerater->isRagDoll;
}

// Forgets attackers, returns to MoveModeOriginal and clears flight, seat and patrol progress, so
// the next flight or route starts afresh.
void CharacterAI::ResetAI() {
    isSleepDiss = false;
    AttackerReset();
    ChangeMoveMode(MoveModeOriginal);
    DuckingOFF();
    RunawayStartFlag = false;
    RunawayEndFlag = false;
    StopSit();
    SitFlag = false;
    PatrolEnd = false;
    isPatroled = -1;
    MoveComplite = false;
}

// True gives a solid body moved by physics; false a kinematic one whose capsule is only a trigger.
// Rotation is frozen either way, so the body cannot topple.
void CharacterAI::ActiveCol(bool bl) {
    if (m_Rigidbody) {
        m_Rigidbody->SetKinematic(!bl);
        m_Rigidbody->SetFrozen(Freeze::Rotation);
    }
    if (m_CapsuleCollider) m_CapsuleCollider->SetTrigger(!bl);
}

}  // namespace kiramo
