#include "characters/controller/die.h"

#include "conversation/chat_event.h"
#include "core/hub/system_manager.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

void Die::EnableRagdoll(bool enable) {
    if (!ragdollDeath) return;
    DieAbility::EnableRagdoll(enable);
}

void Die::OnDeath(const Vec3& force, const Vec3& position, Ref<SceneObject> attacker) {
    DieAbility::OnDeath(force, position, attacker);
    if (SystemManager::Instance) SystemManager::Instance->BattleCntAdd(Object(), false);
    // The police and the kill count join with their owners.
    if (const Ref<ChatEvent> speech = Object().Get<ChatEvent>()) speech->OnDie(attacker);
}

}  // namespace kiramo
