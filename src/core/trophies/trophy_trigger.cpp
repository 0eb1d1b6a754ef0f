/*
 * Earns a lesson's trophy when the player's body enters the trigger. Checks shared by both lessons
 * come first: the collider, the managers, then riding and driving. After them m_trophy picks the
 * marathon or the ballet, and any other value does nothing. Clothes are recognised by parts of the
 * body object's name.
 */
#include "core/trophies/trophy_trigger.h"

#include <string_view>

#include "core/hub/system_manager.h"
#include "core/trophies/trophy_manager.h"
#include "platform/character/abilities/generic_animation.h"
#include "platform/character/abilities/ride.h"
#include "platform/character/character_mover.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene_object.h"
#include "vehicles/jet_pack/fly.h"
#include "vehicles/segway/segway_ride.h"

namespace kiramo {

namespace {
// A case-sensitive match anywhere in the name.
bool NameHas(const SceneObject& body, std::string_view part) {
    return body.name.find(part) != std::string::npos;
}
}  // namespace

void TrophyTrigger::OnTriggerEnter(const Collider& other) {
    if (other.IsTrigger() || other.Object().tag != "Player") return;
    const Ref<SystemManager> hub = SystemManager::Instance;
    const Ref<TrophyManager> trophies = TrophyManager::Instance();
    if (!hub || !trophies) return;
    // The collider may be on a part of the body: the body is the object that carries the mover.
    const Ref<CharacterMover> mover = other.Object().GetInParents<CharacterMover>();
    // Without a mover the collider's own object serves as the body, and the checks of active
    // abilities are passed over.
    const SceneObject& body = mover ? mover->Object() : other.Object();
    const bool riding = mover && (mover->IsAbilityActive<Ride>() || mover->IsAbilityActive<SegwayRide>());
    if (riding || hub->DriveModeNow) return;

    if (m_trophy == Trophy::ID::Jugyou_Taiiku_Marathon) {
        // The marathon is run, not flown.
        if (mover && mover->IsAbilityActive<Fly>()) return;
        // 08:30 is 8.5 * 3600 = 30600 s, and that very second counts. Either of the two name parts
        // is enough.
        if (hub->GameTime >= kMarathonFrom && (NameHas(body, "Jaji") || NameHas(body, "Gym")))
            trophies->MissionClear(m_trophy);
    } else if (m_trophy == Trophy::ID::Jugyou_Taiiku_Ballet) {
        if (!NameHas(body, "Hakutyo")) return;
        // Any generic animation that is running is stopped, and this entry earns nothing; the
        // trophy needs an entry without one.
        if (mover && mover->IsAbilityActive<GenericAnimation>()) {
            mover->TryStopGenericAnime();
            return;
        }
        // Entering again once it is earned is harmless, as MissionClear passes over it, and the
        // spin still starts.
        trophies->MissionClear(m_trophy);
        if (mover) mover->TryStartGenericAnime("DanceRotate", "DanceRotate", false, true, false);
    }
}

}  // namespace kiramo
