#include <string_view>

#include "characters/controller/sit.h"
#include "core/hub/system_manager.h"
#include "core/trophies/trophy_manager.h"
#include "platform/character/character_mover.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

namespace {
/// A box on the ground, its bounds strict.
struct Area {
    float xMin, xMax, zMin, zMax;
    Trophy::ID trophy;

    bool Holds(const Vec3& at) const { return at.x > xMin && at.x < xMax && at.z > zMin && at.z < zMax; }
};
/// Where the fairground's rides stand: the coffee cups, the big wheel, the swan boats, the free fall, the bears.
constexpr Area kRideAreas[] = {
    {-120, -102, -161, -145, Trophy::ID::Yuenchi_CoffeeCup},
    {-148, -137, -152, -85, Trophy::ID::Yuenchi_Kanransya},
    {-227, -179, -141, -85, Trophy::ID::Yuenchi_SwanBoat},
    {-240, -108, -191, -179, Trophy::ID::Yuenchi_FreeFall},
};
constexpr Area kTeddyArea{-120, -87, -88, -46, Trophy::ID::Yuenchi_Teddy};

/// The joke seats, by their exact names.
struct NamedSeat {
    std::string_view name;
    Trophy::ID trophy;
};
constexpr NamedSeat kJokeSeats[] = {
    {"GoumonDenkiIsu", Trophy::ID::GoumonDenkiIsu},
    {"GoumonHarituke", Trophy::ID::GoumonHarituke},
    {"GoumonKousoku", Trophy::ID::GoumonKousoku},
    {"GoumonSankakuMokuba", Trophy::ID::GoumonSankakuMokuba},
};

/// The seat the controlled character's sit ability holds, if any.
Ref<SitObject> HeldSeat(const SystemManager& hub) {
    if (!hub.m_Character) return {};
    const Ref<Sit> sit = hub.m_Character->Get<Sit>();
    return sit ? sit->m_SitObject : Ref<SitObject>{};
}
}  // namespace

void TrophyManager::SitAreaCheckAll(Ref<SitObject> obj) {
    const Ref<SystemManager> hub = SystemManager::Instance;
    if (!hub) return;
    if (!obj && !hub->isCharacterSitting) return;
    const Vec3 at = hub->cPos;
    for (const Area& area : kRideAreas)
        if (area.Holds(at)) MissionClear(area.trophy);
    if (const Ref<SitObject> held = HeldSeat(*hub); held && held->Object().name.find("coaster") != std::string::npos)
        MissionClear(Trophy::ID::Yuenchi_JetCoaster);
    if (kTeddyArea.Holds(at)) MissionClear(kTeddyArea.trophy);
    if (!obj) return;
    for (const NamedSeat& seat : kJokeSeats)
        if (obj->Object().name == seat.name) MissionClear(seat.trophy);
}

}  // namespace kiramo
