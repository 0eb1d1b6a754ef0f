/*
 * Brings horses out and takes them in as CheckHours sees the club's hours begin and end.
 * ShowRoutine fills HorseS one horse at a time, SearchHorse offers the first free one, and
 * CharacterHide empties the list of horses without a rider. Showed stays true until the list is
 * empty, which makes later checks after closing repeat the hide.
 */
#include "world/events/riding_club.h"

#include <algorithm>

#include "platform/character/abilities/ride.h"
#include "platform/character/character_mover.h"
#include "platform/character/rideable_object.h"
#include "platform/scene/find.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"

namespace kiramo {

namespace {
// A missing horse, or one without a rideable part, counts as not ridden and so can be taken in.
bool Ridden(const Ref<SceneObject>& horse) {
    const Ref<RideableObject> rideable = horse ? horse->Get<RideableObject>() : Ref<RideableObject>{};
    return rideable && rideable->isRiding;
}
}  // namespace

void RidingClubManager::OnWake() {
    Instance = *this;
}

void RidingClubManager::OnDestroy() {
    if (Instance.Get() == this) Instance = nullptr;
}

void RidingClubManager::CharacterShow() {
    StartRoutine("CharacterShow", ShowRoutine());
}

Routine RidingClubManager::ShowRoutine() {
    Showed = true;
    Horse = Templates::Find(HorseFilePath);
    for (int i = 0; i < MaxHorse; ++i) {
        const std::size_t at = static_cast<std::size_t>(i);
        // A horse without a point is skipped but its turn is still waited out: with two points,
        // two horses come and the third pass only waits.
        if (Horse && at < Point_Horse.size() && Point_Horse[at]) {
            SceneObject& horse = Clone(*Horse, Point_Horse[at]->Object());
            HorseS.push_back(horse);
            horse.SetActive(true);
        }
        co_await Seconds(kHorseWait);
    }
}

void RidingClubManager::CharacterHide() {
    // A close during the first seconds would otherwise be followed by more horses.
    StopRoutines("CharacterShow");
    std::erase_if(HorseS, [](const Ref<SceneObject>& horse) {
        if (!horse) return true;
        if (Ridden(horse)) return false;
        horse->SetActive(false);
        Destroy(horse);
        return true;
    });
    // With one of three horses still ridden, one entry is left and the template and Showed are
    // kept for the next try.
    if (HorseS.empty()) {
        Showed = false;
        Horse = {};
    }
}

Ref<RideableObject> RidingClubManager::SearchHorse() const {
    // The horse is not reserved: it stays on offer until its isRiding is set.
    for (const Ref<SceneObject>& horse : HorseS) {
        if (!horse) continue;
        if (const Ref<RideableObject> rideable = horse->Get<RideableObject>(); rideable && !rideable->isRiding)
            return rideable;
    }
    return {};
}

void RidingClubManager::CheckHours(float time) {
    if (ClubHours(time)) {
        if (!Showed) CharacterShow();
    } else if (Showed) {
        // Riders have to get off first, because CharacterHide leaves ridden horses where they are.
        ClubGetsOff();
        CharacterHide();
    }
}

void RidingClubManager::ClubGetsOff() const {
    for (const Ref<Ride>& ride : FindAll<Ride>()) {
        if (!ride->IsActive() || ride->Object().tag == "Player") continue;
        const Ref<RideableObject> mount = ride->Ridden();
        // Mounts are matched by object identity against HorseS, so riders of other animals are
        // left alone.
        const bool ours = mount && std::ranges::any_of(HorseS, [&](const Ref<SceneObject>& horse) {
                              return horse.Get() == &mount->Object();
                          });
        if (!ours) continue;
        if (const Ref<CharacterMover> mover = ride->Object().Get<CharacterMover>()) mover->TryStopAbility(*ride);
    }
}

}  // namespace kiramo
