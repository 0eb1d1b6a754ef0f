#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/town/homes/home_shell.h"

namespace kiramo {
class SceneObject;
}

namespace kiramo::Homes {

/// The furniture of a home's living room (with a rug, and a picture over the plant in its corner), kitchen and
/// bathroom, under `furniture`. Spots, under the rooms' names: "Living room/Sofa/Seat 1" and on, "Living
/// room/Television/Use", "Kitchen/Kitchen/Use 1", "Kitchen/Fridge/Use", "Kitchen/Table/Seat 1" and on, "Bathroom/Bath";
/// and the short "Sofa", "Table", "Kitchen" and "Television".
void FurnishDownstairs(const HomeShell& home, SceneObject& furniture, Spots& spots, int diningChairs,
                       std::uint64_t seed);

/// A bedroom with `beds` single beds made up in `quilt`, heads to its back wall under a picture, a rug, a study desk
/// and a wardrobe. Hands back each bed's spot; the room's own are "<room>/Bed 1" and on, "<room>/Desk" and
/// "<room>/Wardrobe".
std::vector<Spot> FurnishBedroom(const HomeShell& home, const std::string& room, SceneObject& furniture, Spots& spots,
                                 int beds, const Color& quilt, std::uint64_t seed);

/// Leaves a home's furniture out of the picture beyond the distance at which its windows still show a room.
void KeepFurnitureNear(SceneObject& furniture);

/// A low wall or hedge round a home's lot, leaving out the stretches of its front between `gaps` (along x).
void AddLotBoundary(Building::Site& site, const Rect& lot, bool frontNorth, const std::vector<Vec2>& gaps, bool hedge);

/// A paved strip on the ground from one point to another, `width` across: a path or a drive.
void AddPaving(Building::Site& site, const Vec2& from, const Vec2& to, float width, const Color& color);

}  // namespace kiramo::Homes
