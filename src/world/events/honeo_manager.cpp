/*
 * Runs the night school as a cycle of show and hide, driven by the clock check. The show is a
 * routine: it opens the door, wakes the statues, then copies the scene skeleton from the pool onto
 * one seat after another, and only at its end arms the still figures and turns the clear poll on.
 * The health lists it fills feed that poll, and the hide reads them once more to respawn the
 * scene's own three before it empties them. Showed ties the two halves together: it keeps a second
 * show from starting and lets the hide run once the clock has started over.
 */
#include "world/events/honeo_manager.h"

#include <ranges>

#include "characters/character_status.h"
#include "characters/controller/character_respawner.h"
#include "characters/controller/seats.h"
#include "characters/controller/sit.h"
#include "characters/is_rendered.h"
#include "conversation/chat_event.h"
#include "core/hub/system_manager.h"
#include "core/trophies/trophy_manager.h"
#include "npc/character_ai/character_ai.h"
#include "npc/character_ai_sub_trigger.h"
#include "platform/animation/animation_player.h"
#include "platform/character/character_mover.h"
#include "platform/character/health.h"
#include "platform/navigation/path_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/pool.h"
#include "platform/scene/scene_object.h"
#include "world/doors/door_open.h"
#include "world/events/event_convention.h"

namespace kiramo {

namespace {
// A null object gives a null part, so callers need not ask first whether the scene has the object.
template <class T>
Ref<T> Part(const Ref<SceneObject>& object) {
    return object ? object->Get<T>() : Ref<T>{};
}

template <class T>
void Switch(const Ref<SceneObject>& object, bool on) {
    if (const Ref<T> part = Part<T>(object)) part->SetEnabled(on);
}

/// The body's visibility switch, on its mesh below it.
Ref<IsRendered> VisibilitySwitch(const Ref<SceneObject>& character) {
    if (!character) return {};
    if (const Ref<CharacterStatus> status = character->Get<CharacterStatus>(); status && status->m_IsRendered)
        return status->m_IsRendered;
    // Searches inactive children as well, so a switch on a mesh that is off is still found.
    return character->GetInChildren<IsRendered>(Search::IncludeInactive);
}

void SwitchVisibility(const Ref<SceneObject>& character, bool on) {
    if (const Ref<IsRendered> visibility = VisibilitySwitch(character)) visibility->SetEnabled(on);
}

void ShowRoot(const Ref<SceneObject>& character) {
    if (const Ref<CharacterAI> brain = Part<CharacterAI>(character); brain && brain->Root) brain->Root->SetActive(true);
}

void SetActive(const Ref<SceneObject>& object, bool on) {
    if (object) object->SetActive(on);
}

void LeaveBattle(const Ref<SceneObject>& character) {
    if (character && SystemManager::Instance) SystemManager::Instance->BattleCntAdd(character, false);
}

/// Each night a figure notices the player afresh: its sensing rings, which stay off once they have heard of her, and
/// which a copy from the pool brings back as it was left, are on again.
void RingsOn(const Ref<SceneObject>& character) {
    if (!character) return;
    for (const Ref<CharacterAI_SubTrigger>& ring :
         character->GetAllInChildren<CharacterAI_SubTrigger>(Search::IncludeInactive))
        ring->Object().SetActive(true);
}

/// A statue wakes: its brain, speech and capsule on, its health tracked.
void WakeStatue(const Ref<SceneObject>& statue, std::vector<Ref<Health>>& tracked) {
    // The object itself is not activated here. A plaster statue that the hide has put away gets
    // its parts switched on while inactive, ready for the moment its figure is touched.
    if (!statue) return;
    RingsOn(statue);
    Switch<CharacterAI>(statue, true);
    Switch<ChatEvent>(statue, true);
    Switch<Collider>(statue, true);
    SwitchVisibility(statue, true);
    if (const Ref<Health> health = statue->Get<Health>()) tracked.push_back(health);
}

bool OnSlot(int slot) {
    return std::ranges::find(HoneoManager::kPollSlots, slot) != std::end(HoneoManager::kPollSlots);
}
}  // namespace

void EnemyReplaceTrigger::Reset() {
    ON = false;
    if (ReplaceEnemy) {
        ReplaceEnemy->SetActive(false);
        ReplaceEnemy->transform.SetPosition(GetTransform().Position());
        ReplaceEnemy->transform.SetLocalRotation(GetTransform().LocalRotation());
    }
    Object().SetActive(true);
}

void EnemyReplaceTrigger::OnTriggerEnter(const Collider& other) {
    if (!ON || other.Object().tag != "Player") return;
    Object().SetActive(false);
    if (ReplaceEnemy) ReplaceEnemy->SetActive(true);
}

void HoneoManager::OnWake() {
    Instance = *this;
}

void HoneoManager::OnFirstFrame() {
    // No health is tracked and no copy exists yet, so this respawns nothing and only sets homes,
    // poses, door and figures.
    CharacterHide();
    SetEnabled(false);
}

void HoneoManager::OnDestroy() {
    // If another manager has taken the place since, it keeps it.
    if (Instance.Get() == this) Instance = {};
}

void HoneoManager::CharacterBeginCheck() {
    const Ref<SystemManager>& hub = SystemManager::Instance;
    if (!hub) return;
    const float time = hub->GameTime;
    if (EventConvention::InWindow(time, static_cast<float>(BeginTime), static_cast<float>(EndTime))) {
        // The notice does not depend on where the player is. It is held back once both trophies
        // are earned, and a missing trophy manager counts as not earned.
        if (!Showed && !EventNoticeShowed && !(HoneoClear && ZouClear)) {
            const Ref<TrophyManager> trophies = TrophyManager::Instance();
            const bool earned = trophies && trophies->MissionCheck(Trophy::ID::Event_Gaikotu) &&
                                trophies->MissionCheck(Trophy::ID::Event_Zou);
            if (!earned) {
                EventConvention::PostNotice(std::string(kNotice), BeginTime, EndTime);
                EventNoticeShowed = true;
            }
        }
        // While the enemy setting is off the routine ends before it sets Showed, so each check in
        // the window tries again and the school wakes once the setting allows it.
        if (hub->m_CharaPlace == SystemManager::PlaceID::SchoolIn && !Showed) CharacterShow();
    }
    // The first test catches a clock that has started over: at 300 with Showed set, the night is
    // past. At 43200 with Showed false, neither test holds and nothing is touched.
    if ((Showed && time < static_cast<float>(BeginTime)) || time > static_cast<float>(EndTime)) CharacterHide();
}

void HoneoManager::CharacterShow() {
    StartRoutine("CharacterShow", ShowRoutine());
}

Routine HoneoManager::ShowRoutine() {
    if (!EventConvention::EnemiesAllowed()) co_return;
    // Set before the first wait, so that checks made while the seats fill do not start the routine
    // anew.
    Showed = true;
    SetActive(DoorSyodouFuusa, false);
    Switch<Collider>(BronzeDoor, true);
    if (!HoneoObj) co_return;

    // The template itself is active while it is being copied, so its still figure goes away until
    // the copies are done.
    SetActive(HoneoFreezeObj, false);
    HoneoObj->SetActive(false);
    HoneoObj->SetActive(true);
    Switch<ChatEvent>(HoneoObj, true);
    Switch<Collider>(HoneoObj, true);
    RingsOn(HoneoObj);
    // Must be the first entry: the hide respawns entry 0 at HoneoPoint. It also counts for the
    // trophy, so the skeleton behind the figure has to be downed along with the copies.
    if (const Ref<Health> health = HoneoObj->Get<Health>()) m_EnemyHealth.push_back(health);

    // Plaster before bronze: the hide pairs these entries with the statues' homes by index.
    WakeStatue(TyoukokuObj, m_ZouHealth);
    WakeStatue(BronzeObj, m_ZouHealth);
    if (const Ref<IsRendered> visibility = VisibilitySwitch(BronzeObj)) visibility->AnimatorStop = true;

    ShowRoot(HoneoObj);
    for (const Ref<Transform>& point : ObjPoint) {
        // The template is tested again for each seat, since it may go during the wait at the end
        // of the loop.
        if (!point || !HoneoObj) continue;
        // The copies take the template's state: it must be seen and moving as it is copied.
        HoneoObj->SetActive(true);
        ShowRoot(HoneoObj);
        if (const Ref<CharacterAI> brain = HoneoObj->Get<CharacterAI>()) brain->CharaView(true);
        Switch<AnimationPlayer>(HoneoObj, true);

        const Ref<SceneObject> parent = ParentTrm ? Ref<SceneObject>(ParentTrm->Object()) : Ref<SceneObject>{};
        SceneObject& copy = Pool::Take(*HoneoObj, point->Position(), {}, parent);
        const Ref<SceneObject> copyRef = copy;
        ShowRoot(copyRef);
        RingsOn(copyRef);
        SwitchVisibility(copyRef, true);
        const Ref<Health> health = copy.Get<Health>();
        // A copy that fell on an earlier night comes back from the pool as it was left: it gets up again first.
        if (health && health->CurrentHealth() <= 0)
            if (const Ref<CharacterRespawner> respawner = copy.Get<CharacterRespawner>())
                respawner->SpawnLocal(point->Position(), {});
        // Done for every copy, not just one that got up again, because the pool may bring back a
        // brain in last night's state. The template's brain is still off here, so the copy's has
        // to be switched on by itself.
        if (const Ref<CharacterAI> brain = copy.Get<CharacterAI>()) {
            brain->ResetAI();
            brain->SetEnabled(true);
        }
        // The health goes to the clear poll and the object to the hide, which returns it to the
        // pool. A copy without health is returned but does not count.
        if (health) m_EnemyHealth.push_back(health);
        HoneoS.push_back(copyRef);
        if (const Ref<CharacterAI> brain = copy.Get<CharacterAI>()) brain->StopMove(true);
        const Ref<Sit> sit = copy.Get<Sit>();
        const Ref<SitObject> seat = point->Object().Get<SitObject>();
        // The seat is handed over before the ability starts, which needs to know where to sit. A
        // point without a SitObject leaves its copy standing there.
        if (sit && seat) {
            sit->SetSitObject(*seat);
            if (const Ref<CharacterMover> mover = copy.Get<CharacterMover>()) mover->TryStartAbility(*sit);
        }
        co_await Seconds(kSeatWait);
    }

    // Its brain goes on only now that no more copies are needed, so the skeleton is ready to act
    // when its figure is touched.
    if (HoneoObj) {
        SwitchVisibility(HoneoObj, true);
        Switch<CharacterAI>(HoneoObj, true);
    }
    SetActive(HoneoFreezeObj, true);
    // Armed only after the last seat: a touch during the seating would bring out a character that
    // the lines below put away again.
    for (const Ref<SceneObject>& figure : {HoneoFreezeObj, TyoukokuFreezeObj})
        if (const Ref<EnemyReplaceTrigger> trigger = Part<EnemyReplaceTrigger>(figure)) trigger->ON = true;
    SetActive(HoneoObj, false);
    SetActive(TyoukokuObj, false);
    // The lists are filled, so the poll can run. If both flags are set from an earlier night, it
    // switches itself off at its next slot.
    SetEnabled(true);
}

void HoneoManager::OnFrame() {
    if (!OnSlot(*SystemManager::FrameCnt)) return;
    const Ref<TrophyManager> trophies = TrophyManager::Instance();
    // Between nights the lists are empty, and AllDown is false for an empty list, so nothing is
    // granted then. The flag is set even without a trophy manager.
    if (!HoneoClear && EventConvention::AllDown(m_EnemyHealth)) {
        if (trophies) trophies->MissionClear(Trophy::ID::Event_Gaikotu);
        HoneoClear = true;
    }
    if (!ZouClear && EventConvention::AllDown(m_ZouHealth)) {
        if (trophies) trophies->MissionClear(Trophy::ID::Event_Zou);
        ZouClear = true;
    }
    // The hide does not suffer from this, as it is called from CharacterBeginCheck and not from
    // here.
    if (HoneoClear && ZouClear) SetEnabled(false);
}

void HoneoManager::SendHome(SceneObject& character, const Transform& home, std::string_view pose) {
    // The agent is moved along with the transform so that both agree on the place; the rotation
    // comes from SetPose alone.
    if (const Ref<PathAgent> agent = character.Get<PathAgent>()) agent->Warp(home.Position());
    character.transform.SetPose(home.Position(), home.Rotation());
    if (const Ref<CharacterMover> mover = character.Get<CharacterMover>())
        mover->TryStartGenericAnime(std::string(pose), std::string(pose), false, false, false);
    // Frozen on all axes, so that nothing pushes the body out of its pose.
    if (const Ref<PhysicsBody> body = character.Get<PhysicsBody>()) body->SetFrozen(Freeze::All);
}

void HoneoManager::CharacterHide() {
    Switch<Collider>(BronzeDoor, false);
    SetActive(DoorSyodouFuusa, true);

    for (const Ref<SceneObject>& character : {HoneoObj, TyoukokuObj, BronzeObj}) {
        Switch<CharacterAI>(character, false);
        LeaveBattle(character);
    }

    // Back to life at home: the scene skeleton, which the tracked skeletons begin with, and the two statues. The
    // copies are not: they go back to the pool below.
    const auto respawn = [](const Ref<Health>& health, const Ref<Transform>& home) {
        if (!health || !home) return;
        if (const Ref<CharacterRespawner> respawner = health->Object().Get<CharacterRespawner>())
            respawner->SpawnLocal(home->Position(), home->Rotation());
    };
    // These respawns read the lists, so they have to run before the lists are cleared below.
    if (!m_EnemyHealth.empty()) respawn(m_EnemyHealth[0], HoneoPoint);
    const Ref<Transform> statueHomes[] = {TyoukokuPoint, BronzePoint};
    for (std::size_t i = 0; i < m_ZouHealth.size() && i < std::size(statueHomes); ++i)
        respawn(m_ZouHealth[i], statueHomes[i]);

    if (HoneoObj && HoneoPoint) SendHome(*HoneoObj, *HoneoPoint, kHoneoPose);
    if (TyoukokuObj && TyoukokuPoint) SendHome(*TyoukokuObj, *TyoukokuPoint, kTyoukokuPose);
    if (BronzeObj && BronzePoint) {
        SendHome(*BronzeObj, *BronzePoint, kBronzePose);
        BronzeObj->transform.SetPose(BronzePoint->Position(), BronzePoint->Rotation());
        if (const Ref<CharacterAI> brain = BronzeObj->Get<CharacterAI>()) {
            brain->ResetAI();
            brain->NavMeshOFF();
            // The action is chosen before the mode changes to Action, so that the mode begins with
            // the pose.
            brain->isActionMode = CharacterAI::ActionMode::BronzePose1;
            brain->ChangeMoveMode(CharacterAI::MoveMode::Action);
        }
        // Unlike the other two, the bronze statue has no still figure and its object stays active:
        // only its brain, collider and visibility switch go off.
        Switch<Collider>(BronzeObj, false);
        if (const Ref<IsRendered> visibility = VisibilitySwitch(BronzeObj)) {
            visibility->SetEnabled(false);
            visibility->AnimatorStop = false;
        }
    }

    for (const Ref<SceneObject>& copy : HoneoS) {
        if (!copy) continue;
        LeaveBattle(copy);
        copy->SetActive(false);
        Pool::Return(*copy);
    }

    SetActive(HoneoObj, false);
    SetActive(TyoukokuObj, false);
    // After SendHome, so the figure's own place has the last word on where its character stands.
    for (const Ref<SceneObject>& figure : {HoneoFreezeObj, TyoukokuFreezeObj})
        if (const Ref<EnemyReplaceTrigger> trigger = Part<EnemyReplaceTrigger>(figure)) trigger->Reset();

    // The show only appends, so anything left here would be counted again the next night.
    HoneoS.clear();
    m_EnemyHealth.clear();
    m_ZouHealth.clear();
    if (const Ref<DoorOpen> door = Part<DoorOpen>(BronzeDoor)) door->DoorCloseInstant();
    // Opens the way for the next show. The notice and clear flags stay as they are.
    Showed = false;
}

}  // namespace kiramo
