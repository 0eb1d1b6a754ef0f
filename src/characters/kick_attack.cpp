/*
 * Turns bumps of a foot into kicks through the state they share on CharacterStatus: the collision
 * handler acts only while isKickAttack is set, and the exit event clears it.
 */
#include "characters/kick_attack.h"

#include "characters/character_status.h"
#include "platform/physics/collider.h"
#include "platform/scene/events.h"
#include "platform/system/log.h"

namespace kiramo {

void KickAttackHitCollider::OnWake() {
    m_CharacterStatus = Object().GetInParents<CharacterStatus>();
    if (!m_CharacterStatus) {
        Log::Info("CharacterStatus 取得失敗");
        return;
    }
    // With several capsules on the object, the last one found is kept.
    for (const Ref<Collider>& collider : Object().GetAll<Collider>())
        if (collider->ShapeAs<CapsuleShape>()) m_CharacterStatus->KickColliderR = collider;
}

void KickAttackHitCollider::OnCollisionEnter(const Contact& contact) {
    if (!m_CharacterStatus || !m_CharacterStatus->isKickAttack) return;
    // Kick() takes no arguments, so the hit and its contact are put on the status before the call.
    m_CharacterStatus->isKickHit = true;
    m_CharacterStatus->KickCol = contact;
    m_CharacterStatus->Kick();
}

void KickAttackStartEnd::OnWake() {
    Listen(Object(), Event<>{KickAttackHitCollider::kExitEvent}, *this, [this] {
        if (m_CharacterStatus) return;
        m_CharacterStatus = Object().Get<CharacterStatus>();
        if (!m_CharacterStatus) return;
        m_CharacterStatus->isKickAttack = false;
        m_CharacterStatus->isKickHit = false;
    });
}

}  // namespace kiramo
