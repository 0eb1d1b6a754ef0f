// The actions that move the day on: going home for the night, changing clothes, fetching the next part of the day,
// the riding club's horse and the trophies granted by a task.
#include "characters/character_base_manager/character_base_manager.h"
#include "characters/character_status.h"
#include "characters/controller/sit.h"
#include "characters/is_rendered.h"
#include "characters/student_manager/student_manager.h"
#include "core/hub/system_manager.h"
#include "core/trophies/trophy.h"
#include "core/trophies/trophy_manager.h"
#include "npc/character_ai/character_ai.h"
#include "npc/character_ai_time.h"
#include "platform/character/abilities/ride.h"
#include "platform/character/character_mover.h"
#include "platform/character/rideable_object.h"
#include "platform/scene/scene_object.h"
#include "world/events/riding_club.h"

namespace kiramo {

void CharacterAI::ChangeBackAndSendUniformHome() {
    const Ref<CharacterBaseManager> outfits = CharacterBaseManager::Instance;
    isClothChanged = !(outfits && outfits->ChangeCloth(Object(), CharacterBaseManager::Cloth::SeihukuB, RestoreCloth));
    if (const Ref<CharacterAI> restored = RestoreCloth ? RestoreCloth->Get<CharacterAI>() : Ref<CharacterAI>{}) {
        restored->isActionMode = ActionMode::SleepDiss;
        restored->isClothChanged = false;
    }
    isActionMode = ActionMode::None;
}

void CharacterAI::SleepDiss() {
    WillDestroyObjReset();
    if (isClothChanged && RestoreCloth) {
        ChangeBackAndSendUniformHome();
    } else {
        KabanToru();
        isSleepDiss = true;
        isActionMode = ActionMode::None;
        CheckComplite();
        if (StudentManager::Instance) StudentManager::Instance->AddWakeUpObj(Ref<CharacterAI>(*this));
    }
    Object().SetActive(false);
}

namespace {
/// The outfit that each change of clothes puts on.
CharacterBaseManager::Cloth OutfitOf(CharacterAI::ActionMode change) {
    using ActionMode = CharacterAI::ActionMode;
    using Cloth = CharacterBaseManager::Cloth;
    switch (change) {
        case ActionMode::ChangeSwim: return Cloth::Swim;
        case ActionMode::ChangeSoccer: return Cloth::Soccer;
        case ActionMode::ChangeBasket: return Cloth::Baske;
        case ActionMode::ChangeTennis: return Cloth::Tennis;
        case ActionMode::ChangeBaseBall: return Cloth::BaseBall;
        case ActionMode::ChangeBallet: return Cloth::Ballet;
        case ActionMode::ChangeRikujo: return Cloth::Rikujo;
        default: return Cloth::Gym;
    }
}
}  // namespace

void CharacterAI::ChangeClothes(bool Reset) {
    const ActionMode change = isActionMode;
    // The body to come back to.
    if (!RestoreCloth) RestoreCloth = Ref<SceneObject>(Object());
    Once(Reset);
    CheckComplite();
    // The brain goes over to the new body with the step just completed.
    const Ref<CharacterBaseManager> outfits = CharacterBaseManager::Instance;
    isClothChanged = outfits && outfits->ChangeCloth(Object(), OutfitOf(change), {});
}

void CharacterAI::FetchSchedule(bool afterSchool) {
    isActionMode = ActionMode::None;
    const CharacterStatus::Club club = m_CharacterStatus ? m_CharacterStatus->JoinedClub : CharacterStatus::Club::None;
    // Without a club the day goes on as it is.
    if (afterSchool && club == CharacterStatus::Club::None) {
        CheckComplite();
        return;
    }
    const Ref<StudentManager> roster = StudentManager::Instance;
    if (!roster || !m_CharacterStatus || !m_CharacterAI_Time) return;
    CharacterAI_Time& time = *m_CharacterAI_Time;
    time.SetNextMove(afterSchool ? roster->GetAI_Club(club) : roster->GetAI_School(m_CharacterStatus->ID));
    time.NowState = -1;
    isPatroled = -1;
    PatrolEnd = false;
    MoveComplite = false;
    time.Next(false);
}

Ref<RideableObject> CharacterAI::SearchFreeHorse() const {
    if (*SystemManager::FrameCnt != kHorseSearchSlot) return {};
    const Ref<RidingClubManager> club = RidingClubManager::Instance;
    return club ? club->SearchHorse() : Ref<RideableObject>{};
}

void CharacterAI::SearchHorse() {
    const Ref<Ride> ride = m_RigidbodyCC ? m_RigidbodyCC->Ability<Ride>() : Ref<Ride>{};
    if (!ride) return;
    const Ref<RideableObject> horse = SearchFreeHorse();
    if (!horse) return;
    ride->SetRideableObject(*horse);
    PatrolEnd = false;
    MoveComplite = false;
    isPatroled = -1;
    isActionMode = ActionMode::None;
    nextMoveMode = MoveMode::Goto;
    Patrol = true;
    // A route of its own to the horse: the running route is the timetable's, shared with everyone who runs it, and
    // must not keep a horse in it for the next day.
    PatrolPoint = Record<std::vector<Ref<Transform>>>(std::vector<Ref<Transform>>{horse->GetTransform()});
    CheckComplite();
}

void CharacterAI::RideHorse() {
    const Ref<Ride> ride = m_RigidbodyCC ? m_RigidbodyCC->Ability<Ride>() : Ref<Ride>{};
    if (!ride) return;
    if (!ride->rideableEventObject || ride->rideableEventObject->isRiding) {
        const Ref<RideableObject> horse = SearchFreeHorse();
        if (!horse) return;
        ride->SetRideableObject(*horse);
    }
    CharaView(true);
    ride->SetEnabled(true);
    m_RigidbodyCC->TryStartAbility(*ride);
    isActionMode = ActionMode::None;
    CheckComplite();
}

void CharacterAI::CheckTrophy(bool Reset) {
    const Ref<SystemManager> hub = SystemManager::Instance;
    const Ref<Sit> playerSit = hub && hub->m_Character ? hub->m_Character->Get<Sit>() : Ref<Sit>{};
    const bool seen =
        m_CharacterStatus && m_CharacterStatus->m_IsRendered && m_CharacterStatus->m_IsRendered->_isRendered;
    if (playerSit && playerSit->IsActive() && seen) {
        // A title that names no trophy grants none.
        for (int id = 1; id <= Trophy::kCount; ++id)
            if (Trophy::NameOf(static_cast<Trophy::ID>(id)) == AItitle) {
                if (const Ref<TrophyManager> trophies = TrophyManager::Instance())
                    trophies->MissionClear(static_cast<Trophy::ID>(id));
                break;
            }
    }
    Once(Reset);
    CheckComplite();
}

}  // namespace kiramo
