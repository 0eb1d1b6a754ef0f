/*
 * Runs a staged bear fight from trigger volumes, delayed calls and a physics-step counter. The
 * player's entry darkens the hall and schedules ShowStart, which brings on one pair and enables
 * the component; OnPhysicsStep then adds the remaining pairs and clears the stage once the player
 * is far enough away. On the bears, TeddyWalkOn picks a mark from the bear's place in the show's
 * lists, and Event_TeddyDieNotice reports deaths to CheckGameClear. Both triggers share the hub's
 * LightChanged flag, which decides whether LightReset restores the light or dims it.
 */
#include "world/shows/teddy_show.h"

#include <string>

#include "characters/character_status.h"
#include "characters/controller/generic_anime.h"
#include "core/hub/system_manager.h"
#include "core/trophies/trophy_manager.h"
#include "npc/character_ai/character_ai.h"
#include "platform/animation/animation_player.h"
#include "platform/character/character_events.h"
#include "platform/character/character_mover.h"
#include "platform/character/health.h"
#include "platform/character/path_agent_bridge.h"
#include "platform/navigation/path_agent.h"
#include "platform/physics/collider.h"
#include "platform/scene/clock.h"
#include "platform/scene/events.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

namespace {
/// The house lights during the show, and the light of the hall after dark.
constexpr Color kShowLight{0.2f, 0.2f, 0.2f, 1};
constexpr Color kHallLight{0.7f, 0.7f, 0.7f, 1};
constexpr float kLightSpeed = 1;

// Called on an original just before its first copy is made. With `brainToo`, used for the
// right-hand bear alone, path following goes off and the CharacterAI comes on. Components the bear
// lacks are passed over.
void Enable(const Ref<SceneObject>& bear, bool brainToo) {
    if (brainToo) {
        if (const Ref<PathAgentBridge> bridge = bear->Get<PathAgentBridge>()) bridge->SetEnabled(false);
        if (const Ref<PathAgent> agent = bear->Get<PathAgent>()) agent->SetEnabled(false);
        if (const Ref<CharacterAI> brain = bear->Get<CharacterAI>()) brain->SetEnabled(true);
    }
    if (const Ref<AnimationPlayer> animator = bear->Get<AnimationPlayer>()) animator->SetEnabled(true);
}

/// A copy of the bear at `point`, upright as the stage is, shown.
SceneObject& Copy(SceneObject& bear, const Ref<Transform>& point) {
    const Vec3 at = point ? point->Position() : bear.transform.Position();
    SceneObject& copy = Clone(bear, at, Quat{1, 0, 0, 0}, bear.Parent());
    return copy;
}
}  // namespace

// Takes the first GenericAnimation that is not also a GenericAnime; null when there is none, which
// callers test for.
Ref<GenericAnimation> TestTeddyDanceGenericStart::DanceOf(const SceneObject& bear) {
    for (const Ref<GenericAnimation>& ability : bear.GetAll<GenericAnimation>())
        if (!dynamic_cast<GenericAnime*>(ability.Get())) return ability;
    return {};
}

void Event_TeddyShowBegin::OnWake() {
    Instance = *this;
    // The pairs are counted in physics steps only once the show has started.
    SetEnabled(false);
}

void Event_TeddyShowBegin::OnDestroy() {
    if (Instance.Get() == this) Instance = {};
}

void Event_TeddyShowBegin::OnTriggerEnter(const Collider& other) {
    // The flag goes up on entry, not when the bears appear, so stepping out and in during the
    // delay cannot schedule a second ShowStart.
    if (isShowBegin || other.Object().tag != "Player") return;
    if (const Ref<SystemManager>& hub = SystemManager::Instance) {
        hub->Play_BGM_TeddyShow();
        hub->LightUpDown(kShowLight, kLightSpeed);
        hub->LightChanged = true;
    }
    CallLater("ShowStart", kShowStartDelay, [this] { ShowStart(); });
    isShowBegin = true;
}

void Event_TeddyShowBegin::ShowStart() {
    if (m_RigidCC && BeginPointR) m_RigidCC->SetPosition(BeginPointR->Position());
    if (TeddyB) {
        Enable(TeddyB, true);
        TeddyB->SetActive(true);
        TeddyBs.push_back(Copy(*TeddyB, BeginPointR));
        TeddyB->SetActive(false);
        // The list is empty when a show starts, so front() is the bear just copied. The opening
        // pair is not added to m_EnemyHealth and so does not count toward the trophy.
        if (TeddyBs.front()) TeddyBs.front()->SetActive(true);
    }
    if (TeddyP) {
        Enable(TeddyP, false);
        TeddyP->SetActive(true);
        TeddyPs.push_back(Copy(*TeddyP, BeginPointL));
        TeddyP->SetActive(false);
        if (TeddyPs.front()) TeddyPs.front()->SetActive(true);
    }
    TeddyBegin = true;
    // Zero is the signal for a new pair, so the counter starts just above it. With steps of 0.02
    // s, 75 of them take 0.01 to 1.51, past 1.5; the counter drops to 0 and the next step brings
    // the pair.
    TeddyVisibleFrame = 0.01f;
    CallLater("SpotLightVisible", kSpotLightDelay, [this] { SpotLightVisible(); });
    SetEnabled(true);
}

