#include "characters/controller/damage_visualization.h"

#include "conversation/chat_event.h"
#include "platform/character/character_events.h"
#include "platform/character/character_mover.h"
#include "platform/character/health.h"
#include "platform/character/inventory.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

void DamageVisualization::OnWake() {
    DamageReaction::OnWake();
    if (!m_Health) m_Health = Object().Get<Health>();
    if (!m_RigidCC) m_RigidCC = Object().Get<CharacterMover>();
    // A blow that the body survives draws a line from its speech settings, of the kind the flinch is.
    Listen(Object(), CharacterEvents::kOnHealthDamageDetails, *this,
           [this](float amount, Vec3 position, Vec3, Ref<SceneObject> attacker) {
               if (!IsEnabled() || !Reacts(amount, position, attacker)) return;
               if (const Ref<ChatEvent> speech = Object().Get<ChatEvent>())
                   speech->OnDamage(attacker, amount, KindOf(position, attacker));
           });
}

bool DamageVisualization::Reacts(float /*amount*/, const Vec3& /*position*/, const Ref<SceneObject>& attacker) const {
    if (!attacker || Object().tag == "Car" || attacker->tag == "Car") return false;
    // The health may be added after the flinch, so it is looked for here too.
    const Ref<Health> health = m_Health ? m_Health : Object().Get<Health>();
    return !health || health->CurrentHealth() > 0;
}

DamageVisualization::DamageType DamageVisualization::KindOf(const Vec3& position,
                                                            const Ref<SceneObject>& attacker) const {
    if (const Ref<Inventory> inventory = attacker->Get<Inventory>())
        if (inventory->PrimaryName().find("Fire") != std::string_view::npos) return DamageType::Fire;
    return GetTransform().PointToLocal(position).z > 0 ? DamageType::Front : DamageType::Back;
}

}  // namespace kiramo
