#include "world/lessons/taiiku_run_trophy_trigger.h"

#include <initializer_list>
#include <string_view>

#include "core/hub/system_manager.h"
#include "core/trophies/trophy_manager.h"
#include "platform/character/abilities/ride.h"
#include "platform/character/character_mover.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene_object.h"
#include "vehicles/cars/drive_vehicle.h"
#include "vehicles/jet_pack/fly.h"
#include "vehicles/segway/segway_ride.h"

namespace kiramo {

namespace {
/// What the body's name must hold for each lesson's trophy, any one of them.
struct Outfit {
    Trophy::ID trophy;
    std::initializer_list<std::string_view> marks;
};
const Outfit kOutfits[] = {
    {Trophy::ID::Jugyou_Taiiku_Marathon, {"Jaji", "Gym"}},
    {Trophy::ID::Jugyou_Taiiku_Ballet, {"Hakutyo"}},
    {Trophy::ID::Jugyou_Taiiku_Swim, {"Swim", "swim"}},
};
}  // namespace

void TaiikuRunTrophyTrigger::OnTriggerEnter(const Collider& other) {
    if (other.IsTrigger() || other.Object().tag != "Player") return;
    // The collider may be on a part of the body: the body is the object that carries the mover.
    const Ref<CharacterMover> mover = other.Object().GetInParents<CharacterMover>();
    const SceneObject& body = mover ? mover->Object() : other.Object();
    if (mover && (mover->IsAbilityActive<Fly>() || mover->IsAbilityActive<SegwayRide>() ||
                  mover->IsAbilityActive<Ride>() || mover->IsAbilityActive<DriveVehicle>()))
        return;
    if (const Ref<SystemManager> hub = SystemManager::Instance; hub && hub->DriveModeNow) return;
    for (const Outfit& outfit : kOutfits) {
        if (outfit.trophy != m_trophy) continue;
        for (const std::string_view mark : outfit.marks)
            if (body.name.find(mark) != std::string::npos) {
                if (const Ref<TrophyManager> trophies = TrophyManager::Instance()) trophies->MissionClear(m_trophy);
                return;
            }
    }
}

}  // namespace kiramo