void Event_TeddyShowBegin::OnPhysicsStep() {
    if (TeddyBegin && TeddySuCnt < TeddySu) {
        if (TeddyVisibleFrame == 0) {
            TeddyBDuplicate();
            TeddyPDuplicate();
            // With TeddySu at 3, the third added pair ends the adding and arms the distance check
            // below, which can run in this same step.
            if (++TeddySuCnt >= TeddySu) {
                TeddyBegin = false;
                TeddyShowed = true;
            }
        }
        TeddyVisibleFrame += Clock::Delta();
        if (TeddyVisibleFrame > kPairInterval) TeddyVisibleFrame = 0;
    }
    if (!TeddyShowed) return;
    const Ref<SystemManager>& hub = SystemManager::Instance;
    const Ref<SceneObject> first = TeddyBs.empty() ? Ref<SceneObject>{} : TeddyBs.front();
    // The limit is a square: 700 is about 26.5 squared. It is measured from where the first
    // right-hand bear is now, so that bear has to exist for the show to end.
    if (!hub || !first || hub->GetDistancePlayer(first->transform.Position()) <= kClearSquaredDistance) return;
    ClearTeddys();
    TeddyShowed = false;
    isShowBegin = false;
    // Walking out through the doors has given the light back already; asked again, the exit would dim the town
    // after dark to the hall's light. Only the spotlight is left to put out then.
    if (hub->LightChanged) {
        if (const Ref<Event_TeddyShowExitLightReset>& exit = Event_TeddyShowExitLightReset::Instance)
            exit->LightReset();
    } else {
        SpotLightUnVisible();
    }
    TeddySuCnt = 0;
}

// Numbered before it joins the list: with the opening bear there, the added ones get 1, 2 and 3.
// Each must be in TeddyBs by its first frame, or TeddyWalkOn does not find it and leaves it
// standing.
void Event_TeddyShowBegin::TeddyBDuplicate() {
    if (!TeddyB) return;
    SceneObject& bear = Copy(*TeddyB, BeginPointR);
    if (const Ref<AnimationPlayer> animator = bear.Get<AnimationPlayer>()) animator->SetEnabled(true);
    bear.SetActive(true);
    if (const Ref<CharacterStatus> status = bear.Get<CharacterStatus>()) status->Name += std::to_string(TeddyBs.size());
    if (const Ref<Health> health = bear.Get<Health>()) m_EnemyHealth.push_back(health);
    TeddyBs.push_back(bear);
}

// Runs after TeddyBDuplicate has added its bear, so the left-hand bears get 2, 3 and 4.
void Event_TeddyShowBegin::TeddyPDuplicate() {
    if (!TeddyP) return;
    SceneObject& bear = Copy(*TeddyP, BeginPointL);
    if (const Ref<AnimationPlayer> animator = bear.Get<AnimationPlayer>()) animator->SetEnabled(true);
    bear.SetActive(true);
    // Numbered by the right-hand bears on stage, its partner among them.
    if (const Ref<CharacterStatus> status = bear.Get<CharacterStatus>()) status->Name += std::to_string(TeddyBs.size());
    if (const Ref<Health> health = bear.Get<Health>()) m_EnemyHealth.push_back(health);
    TeddyPs.push_back(bear);
}

void Event_TeddyShowBegin::ClearTeddys() {
    const Ref<SystemManager>& hub = SystemManager::Instance;
    for (std::vector<Ref<SceneObject>>* bears : {&TeddyBs, &TeddyPs})
        for (const Ref<SceneObject>& bear : *bears) {
            if (!bear) continue;
            if (hub) hub->BattleCntAdd(bear, false);
            bear->SetActive(false);
            Destroy(bear);
        }
    TeddyBs.clear();
    TeddyPs.clear();
    m_EnemyHealth.clear();
}

void Event_TeddyShowBegin::CheckGameClear() {
    // An empty list would pass the loop below with nobody beaten, so it is turned away first.
    if (Clear || m_EnemyHealth.empty()) return;
    // A health that no longer exists counts as beaten; a single bear still above 0 withholds the
    // trophy.
    for (const Ref<Health>& health : m_EnemyHealth)
        if (health && health->CurrentHealth() > 0) return;
    if (const Ref<TrophyManager> trophies = TrophyManager::Instance())
        trophies->MissionClear(Trophy::ID::Event_TeddyShowClear);
    Clear = true;
}

void Event_TeddyShowBegin::SpotLightVisible() {
    if (const Ref<SystemManager>& hub = SystemManager::Instance; hub && hub->SpotLightShow)
        hub->SpotLightShow->SetActive(true);
}

void Event_TeddyShowBegin::SpotLightUnVisible() {
    if (const Ref<SystemManager>& hub = SystemManager::Instance; hub && hub->SpotLightShow)
        hub->SpotLightShow->SetActive(false);
}

