#include "world/events/riding_club.h"

#include <fmt/format.h>

#include "content/creatures/horse.h"
#include "content/kits/spots.h"
#include "content/town/events/events.h"
#include "content/town/town.h"
#include "platform/scene/scene_object.h"

namespace kiramo::TownParts {

namespace {
/// Each horse's coat and the white of its hind socks: a chestnut, a bay, a grey and a palomino.
struct Coat {
    const char* name;
    Color coat, socks;
};
constexpr Coat kCoats[] = {{"Horse Kuri", Color::Hex(0xC9814E), Color::Hex(0xFBF6EE)},
                           {"Horse Kage", Color::Hex(0x8A5A3C), Color::Hex(0x3A2A22)},
                           {"Horse Ashige", Color::Hex(0xD8D6D2), Color::Hex(0xF4F2EE)},
                           {"Horse Kinka", Color::Hex(0xE6C27A), Color::Hex(0xFBF6EE)}};
}  // namespace

void BuildRidingClub(SceneObject& town, const Spots& spots) {
    SceneObject& object = town.AddChild("RidingClubManager");
    RidingClubManager& club = object.Add<RidingClubManager>();
    for (int i = 0; i < 4; ++i) {
        const Spot& spot = spots.At(fmt::format("School grounds/Paddock/Horse {}", i + 1));
        SceneObject& horse = Creatures::BuildHorse(kCoats[i].name, kCoats[i].coat, kCoats[i].socks);
        horse.transform.SetPose(spot.position, FromEuler(0, spot.yaw, 0));
        horse.SetParent(object);
        club.HorseS.push_back(horse);
    }
}

}  // namespace kiramo::TownParts
