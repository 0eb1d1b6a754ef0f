#include "characters/controller/damage_visualization.h"

#include "characters/ragdoll/ragdoll_generater.h"
#include "conversation/chat_event.h"
#include "platform/character/character_events.h"
#include "platform/character/character_mover.h"
#include "platform/character/health.h"
#include "platform/character/inventory.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

void DamageVisualization::OnWake() {
    DamageReaction::OnWake();
    SceneObject& body = Object();
    if (!m_RagdollGenerater) m_RagdollGenerater = body.Get<RagdollGenerater>();
    if (!m_ChatEvent) m_ChatEvent = body.Get<ChatEvent>();
    if (!m_Health) m_Health = body.Get<Health>();
    if (!m_RigidCC) m_RigidCC = body.Get<CharacterMover>();
    // The health has already taken the blow when it is told of, and it throws a body down before that: lying, the
    // body is down from this very blow, since one lying limp takes no more. That is no flinch, but no less of a blow.
    Listen(body, CharacterEvents::kOnHealthDamageDetails, *this,
           [this](float amount, Vec3 position, Vec3, Ref<SceneObject> attacker) {
               if (IsEnabled() && Lying() && Dealt(attacker) && Survives())
                   TakeToHeart(amount, attacker, KindOf(position, attacker));
           });
}

bool DamageVisualization::Dealt(const Ref<SceneObject>& attacker) const {
    return attacker && Object().tag != "Car" && attacker->tag != "Car";
}

bool DamageVisualization::Lying() const {
    // The ragdoll and the health may be added after the flinch, so they are looked for here too.
    const Ref<RagdollGenerater> ragdoll = m_RagdollGenerater ? m_RagdollGenerater : Object().Get<RagdollGenerater>();
    return ragdoll && ragdoll->isRagDoll;
}

bool DamageVisualization::Survives() const {
    const Ref<Health> health = m_Health ? m_Health : Object().Get<Health>();
    return !health || health->CurrentHealth() > 0;
}

bool DamageVisualization::Reacts(float /*amount*/, const Vec3& /*position*/, const Ref<SceneObject>& attacker) const {
    return Dealt(attacker) && !Lying() && Survives();
}

DamageVisualization::DamageType DamageVisualization::KindOf(const Vec3& position,
                                                            const Ref<SceneObject>& attacker) const {
    if (const Ref<Inventory> inventory = attacker->Get<Inventory>())
        if (inventory->PrimaryName().find("Fire") != std::string_view::npos) return DamageType::Fire;
    return GetTransform().PointToLocal(position).z > 0 ? DamageType::Front : DamageType::Back;
}

void DamageVisualization::Flinching(float amount, const Ref<SceneObject>& attacker, DamageType kind) {
    TakeToHeart(amount, attacker, kind);
}

void DamageVisualization::TakeToHeart(float amount, const Ref<SceneObject>& attacker, DamageType kind) {
    if (!m_ChatEvent) m_ChatEvent = Object().Get<ChatEvent>();
    if (m_ChatEvent) m_ChatEvent->OnDamage(attacker, amount, kind);
}

}  // namespace kiramo
