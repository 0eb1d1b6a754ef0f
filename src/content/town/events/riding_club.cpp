/*
 * Gives the town's riding club its manager, with the path of its horse and a list of transforms
 * standing where the school's paddock spots are.
 */
#include "world/events/riding_club.h"

#include <string>

#include <fmt/format.h>

#include "content/kits/spots.h"
#include "content/town/events/events.h"
#include "content/town/town.h"
#include "platform/scene/scene_object.h"

namespace kiramo::TownParts {

void BuildRidingClub(SceneObject& town, const Spots& spots) {
    SceneObject& object = town.AddChild("RidingClubManager");
    RidingClubManager& club = object.Add<RidingClubManager>();
    club.HorseFilePath = std::string(kHorsePath);
    // The limit is the new component's own MaxHorse; names count from 1, so Point_Horse[0] stands
    // at "Horse 1".
    for (int i = 0; i < club.MaxHorse; ++i) {
        const Spot& spot = spots.At(fmt::format("School grounds/Paddock/Horse {}", i + 1));
        club.Point_Horse.push_back(
            object.AddChild(fmt::format("Point_Horse {}", i + 1), spot.position, FromEuler(0, spot.yaw, 0)).transform);
    }
}

}  // namespace kiramo::TownParts
