/*
 * Takes a body through its death and settles what follows from it. OnDeath has the base ability
 * lay the body down, pushes the ragdoll and hands over to Consequences, which goes by tags and
 * names to trophies, liking, police and the kill count. OnPhysicsStep then waits for the ragdoll
 * to come to rest, freezes it and stops the ability, and Stopped keeps the capsule off while the
 * body lies. OnRespawned makes the next death count again.
 */
#include "characters/controller/die.h"

#include <string>

#include "characters/character_status.h"
#include "characters/ragdoll/ragdoll_generater.h"
#include "conversation/chat_event.h"
#include "core/flow/menu_canvases.h"
#include "core/hub/system_manager.h"
#include "core/save/save_game_manager.h"
#include "core/trophies/trophy_manager.h"
#include "platform/character/abilities/aim_ability.h"
#include "platform/character/character_mover.h"
#include "platform/character/foot_placement.h"
#include "platform/character/health.h"
#include "platform/character/ragdoll.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/label.h"
#include "vehicles/police/police_manager.h"
#include "world/events/building_break.h"

namespace kiramo {

namespace {
bool Holds(std::string_view name, std::string_view word) {
    return name.find(word) != std::string_view::npos;
}
}  // namespace

void Die::OnWake() {
    DieAbility::OnWake();
    SceneObject& body = Object();
    if (!m_RagdollGenerater) m_RagdollGenerater = body.Get<RagdollGenerater>();
    if (!mStatus) mStatus = body.Get<CharacterStatus>();
    if (!m_ChatEvent) m_ChatEvent = body.Get<ChatEvent>();
}

bool Die::IsRagdoll() const {
    return m_RagdollGenerater ? m_RagdollGenerater->isRagDoll : DieAbility::IsRagdoll();
}

void Die::EnableRagdoll(bool enable) {
    // With `ragdollDeath` off, neither switching on nor off does anything, here or in the base.
    if (!ragdollDeath) return;
    // Parts added after the body woke are found late.
    if (!m_RagdollGenerater) m_RagdollGenerater = Object().Get<RagdollGenerater>();
    if (!m_RagdollGenerater) {
        DieAbility::EnableRagdoll(enable);
        return;
    }
    if (enable) {
        m_RagdollGenerater->RagdollON(0);
        // Quiet steps counted in an earlier fall must not make this one look settled.
        m_FrameCount = 0;
    } else {
        m_RagdollGenerater->RagdollOFF();
    }
}

void Die::OnDeath(const Vec3& force, const Vec3& position, Ref<SceneObject> attacker) {
    // With m_RegisterDeathEvent set, the first death clears hearsDeath_ and later ones are dropped
    // until OnRespawned sets it. With it unset, each death is heard.
    if (m_RegisterDeathEvent && !hearsDeath_) return;
    hearsDeath_ = !m_RegisterDeathEvent;
    SceneObject& body = Object();
    // Stops every other ability and starts this one, which lays the body down.
    DieAbility::OnDeath({}, position, attacker);
    // The base was given a zero force; the real one goes to the ragdoll, and only now that the
    // call above has laid the body down.
    if (ragdollDeath && m_RagdollGenerater)
        if (const Ref<Ragdoll> ragdoll = body.Get<Ragdoll>()) ragdoll->Push(force, position);
    if (SystemManager::Instance) SystemManager::Instance->BattleCntAdd(Object(), false);
    if (!m_ChatEvent) m_ChatEvent = body.Get<ChatEvent>();
    if (m_ChatEvent) m_ChatEvent->OnDie(attacker);
    // Whatever it was aiming at is forgotten: got up again, it does not turn to it.
    if (const Ref<AimAbility> aim = body.Get<AimAbility>()) {
        aim->target = {};
        if (aim->IsActive()) Mover().TryStopAbility(*aim, true);
    }
    if (const Ref<FootPlacement> feet = body.Get<FootPlacement>()) feet->SetEnabled(false);
    Consequences(attacker);
}

void Die::Consequences(const Ref<SceneObject>& attacker) {
    SceneObject& body = Object();
    const bool byPlayer = attacker && attacker->tag == "Player";
    const Ref<TrophyManager> trophies = TrophyManager::Instance();
    if (body.tag == "Enemy") {
        if (!mStatus) mStatus = body.Get<CharacterStatus>();
        // A gang boss brought down by someone else still counts if its status says it is being
        // rendered.
        if ((byPlayer || (mStatus && mStatus->m_IsRendered)) && trophies) {
            // The underscore keeps the two apart: "KumityoMomo_1" does not hold "Kumityo_" and so
            // reaches the second test.
            if (Holds(body.name, "Kumityo_"))
                trophies->MissionClear(Trophy::ID::Event_Yakuza);
            else if (Holds(body.name, "KumityoMomo"))
                trophies->MissionClear(Trophy::ID::Event_Momogumi);
        }
        // Outside the trophy test: the raid's count falls whoever struck the blow, seen or not.
        if (mCharaType == CharaType::YakuzaMomo)
            if (const Ref<BuildingBreakManager>& raid = BuildingBreakManager::Instance) --raid->MomogumiCnt;
    } else if (body.tag == "Player") {
        CallLater(std::string(kShowCanvasPlayVideoAd), kVideoAdDelay, [this] { ShowCanvasPlayVideoAd(); });
    } else if (byPlayer) {
        if (!mStatus) mStatus = body.Get<CharacterStatus>();
        const Ref<SystemManager>& hub = SystemManager::Instance;
        // It is the victim's liking that changes, and towards the character the hub holds as the
        // player's, not one read from the attacker.
        if (mStatus && hub && hub->m_CharacterStatus) mStatus->AddLike(hub->m_CharacterStatus->ID, kKilledLike);
    }
    // A downed officer brings the officers near the player down on the attacker.
    if (attacker && Holds(body.name, "Keikan"))
        if (const Ref<PoliceManager> police = PoliceManager::Instance) police->KeikanChase(true, attacker);
    if (byPlayer) CountKill();
}

void Die::CountKill() {
    const Ref<SaveGameManager> save = SaveGameManager::Instance;
    if (!save) return;
    const Ref<CanvasInfoManager> info = CanvasInfoManager::Instance;
    // Tested before the count goes up: the first kill finds 0, shows the image, and the text then
    // reads 1.
    if (save->KillCnt == 0 && info && info->ImageDead) info->ImageDead->SetActive(true);
    ++save->KillCnt;
    if (info && info->Text_Dead) info->Text_Dead->text = std::to_string(save->KillCnt);
    // The count rises by one at a time, so equality hits once, at the kill that reaches the mark.
    if (save->KillCnt == kKillTrophyCount)
        if (const Ref<TrophyManager> trophies = TrophyManager::Instance())
            trophies->MissionClear(Trophy::ID::Kill_100over);
}

void Die::ShowCanvasPlayVideoAd() {
    const Ref<SystemManager>& hub = SystemManager::Instance;
    // During the delay the player may have switched to another body or this one may have been
    // revived; in either case the canvas is not shown.
    if (!hub || !hub->m_Character || hub->m_Character->name != Object().name) return;
    if (const Ref<Health> health = Object().Get<Health>(); health && health->CurrentHealth() > 0) return;
    hub->ShowCanvasPlayVideoAd();
}

void Die::OnRespawned() {
    hearsDeath_ = true;
    DieAbility::OnRespawned();
}

void Die::OnPhysicsStep() {
    DieAbility::OnPhysicsStep();
    if (!IsActive() || !m_RagdollGenerater || !m_RagdollGenerater->isRagDoll || m_RagdollGenerater->isRagDollDestroy)
        return;
    const Ref<Ragdoll> ragdoll = m_RagdollGenerater->m_Ragdoll;
    if (!ragdoll) return;
    const float moved = ragdoll->Movement();
    // A reading of exactly 0 does not count. With a threshold of 0.01, say, 0.004 counts and 0.02
    // does not, but a larger movement leaves the count as it is: quiet steps add up and need not
    // follow one another.
    if (moved > 0 && moved < m_SettledThreshold) ++m_FrameCount;
    if (m_FrameCount < m_SettledFrameCount) return;
    m_RagdollGenerater->RagdollFreeze();
    // Leave to stop is given before the stop is asked for. Once stopped, the ability is no longer
    // active, so this runs once for each fall.
    SetCanStop(true);
    Mover().TryStopAbility(*this);
}

void Die::Stopped() {
    DieAbility::Stopped();
    // The controller's own stop stands the capsule up again: a body that still lies keeps it away.
    if (!m_RagdollGenerater || !m_RagdollGenerater->isRagDoll) return;
    // This has to follow the base's Stopped, which would otherwise undo it. The body is frozen
    // too, as it has no capsule left to rest on the ground.
    Mover().SetCapsuleMode(CapsuleMode::Off);
    Mover().Body().SetFrozen(Freeze::All);
}

}  // namespace kiramo
