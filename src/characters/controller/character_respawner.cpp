/*
 * Brings a body back in an order where each early step clears the way for the next: off the
 * carrier's shoulder, health refilled, ragdoll ended, and only then moved by the base class. What
 * the body was doing before is cleared after the move: its animation, its brain's state, an
 * attached effect and its seat. The player's body also has its screen controls put away and its
 * mover switched on again. Switching off the path-agent bridge is left to a delayed call that runs
 * after all this.
 */
#include "characters/controller/character_respawner.h"

#include <string>

#include "characters/character_status.h"
#include "characters/controller/carry.h"
#include "characters/controller/sit.h"
#include "characters/ragdoll/ragdoll_generater.h"
#include "core/hub/system_manager.h"
#include "npc/character_ai/character_ai.h"
#include "platform/character/abilities/zoom_ability.h"
#include "platform/character/character_mover.h"
#include "platform/character/health.h"
#include "platform/character/path_agent_bridge.h"
#include "platform/render/skinned_model.h"
#include "platform/scene/scene_object.h"
#include "platform/system/log.h"
#include "world/props/effect_props.h"

namespace kiramo {

void CharacterRespawner::OnWake() {
    Respawner::OnWake();
    if (!m_Controller) m_Controller = Object().Get<CharacterMover>();
    if (!m_CharacterStatus) m_CharacterStatus = Object().Get<CharacterStatus>();
}

void CharacterRespawner::NavMeshAgentBridgeCancel() {
    if (const Ref<PathAgentBridge> bridge = Object().Get<PathAgentBridge>()) bridge->SetEnabled(false);
}

void CharacterRespawner::SpawnLocal(const Vec3& position, const Quat& rotation) {
    SceneObject& body = Object();
    Log::Info("Spawn " + body.name);
    CallLater(std::string(kBridgeCancel), kBridgeCancelSeconds, [this] { NavMeshAgentBridgeCancel(); });

    // Whoever carries the body puts it down first.
    const Ref<SystemManager>& hub = SystemManager::Instance;
    // Stopping the carry gives the body back its old parent, sets it down by the carrier and turns
    // its ragdoll on. Done any later, that would undo the ragdoll's end and the new position set
    // below.
    if (hub && hub->m_Character)
        if (const Ref<Carry> carry = hub->m_Character->Get<Carry>();
            carry && carry->IsActive() && carry->m_CarryObject.Get() == &body)
            if (const Ref<CharacterMover> carrier = hub->m_Character->Get<CharacterMover>())
                carrier->TryStopAbility(*carry, true);
    // Alive first: a ragdoll does not get up at health 0, and a dead body's die ability may have stopped long ago.
    if (const Ref<Health> health = body.Get<Health>()) health->Refill();
    if (const Ref<RagdollGenerater> ragdoll = body.Get<RagdollGenerater>()) ragdoll->RagdollOFF();
    // Looked for again because the record may not have been there at wake.
    if (!m_CharacterStatus) m_CharacterStatus = body.Get<CharacterStatus>();
    if (m_CharacterStatus) {
        m_CharacterStatus->SetShapeReset();
        // The cast gives null both for an empty mesh reference and for a mesh of another type, so
        // either one ends in the log line.
        if (const auto skinned = dynamic_cast<SkinnedModel*>(m_CharacterStatus->m_SkinnedMeshBody.Get()))
            skinned->SetBoundsFollowBones(false);
        else
            Log::Info(body.name + " m_CharacterStatus.m_SkinnedMeshBodyがカラ");
    }

    // The base class must be named here: this class's own Respawn calls SpawnLocal, so an
    // unqualified call would recurse without end.
    Respawner::Respawn(position, rotation);

    if (body.tag == "Player") {
        if (hub) {
            if (hub->Tpad_ButtonBuy) hub->Tpad_ButtonBuy->SetActive(false);
            hub->HideSentakusi();
        }
        if (m_Controller) {
            if (const Ref<ZoomAbility> scope = m_Controller->Ability<ZoomAbility>(); scope && scope->IsActive())
                m_Controller->TryStopAbility(*scope, true);
            m_Controller->SetEnabled(true);
        }
        if (const Ref<RagdollGenerater> ragdoll = body.Get<RagdollGenerater>()) ragdoll->IsNAN_and_IsInfinityReset();
    }
    if (m_Controller) m_Controller->TryStopGenericAnime();
    if (const Ref<CharacterAI> brain = body.Get<CharacterAI>()) {
        brain->ResetAI();
        brain->VisibleMesh(true);
        if (body.tag == "Player") brain->NavMeshOFF();
    }
    // An effect that was riding on the body leaves it.
    if (const Ref<ParticleRemoverOnActiveFalse> effect =
            body.GetInChildren<ParticleRemoverOnActiveFalse>(Search::IncludeInactive)) {
        // Inactive effects are searched too, so one that has already finished is also detached and
        // does not stay a child of the body.
        effect->Object().SetParent({});
        effect->Object().SetActive(false);
    }
    // Drops the seat and its event from before the respawn, so that the ability does not go on
    // pointing at a place the body has left.
    if (const Ref<Sit> sit = body.Get<Sit>()) {
        sit->m_SitObject = nullptr;
        sit->m_SitEventObject = nullptr;
    }
}

}  // namespace kiramo
