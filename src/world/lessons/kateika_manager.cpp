/*
 * Runs the anglerfish through a lesson using lists indexed like Ankous, filled on the first frame
 * with each fish's place, dish and body. Both the start and the end of a lesson go through
 * AnkouCookSet, which kills the fish and lays them back; the start then revives them.
 * AnkouInstantDeath separates those deaths from deaths in a fight, and CheckClear refuses while it
 * is set. The cutlery and the eating trigger work apart from the fish.
 */
#include "world/lessons/kateika_manager.h"

#include "characters/controller/sit.h"
#include "core/trophies/trophy_manager.h"
#include "npc/character_ai/character_ai.h"
#include "platform/character/health.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/scene_object.h"
#include "world/events/ankou_ai.h"

namespace kiramo {

void KateikaManager::OnWake() {
    Instance = *this;
    FitLists();
}

// Resizing keeps the entries already taken and adds empty ones, so indexing by a fish's number
// stays in range even after Ankous has grown.
void KateikaManager::FitLists() {
    AnkouPos.resize(Ankous.size());
    AnkouParent.resize(Ankous.size());
    AnkouRB.resize(Ankous.size());
}

void KateikaManager::OnFirstFrame() {
    // The fish may have been handed over after the room woke.
    FitLists();
    EnemyHealth.clear();
    for (std::size_t i = 0; i < Ankous.size(); ++i) {
        const Ref<SceneObject>& fish = Ankous[i];
        if (!fish) continue;
        // An empty slot in Ankous adds nothing here, so this list can be shorter than the others;
        // a fish without health adds an empty entry, which keeps CheckClear false.
        EnemyHealth.push_back(fish->Get<Health>());
        AnkouPos[i] = fish->transform.LocalPosition();
        if (const Ref<SceneObject> dish = fish->Parent()) AnkouParent[i] = dish->transform;
        AnkouRB[i] = fish->Get<PhysicsBody>();
    }
}

void KateikaManager::AnkouCookSet() {
    FitLists();
    for (std::size_t i = 0; i < Ankous.size(); ++i) {
        const Ref<SceneObject>& fish = Ankous[i];
        const Ref<AnkouAI> brain = fish ? fish->Get<AnkouAI>() : Ref<AnkouAI>{};
        if (!brain || !brain->Started) return;
        // Raised before the kill, so a CheckClear asked as the fish dies already finds it set.
        AnkouInstantDeath = true;
        if (const Ref<Health> health = fish->Get<Health>()) health->Kill();
        const Ref<PhysicsBody>& body = AnkouRB[i];
        // Kinematic during the move, so that physics does not drive the body while it is placed by
        // hand.
        if (body) body->SetKinematic(true);
        if (const Ref<Transform>& dish = AnkouParent[i]) {
            // The dish must be the parent before the pose is set, because AnkouPos was measured in
            // the dish's space.
            fish->SetParent(Ref<SceneObject>(dish->Object()), Keep::LocalPose);
            fish->transform.SetLocalPose(AnkouPos[i], FromEuler(0, 0, 0));
        }
        if (body) body->SetKinematic(false);
        AnkouClearFlag = false;
    }
}

// The refill and reset below also reach fish at which AnkouCookSet stopped.
void KateikaManager::AnkouLifeReset() {
    AnkouCookSet();
    AnkouInstantDeath = false;
    for (const Ref<SceneObject>& fish : Ankous) {
        if (!fish) continue;
        // Filled again, as one that has died must be to take blows once more.
        if (const Ref<Health> health = fish->Get<Health>()) health->Refill();
        if (const Ref<AnkouAI> brain = fish->Get<AnkouAI>()) brain->ResetDeath();
    }
}

bool KateikaManager::CheckClear(EventName ename) {
    if (ename != EventName::Ankou || AnkouInstantDeath) return false;
    // Without this, a room with no fish would pass the loop and earn the trophy.
    if (EnemyHealth.empty()) return false;
    for (const Ref<Health>& health : EnemyHealth)
        if (!health || health->CurrentHealth() > 0) return false;
    if (const Ref<TrophyManager> trophies = TrophyManager::Instance()) trophies->MissionClear(Trophy::ID::Event_Ankou);
    AnkouClearFlag = true;
    return true;
}

void KateikaManager::AnkouDelete() {
    for (const Ref<SceneObject>& fish : Ankous)
        if (fish && fish->IsActiveSelf()) fish->SetActive(false);
}

void KateikaManager::SetShown(std::vector<Ref<SceneObject>>& pieces, bool bl) {
    for (const Ref<SceneObject>& piece : pieces)
        if (piece && piece->IsActiveSelf() != bl) piece->SetActive(bl);
}

void KateikaManager::KnifeForkVisible(bool bl) {
    SetShown(KnifeFork, bl);
}

void KateikaManager::HashiVisible(bool bl) {
    SetShown(Hashi, bl);
}

void KateikaManager::SpoonVisible(bool bl) {
    SetShown(Spoon, bl);
}

void KateikaManager::SetEatCheck(bool on) {
    if (const Ref<Collider> box = Object().Get<Collider>()) box->SetEnabled(on);
}

void KateikaManager::OnTriggerEnter(const Collider& other) {
    if (other.IsTrigger() || other.Object().tag != "Character 1") return;
    const Ref<CharacterAI> brain = other.Object().GetInParents<CharacterAI>();
    if (!brain || !brain->m_Sit || !brain->m_Sit->IsActive()) return;
    brain->ChangeMoveMode(CharacterAI::MoveMode::Action);
    brain->isActionMode = CharacterAI::ActionMode::Eat02;
    // The first piece stands for the whole set: once it is hidden, later students skip this.
    if (!KnifeFork.empty() && KnifeFork.front() && KnifeFork.front()->IsActiveSelf()) KnifeForkVisible(false);
}

}  // namespace kiramo
