/*
 * Forwards the trigger events of one ring to the CharacterAI found among its parents at wake, with
 * triggerType choosing the call. Without a brain both handlers return at once.
 */
#include "npc/character_ai_sub_trigger.h"

#include "characters/character_status.h"
#include "npc/character_ai/character_ai.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

namespace {
/// The tag of the character's object: the owner of the collider's body, or its own object.
const std::string& CharacterTag(const Collider& col) {
    const Ref<PhysicsBody> body = col.Body();
    return body ? body->Object().tag : col.Object().tag;
}
}  // namespace

void CharacterAI_SubTrigger::OnWake() {
    m_CharacterAI = Object().GetInParents<CharacterAI>();
    m_CharacterStatus = Object().GetInParents<CharacterStatus>();
}

void CharacterAI_SubTrigger::OnTriggerEnter(const Collider& col) {
    // Colliders turned away here do not reach the switch-off at the end, so they do not use up the
    // ring's one reaction.
    if (col.IsTrigger() || CharacterTag(col) != "Player" || !m_CharacterAI) return;
    switch (triggerType) {
        case TriggerType::Small: m_CharacterAI->TriggerEnterSmall(col); break;
        case TriggerType::Middle: m_CharacterAI->TriggerEnterMiddle(col); break;
        // Nothing is forwarded on entering these two, yet the ring is still switched off below.
        case TriggerType::Big:
        case TriggerType::Other: break;
    }
    // Comes after the brain has been told, whatever the type.
    Object().SetActive(false);
}

void CharacterAI_SubTrigger::OnTriggerExit(const Collider& col) {
    if (col.IsTrigger() || !m_CharacterAI) return;
    switch (triggerType) {
        case TriggerType::Small: m_CharacterAI->TriggerExitSmall(col); break;
        case TriggerType::Middle: m_CharacterAI->TriggerExitMiddle(col); break;
        case TriggerType::Big: m_CharacterAI->TriggerExitBig(col); break;
        case TriggerType::Other: break;
    }
}

}  // namespace kiramo
