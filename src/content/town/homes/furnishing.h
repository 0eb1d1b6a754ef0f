#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/town/homes/home_shell.h"

namespace kiramo {
class SceneObject;
}

namespace kiramo::Homes {

/// Where the living room's sofa, television and shelf stand; the rest of the room is the household's own.
struct LivingRoom {
    Spot sofa;
    int sofaSeats = 3;
    std::uint64_t sofaColour = 0;
    Spot television;
    Spot shelf;
};
/// The living room's sofa, television and shelf under `furniture`. Spots: "Living room/Sofa/Seat 1" and on, "Living
/// room/Television/Use", "Living room/Shelf/Item", and the short "Sofa" and "Television".
void FurnishLivingRoom(SceneObject& furniture, Spots& spots, const LivingRoom& room);

/// A spot in a room, `across` and `in` metres from its left front corner in the home's terms, facing one of its
/// walls.
Spot FacingWall(const HomeShell& home, const std::string& room, float across, float in, const std::string& wall);

/// The furniture of a home's kitchen and bathroom, under `furniture`. Spots: "Kitchen/Kitchen/Use 1",
/// "Kitchen/Fridge/Use", "Kitchen/Table/Seat 1" and on, "Bathroom/Bath"; and the short "Table" and "Kitchen".
void FurnishDownstairs(const HomeShell& home, SceneObject& furniture, Spots& spots, int diningChairs);

/// A bedroom with `beds` single beds made up in `quilt`, heads to its back wall under a picture, a study desk, a
/// wardrobe, a plant, and a rug with a low table and cushions in its middle; a child's room has a school bag and a
/// toy box too. Hands back each bed's spot; the room's own are "<room>/Bed 1" and on, "<room>/Desk",
/// "<room>/Wardrobe" and "<room>/Low table/Seat 1" and on.
std::vector<Spot> FurnishBedroom(const HomeShell& home, const std::string& room, SceneObject& furniture, Spots& spots,
                                 int beds, const Color& quilt, std::uint64_t seed, bool child = true);

/// A spot moved `forward` metres the way it faces and `right` to its right.
Spot Moved(Spot spot, float forward, float right = 0);

/// Leaves a home's furniture out of the picture beyond the distance at which its open door still shows a room, and
/// while the camera is not on or just before the home's `lot`: its windows show the sky, not the rooms.
void KeepFurnitureNear(SceneObject& furniture, const Rect& lot);

/// A low wall or hedge round a home's lot, leaving out the stretches of its front between `gaps` (along x).
void AddLotBoundary(Building::Site& site, const Rect& lot, bool frontNorth, const std::vector<Vec2>& gaps, bool hedge);

/// A paved strip on the ground from one point to another, `width` across: a path or a drive.
void AddPaving(Building::Site& site, const Vec2& from, const Vec2& to, float width, const Color& color);

}  // namespace kiramo::Homes
