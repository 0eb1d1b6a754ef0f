/*
 * Runs the raid that follows a broken piece of a building. HouseBreak turns a hard collision into
 * Break, which swaps the piece for its debris and, after a delay, has EnemyMake hand its spawn
 * points to the manager. There StartEvent checks the enemy setting, and MakeMob makes the copy,
 * files it in the worker or gang list and sends it after the controlled character. MomogumiVisible
 * starts a chain of delayed calls: members at once, then the boss, then MomogumiAddInvoke, which
 * reschedules itself until the boss is down or the setting is off.
 */
#include "world/events/building_break.h"

#include <algorithm>

#include "characters/controller/die.h"
#include "characters/ragdoll/ragdoll_generater.h"
#include "characters/ragdoll/ragdoll_manager.h"
#include "conversation/chat_event.h"
#include "core/hub/system_manager.h"
#include "core/sound/sound_manager.h"
#include "core/text/localize.h"
#include "npc/character_ai/character_ai.h"
#include "platform/character/health.h"
#include "platform/physics/contact.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "world/events/event_convention.h"

namespace kiramo {

namespace {
// The caller picks the lookup, FindChat or FindKey. With no Localize the key itself is shown,
// which reads well because the keys are whole sentences.
std::string Text(std::string_view key, std::string (Localize::*find)(std::string_view) const) {
    const Ref<Localize> texts = Localize::Instance();
    return texts ? ((*texts).*find)(key) : std::string(key);
}

/// A character who came in goes for the controlled character, and says so.
void GoForPlayer(SceneObject& character, bool sniper, bool taunts) {
    const Ref<SystemManager>& hub = SystemManager::Instance;
    if (const Ref<CharacterAI> brain = character.Get<CharacterAI>()) {
        if (hub && hub->m_Character) brain->AttackerAdd(hub->m_Character);
        brain->ChangeMoveMode(CharacterAI::MoveMode::Attack);
        brain->isSniper = sniper;
    }
    if (!taunts) return;
    if (const Ref<ChatEvent> speech = character.Get<ChatEvent>())
        speech->Chat(Text(BuildingBreakManager::kTaunt, &Localize::FindChat), BuildingBreakManager::kTauntHearing);
}
}  // namespace

void BuildingBreakManager::OnWake() {
    Instance = *this;
}

void BuildingBreakManager::OnDestroy() {
    if (Instance.Get() == this) Instance = {};
}

void BuildingBreakManager::OnFirstFrame() {
    for (const Ref<SceneObject>& model : CharaObj)
        if (model) model->SetActive(false);
    if (CharaObj.size() > kMember && CharaObj[kMember])
        if (const Ref<SceneObject> parent = CharaObj[kMember]->Parent()) YakuzaParent = parent->transform;
}

void BuildingBreakManager::StartEvent(const Ref<SceneObject>& attacker, const Ref<Transform>& Trm, bool Sniper,
                                      int CharaNum) {
    if (EventConvention::EnemiesAllowed()) MakeMob(attacker, Trm, Sniper, CharaNum);
}

// Does not look at the enemy setting itself; StartEvent, MomogumiVisible and MomogumiAddInvoke ask
// before they call it. Kind 0 goes to the worker branch, so CharaObj[0] is never copied here.
void BuildingBreakManager::MakeMob(const Ref<SceneObject>& /*attacker*/, const Ref<Transform>& trm, bool Sniper,
                                   int CharaNum) {
    if (!trm) return;
    const Vec3 at = trm->Position();
    const Ref<SceneObject> parent = YakuzaParent ? Ref<SceneObject>(YakuzaParent->Object()) : Ref<SceneObject>{};

    if (CharaNum == kWorker) {
        const Ref<SceneObject> model = Templates::Find(SagyoinFilePath);
        if (!model) return;
        // Has to come before the push below: an empty list means that no sweep is waiting. The
        // sweep renews itself while workers remain, so a test after the push would never start it.
        if (SagyoinObj.empty()) CallLater("DestroySagyoinInvoke", kWorkerSweep, [this] { DestroySagyoinInvoke(); });
        SceneObject& worker = Clone(*model, at, Quat{}, parent);
        SagyoinObj.push_back(worker);
        if (const Ref<RagdollGenerater> ragdoll = worker.Get<RagdollGenerater>())
            if (const Ref<RagdollManager>& ragdolls = RagdollManager::Instance)
                ragdoll->RagdollCopy = ragdolls->RagdollBoyAltRig;
        worker.SetActive(true);
        GoForPlayer(worker, Sniper, true);
        return;
    }

    if (CharaNum < 0 || CharaNum >= static_cast<int>(CharaObj.size())) return;
    const Ref<SceneObject> model = CharaObj[static_cast<std::size_t>(CharaNum)];
    if (!model) return;
    // Copied while it is in play, so that the copy is too.
    const bool wasActive = model->IsActiveSelf();
    model->SetActive(true);
    SceneObject& member = Clone(*model, at, Quat{}, parent);
    model->SetActive(wasActive);
    DestroyObj.push_back(member);
    member.SetActive(true);
    GoForPlayer(member, Sniper, CharaNum == kMember);
    if (CharaNum == kMember) {
        // Members from a broken piece's own spawn points count too, and use up room under
        // MomogumiMax.
        ++MomogumiCnt;
        if (const Ref<Die> die = member.Get<Die>()) die->SetCharaType(Die::CharaType::YakuzaMomo);
    }
    if (CharaNum == kBoss) KumityoObj = member;
}

bool BuildingBreakManager::BossDown() const {
    if (!KumityoObj) return false;
    const Ref<Health> health = KumityoObj->Get<Health>();
    return health && health->CurrentHealth() <= 0;
}

void BuildingBreakManager::MomogumiVisible() {
    // With the setting off it returns before the flag is raised, so a later call can still bring
    // the gang.
    if (MomogumiShowed || !EventConvention::EnemiesAllowed()) return;
    MomogumiShowed = true;
    for (const Ref<Transform>& point : MomogumiPoints) MakeMob({}, point, true, kMember);
    // Counted from here, the boss comes at 2 s, the warning about him at 6 s and the first look
    // for a wave at 22 s (2 + 20).
    CallLater("KumityouVisibleInvoke", kBossDelay, [this] { KumityouVisibleInvoke(); });
    if (const Ref<SystemManager>& hub = SystemManager::Instance) {
        hub->MessageAdd(Text(kRocketWarning, &Localize::FindKey));
        CallLater("MessageBossInvoke", kBossWarningDelay, [this] { MessageBossInvoke(); });
    }
}

void BuildingBreakManager::KumityouVisibleInvoke() {
    MakeMob({}, KumityouMomoPoints, true, kBoss);
    CallLater("MomogumiAddInvoke", kFirstWaveDelay, [this] { MomogumiAddInvoke(); });
}

void BuildingBreakManager::MessageBossInvoke() {
    if (const Ref<SystemManager>& hub = SystemManager::Instance)
        hub->MessageAdd(Text(kBossWarning, &Localize::FindKey));
}

void BuildingBreakManager::MomogumiAddInvoke() {
    // Returning without a new CallLater ends the waves for good, as MomogumiShowed blocks a second
    // start.
    if (!EventConvention::EnemiesAllowed() || BossDown()) return;
    const Ref<SystemManager>& hub = SystemManager::Instance;
    // The limit is for a squared distance, so 22000 means about 148 units. Beyond it, or with no
    // boss or hub, no wave comes and the next look is 15 s on instead of 10.
    if (!KumityoObj || !hub || hub->GetDistancePlayer(KumityoObj->transform.Position()) > kWaveDistance) {
        CallLater("MomogumiAddInvoke", kFarRecheck, [this] { MomogumiAddInvoke(); });
        return;
    }
    // Tested once for the wave, not for each member: with 19 up and four points the wave still
    // comes whole and makes 23.
    if (MomogumiCnt < MomogumiMax)
        for (const Ref<Transform>& point : MomogumiAddPoints) MakeMob({}, point, true, kMember);
    CallLater("MomogumiAddInvoke", kWaveInterval, [this] { MomogumiAddInvoke(); });
}

void BuildingBreakManager::DestroySagyoinInvoke() {
    std::erase_if(SagyoinObj, [](const Ref<SceneObject>& worker) { return !worker; });
    if (!SagyoinObj.empty()) CallLater("DestroySagyoinInvoke", kWorkerSweep, [this] { DestroySagyoinInvoke(); });
}

void BuildingBreakManager::DestroyMob() {
    for (const Ref<SceneObject>& member : DestroyObj) {
        if (!member) continue;
        if (SystemManager::Instance) SystemManager::Instance->BattleCntAdd(member, false);
        Destroy(member);
    }
    DestroyObj.clear();
}

void HouseBreak::OnCollisionEnter(const Contact& contact) {
    const Vec3 speed = contact.relativeVelocity;
    // The left side is squared, so m_Velocity = 20 is a speed of about 4.5: a hit at 4 gives 16
    // and the piece holds, one at 5 gives 25 and breaks it.
    if (glm::dot(speed, speed) <= m_Velocity) return;
    Break(contact.OtherObject());
}

void HouseBreak::Break(SceneObject& by) {
    // Once: two of a car's colliders may strike in one step.
    if (!Object().IsActiveSelf()) return;
    if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->PlaySe("HouseBreak");
    Object().SetActive(false);
    if (DissObj) DissObj->SetActive(false);
    if (ObjRigidbody) ObjRigidbody->SetActive(true);
    // Scheduled after the piece has been switched off, so this delay and the one for EnemyMake
    // depend on CallLater running for an inactive object.
    CallLater("DestroyRigidObj", m_ClearTime, [this] { DestroyRigidObj(); });
    attacker = by;
    if (EnemyON) CallLater("EnemyMake", kEnemyDelay, [this] { EnemyMake(); });
}

void HouseBreak::DestroyRigidObj() {
    if (ObjRigidbody) ObjRigidbody->SetActive(false);
}

void HouseBreak::EnemyMake() {
    const Ref<BuildingBreakManager>& raid = BuildingBreakManager::Instance;
    if (!raid) return;
    // With the boss already down, a piece that calls the second gang brings nobody, not even at
    // its own points.
    if (MomogumiShow && raid->BossDown()) return;
    // The three lists run in parallel: with 4 points, 3 sniper flags and 4 kinds, count is 3, and
    // no list is read past its end.
    const std::size_t count = std::min({EnemyPoint.size(), isSniper.size(), CharaNum.size()});
    for (std::size_t i = 0; i < count; ++i) raid->StartEvent(attacker, EnemyPoint[i], isSniper[i], CharaNum[i]);
    // The manager is looked up again when the delay ends, since it may have gone in that second.
    if (MomogumiShow)
        CallLater("MomogumiShowON", kMomogumiDelay, [] {
            if (const Ref<BuildingBreakManager>& gang = BuildingBreakManager::Instance) gang->MomogumiVisible();
        });
}

void Event_MomogumiAtackStart::AttackStart(int /*a*/) {
    if (const Ref<BuildingBreakManager>& raid = BuildingBreakManager::Instance) raid->MomogumiVisible();
}

}  // namespace kiramo
