#include <string_view>

#include "characters/character_status.h"
#include "characters/controller/generic_anime.h"
#include "characters/is_rendered.h"
#include "npc/character_ai/character_ai.h"
#include "platform/character/character_mover.h"
#include "platform/character/inventory.h"
#include "platform/navigation/path_agent.h"
#include "platform/scene/scene_object.h"
#include "world/shows/dance_trigger.h"

// Speed, weapons, and the body handed back after a stage dance.
namespace kiramo {
namespace {

/// The path agent walks this many times the brain's speed.
constexpr float kAgentSpeedPerSpeed = 3;
/// The stage dances' base states carry this in their names.
constexpr std::string_view kStageDanceMark = "NOT01";

}  // namespace

void CharacterAI::SetSpeed(float spd) {
    Speed = spd;
    if (m_NavMeshAgent) m_NavMeshAgent->speed = kAgentSpeedPerSpeed * spd;
}

void CharacterAI::HasWeaponCheck() {
    if (m_Inventory && m_Inventory->Primary()) {
        HasWeapon = true;
    } else {
        bool any = false;
        if (m_Inventory)
            for (const Inventory::Entry& entry : m_Inventory->Entries()) any = any || entry.count > 0;
        if (m_CharacterStatus && m_CharacterStatus->m_MeleeWeapon) MeleeWeaponFlag = true;
        if (any) HasWeapon = true;
    }
    HasWeaponChecked = true;
}

void CharacterAI::DanceEnd_AIActive() {
    if (m_GenericAnime && m_GenericAnime->IsActive() &&
        m_GenericAnime->baseState.find(kStageDanceMark) != std::string::npos && m_RigidbodyCC)
        m_RigidbodyCC->TryStopGenericAnime();
    if (IsEnabled()) return;
    // The floor this body danced on ends with its dance; one put down since then goes on.
    if (const Ref<DanceTrigger>& floor = DanceTrigger::Instance; floor && floor->Id() == DanceTriggerID)
        floor->DanceEnd();
    Ref<IsRendered> seen = m_IsRendered;
    if (!seen) seen = Object().GetInChildren<IsRendered>(Search::IncludeInactive);
    if (seen) seen->SetEnabled(true);
    Disabled = true;
    SitFlag = SitFlagBU;
    isActionMode = isActionModeBU;
    SetEnabled(true);  // Enabling runs the brain's enable handling.
}

}  // namespace kiramo
