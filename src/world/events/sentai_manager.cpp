/*
 * Runs the park event from two entry points. CharacterBeginCheck, driven by place and time, starts
 * ShowRoutine to bring in two heroes and the villains, or calls CharacterHide to take them away.
 * The exit trigger is the other: when the lost hero passes it, it changes the greetings, turns the
 * villains and the yellow hero to attack and grants the trophy. Showed ties the checks together
 * and stays true while either hero remains, so the hide is repeated until both are gone.
 */
#include "world/events/sentai_manager.h"

#include "characters/character_status.h"
#include "characters/is_rendered.h"
#include "characters/ragdoll/ragdoll_generater.h"
#include "characters/ragdoll/ragdoll_manager.h"
#include "conversation/chat_event.h"
#include "core/hub/system_manager.h"
#include "core/text/localize.h"
#include "core/trophies/trophy_manager.h"
#include "npc/character_ai/character_ai.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "world/events/event_convention.h"

namespace kiramo {

namespace {
/// A copy of the template by its path, still hidden; none for a path the town does not have.
Ref<SceneObject> Make(const std::string& path, Ref<SceneObject> parent = {}) {
    const Ref<SceneObject> original = Templates::Find(path);
    if (!original) return {};
    SceneObject& made = Clone(*original, std::move(parent));
    // Kept inactive so that the show can hand over the ragdoll, and for villains the pose, before
    // the character appears.
    made.SetActive(false);
    return made;
}

// Characters share one of two rigs held by the ragdoll manager, chosen by the flag.
void TakeRagdoll(const Ref<SceneObject>& character, bool girl) {
    const Ref<RagdollManager>& ragdolls = RagdollManager::Instance;
    if (!character || !ragdolls) return;
    if (const Ref<RagdollGenerater> ragdoll = character->Get<RagdollGenerater>())
        ragdoll->RagdollSet(girl ? ragdolls->RagdollGirlAltRig : ragdolls->RagdollBoyAltRig);
}

// The switch named by the character's status comes first; the search through the children is the
// fallback and includes inactive ones, since a hidden character may have its switch there.
Ref<IsRendered> VisibilitySwitch(const Ref<SceneObject>& character) {
    if (!character) return {};
    if (const Ref<CharacterStatus> status = character->Get<CharacterStatus>(); status && status->m_IsRendered)
        return status->m_IsRendered;
    return character->GetInChildren<IsRendered>(Search::IncludeInactive);
}

void LeaveBattle(const Ref<SceneObject>& character) {
    if (character && SystemManager::Instance) SystemManager::Instance->BattleCntAdd(character, false);
}

// Clears the caller's own reference as well, so anything that still needs the character has to run
// before this. It is hidden at once even when its destruction is delayed.
void Remove(Ref<SceneObject>& character, float delay = 0) {
    if (!character) return;
    character->SetActive(false);
    Destroy(character, delay);
    character = {};
}

Ref<CharacterAI> BrainOf(const Ref<SceneObject>& character) {
    return character ? character->Get<CharacterAI>() : Ref<CharacterAI>{};
}

void SetGreeting(const Ref<SceneObject>& character, const std::string& text) {
    if (const Ref<ChatEvent> speech = character ? character->Get<ChatEvent>() : Ref<ChatEvent>{})
        speech->str_Aisatu = text;
}
}  // namespace

bool SentaiManager::InPark(float x, float y, float z) {
    return -50 < x && x < 19 && y > -0.1f && -171 < z && z < 93;
}

void SentaiManager::OnWake() {
    Instance = *this;
}

void SentaiManager::OnDestroy() {
    if (Instance.Get() == this) Instance = {};
}

void SentaiManager::CharacterBeginCheck() {
    const Ref<SystemManager>& hub = SystemManager::Instance;
    // Outside the park nothing changes, so heroes and villains still out at 21:00 stay until a
    // check finds the player there.
    if (!hub || !InPark(hub->Mx, hub->My, hub->Mz)) return;
    const bool inWindow =
        EventConvention::InWindow(hub->GameTime, static_cast<float>(kBeginTime), static_cast<float>(kEndTime));
    if (inWindow && !Showed) CharacterShow();
    if (!inWindow && Showed) CharacterHide();
}

void SentaiManager::CharacterShow() {
    StartRoutine("CharacterShow", ShowRoutine());
}

Routine SentaiManager::ShowRoutine() {
    // Heroes left from an earlier show go first; overwriting the references would leave them
    // standing with nothing here to remove them.
    Remove(RangerWhite);
    Remove(RangerYellow);
    RangerWhite = Make(RangerWhiteFilePath);
    RangerYellow = Make(RangerYellowFilePath);
    TakeRagdoll(RangerWhite, true);
    TakeRagdoll(RangerYellow, true);
    // Set before the first wait, so that the next check does not start the show again.
    Showed = true;

    if (RangerWhite) RangerWhite->SetActive(true);
    co_await Seconds(kSpawnWait);
    if (RangerYellow) RangerYellow->SetActive(true);
    co_await Seconds(kSpawnWait);

    if (const Ref<TrophyManager> trophies = TrophyManager::Instance();
        !trophies || !trophies->MissionCheck(Trophy::ID::Event_LostPerson))
        EventConvention::PostNotice(std::string(kNotice), kBeginTime, kEndTime);

    const Ref<SceneObject> parent = EnemyParent ? Ref<SceneObject>(EnemyParent->Object()) : Ref<SceneObject>{};
    // Every villain is made from the template as the first was, then stood on its point.
    for (const Ref<Transform>& point : EnemyTrms) {
        const Ref<SceneObject> foe = Make(EnemyFilePath, parent);
        // All villains come from the same path, so if one cannot be made, the others cannot
        // either.
        if (!foe) break;
        TakeRagdoll(foe, false);
        // Listed before the wait below, so that a hide in the middle of the show finds every
        // villain made so far.
        Enemy.push_back(foe);
        // Posed while still inactive, so it is not seen jumping to its point. An empty point
        // leaves it where the clone was made.
        if (point) foe->transform.SetPose(point->Position(), point->Rotation());
        foe->SetActive(true);
        co_await Seconds(kSpawnWait);
    }
}

void SentaiManager::EnemyChangeAttackMode() {
    const Ref<SystemManager>& hub = SystemManager::Instance;
    const Ref<SceneObject> player = hub ? hub->m_Character : Ref<SceneObject>{};
    const Ref<CharacterAI> yellow = BrainOf(RangerYellow);
    for (const Ref<SceneObject>& foe : Enemy) {
        // Villains that are inactive at this moment are passed over and keep the mode they had.
        if (!foe || !foe->IsActive()) continue;
        const Ref<CharacterAI> brain = foe->Get<CharacterAI>();
        if (!brain) continue;
        brain->ChangeMoveMode(CharacterAI::MoveMode::Attack);
        // Either hero may have gone already, or never have come: only those who are here are fought.
        for (const Ref<SceneObject>& target : {RangerYellow, RangerWhite, player})
            if (target) brain->AttackerAdd(target);
        if (yellow) yellow->AttackerAdd(foe);
    }
    // The yellow hero changes mode once, after the loop has given her all her opponents.
    if (yellow) yellow->ChangeMoveMode(CharacterAI::MoveMode::Attack);
    for (const Ref<SceneObject>& ranger : {RangerWhite, RangerYellow})
        if (const Ref<IsRendered> seen = VisibilitySwitch(ranger)) seen->SetEnabled(true);
}

void SentaiManager::CharacterHide() {
    for (Ref<SceneObject>* ranger : {&RangerWhite, &RangerYellow}) {
        if (!*ranger) continue;
        const Ref<IsRendered> seen = VisibilitySwitch(*ranger);
        if (!seen) return;
        // Has to come before Remove, which empties the reference and would turn this call into
        // nothing.
        LeaveBattle(*ranger);
        const Ref<CharacterAI> brain = BrainOf(*ranger);
        // If the white hero is off screen and the yellow one is in view and still busy, only the
        // white one goes; Showed then stays true and a later check looks at the yellow one again.
        if (!seen->_isRendered || (brain && brain->isMoveMode == CharacterAI::MoveMode::None)) Remove(*ranger);
    }
    // A show still bringing its villains in would leave them standing after the rest had gone.
    StopRoutines("CharacterShow");
    for (Ref<SceneObject>& foe : Enemy) {
        LeaveBattle(foe);
        Remove(foe, kEnemyDestroyDelay);
    }
    Enemy.clear();
    if (!RangerWhite && !RangerYellow) Showed = false;
}

void SentaiMaigoExitTrigger::OnTriggerEnter(const Collider& other) {
    // Only solid colliders count, so a trigger volume carried by a character does not set this
    // off.
    if (other.IsTrigger()) return;
    SceneObject& lost = other.Object();
    // The name only has to contain the text, so a copy whose name has something added to it still
    // matches.
    if (lost.name.find(kLostName) == std::string::npos) return;
    const Ref<Localize> texts = Localize::Instance();
    // Without the text table, the key itself is spoken.
    const std::string relief = texts ? texts->FindChat(kRelief) : std::string(kRelief);
    if (const Ref<ChatEvent> speech = lost.Get<ChatEvent>()) {
        speech->str_Aisatu = relief;
        speech->Chat(relief, kReliefHearing);
    }
    // A missing manager skips only the greeting and the attack; the trophy below is still granted.
    if (const Ref<SentaiManager>& manager = SentaiManager::Instance) {
        SetGreeting(manager->RangerYellow, relief);
        manager->EnemyChangeAttackMode();
    }
    if (const Ref<TrophyManager> trophies = TrophyManager::Instance())
        trophies->MissionClear(Trophy::ID::Event_LostPerson);
}

}  // namespace kiramo