void Event_TeddyShowExitLightReset::OnWake() {
    Instance = *this;
}

void Event_TeddyShowExitLightReset::OnDestroy() {
    if (Instance.Get() == this) Instance = {};
}

void Event_TeddyShowExitLightReset::OnTriggerEnter(const Collider& other) {
    // The body alone: its sphere would pass a moment later and undo what the body did.
    if (other.IsTrigger() || other.Object().tag != "Player") return;
    LightReset();
}

// Works as a switch: after it has dimmed the hall the flag is set, so the next call restores the
// light. It must therefore be called once per passage. With the flag down and skyboxID 0 it does
// nothing.
void Event_TeddyShowExitLightReset::LightReset() {
    const Ref<SystemManager>& hub = SystemManager::Instance;
    if (!hub) return;
    if (hub->LightChanged) {
        hub->LightReset(kLightSpeed);
        if (hub->SpotLightShow) hub->SpotLightShow->SetActive(false);
        hub->Play_BGM_Yuenchi();
    } else if (hub->skyboxID != 0) {
        hub->LightUpDown(kHallLight, kLightSpeed);
        hub->LightChanged = true;
    }
}

void Event_TeddyDieNotice::OnWake() {
    Listen(Object(), CharacterEvents::kOnDeathDetails, *this, [this](Vec3, Vec3, Ref<SceneObject>) { OnDeath(); });
}

// CheckGameClear reads the healths afresh, so this bear's must already be at 0 when the event is
// raised.
void Event_TeddyDieNotice::OnDeath() {
    if (const Ref<Event_TeddyShowBegin>& show = Event_TeddyShowBegin::Instance) show->CheckGameClear();
}

void TeddyWalkOn::OnFirstFrame() {
    const Ref<Event_TeddyShowBegin>& show = Event_TeddyShowBegin::Instance;
    const Ref<CharacterMover> mover = Object().Get<CharacterMover>();
    if (!show || !mover || marks.empty()) return;
    // The place within its own wing: the third right-hand and the third left-hand bear both get 2.
    int index = -1;
    for (const std::vector<Ref<SceneObject>>* wing : {&show->TeddyBs, &show->TeddyPs})
        for (std::size_t i = 0; i < wing->size(); ++i)
            if ((*wing)[i].Get() == &Object()) index = static_cast<int>(i);
    if (index < 0) return;
    // The dance waits until it is there: a bear dancing holds still.
    const Ref<GenericAnimation> dance = TestTeddyDanceGenericStart::DanceOf(Object());
    if (dance && dance->IsActive()) mover->TryStopAbility(*dance, true);
    // With four bears in a wing and three marks, index 3 gives 3 % 3 = 0, the first mark again.
    const Vec3 mark = marks[static_cast<std::size_t>(index) % marks.size()];
    // ClearTeddys may destroy the bear while it is still walking, so the callback tests this
    // reference before using the object.
    const Ref<TeddyWalkOn> self = *this;
    mover->WalkTo(mark, FromEuler(0, facingYaw, 0), walkSpeed, [self] {
        if (!self) return;
        SceneObject& bear = self->Object();
        const Ref<Health> health = bear.Get<Health>();
        const Ref<CharacterMover> body = bear.Get<CharacterMover>();
        const Ref<GenericAnimation> steps = TestTeddyDanceGenericStart::DanceOf(bear);
        // A bear beaten on the way does not dance, and one already dancing is not started again.
        if (health && health->CurrentHealth() > 0 && body && steps && !steps->IsActive()) body->TryStartAbility(*steps);
    });
}

void TestTeddyDanceGenericStart::OnShown() {
    const Ref<SceneObject> bear = Object().Parent();
    if (!bear) return;
    const Ref<Health> health = bear->Get<Health>();
    if (!health || health->CurrentHealth() <= 0) return;
    const Ref<AnimationPlayer> animator = bear->Get<AnimationPlayer>();
    // Must come before the runaway check: a fleeing bear returns there without dancing but still
    // needs its animator.
    if (animator) animator->SetEnabled(true);
    const Ref<CharacterAI> brain = bear->Get<CharacterAI>();
    if (brain && brain->isMoveMode == CharacterAI::MoveMode::Runaway) return;
    const Ref<CharacterMover> mover = bear->Get<CharacterMover>();
    const Ref<GenericAnimation> dance = DanceOf(*bear);
    // One still walking out to its mark starts once it is there.
    if (mover && dance && !dance->IsActive() && !mover->IsWalkingToPoint()) mover->TryStartAbility(*dance);
}

// Stops the animator alone. The dance ability is left as it was, which is why OnShown asks
// IsActive before starting it.
void TestTeddyDanceGenericStart::OnHidden() {
    const Ref<SceneObject> bear = Object().Parent();
    if (!bear) return;
    if (const Ref<AnimationPlayer> animator = bear->Get<AnimationPlayer>()) animator->SetEnabled(false);
}

}  // namespace kiramo
