#pragma once

#include <cstdint>

#include "content/props/prop.h"

/// The furniture of a home. Every one uses the indoor material.
namespace kiramo::Props {

/// A single bed, 1 by 2 m, its head against a wall at z = 0 and its foot toward +z. One sleeper: "Bed" is on the
/// mattress, facing from the feet toward the pillow.
Prop AddBed(SceneObject& parent, const Spot& at);
/// The same bed made up with a quilt of another colour.
Prop AddBed(SceneObject& parent, const Spot& at, const Color& quilt);
/// A dining table of 1.2 by 0.8 m, and `chairs` chairs (1 to 4) round it, two to a long side. "Seat 1" and on are
/// on the chairs, facing the table; "Item 1" and on are the places laid before them. Throws std::invalid_argument
/// for another number of chairs.
Prop AddDiningTable(SceneObject& parent, const Spot& at, int chairs);
/// A wooden dining chair. "Seat" faces forward.
Prop AddDiningChair(SceneObject& parent, const Spot& at);
/// A low table for the tatami room, with a floor cushion on each side. "Seat 1" to "Seat 4" are on the cushions,
/// facing the table, and "Item" is on it.
Prop AddLowTable(SceneObject& parent, const Spot& at);
/// A sofa of `seats` places (1 to 4), against a wall at z = 0, in one of the soft colours picked by `variant`.
/// "Seat 1" and on face forward.
Prop AddSofa(SceneObject& parent, const Spot& at, int seats, std::uint64_t variant = 0);
/// A television on its low cabinet, against a wall. "Use" is where one stands to switch it on.
Prop AddTelevision(SceneObject& parent, const Spot& at);
/// A run of kitchen units 2.4 m long against a wall, with a sink, a hob and wall cupboards. "Use 1" stands at the
/// hob, "Use 2" at the sink.
Prop AddKitchen(SceneObject& parent, const Spot& at);
/// A tall fridge against a wall. "Use" is before its door.
Prop AddFridge(SceneObject& parent, const Spot& at);
/// A two-door wardrobe against a wall. "Use" is before its doors.
Prop AddWardrobe(SceneObject& parent, const Spot& at);
/// A child's study desk with a lamp and a shelf, against a wall, and its swivel chair before it. "Seat" is on the
/// chair, facing the desk; "Item" is on the desk.
Prop AddStudyDesk(SceneObject& parent, const Spot& at);
/// A small bath, 1.2 m long, tiled round, against a wall.
Prop AddBath(SceneObject& parent, const Spot& at);
/// A low open shelf with a few ornaments, against a wall. "Item" is on its top.
Prop AddShelf(SceneObject& parent, const Spot& at);
/// A rug `size` metres across (x) and deep (z), its middle on the spot: a soft field with a border, in one of the
/// colourings picked by `variant`. One walks over it.
Prop AddRug(SceneObject& parent, const Spot& at, const Vec2& size, std::uint64_t variant = 0);
/// A standing screen of `panels` paper panels in wooden frames, 0.6 m wide and 1.7 m high each, folded in a zigzag,
/// that runs along +x from its spot.
Prop AddFoldingScreen(SceneObject& parent, const Spot& at, int panels);
/// A framed picture hung on a wall at z = 0, facing +z, its bottom 1.2 m up: a landscape of sky, hills and a sun or
/// a moon, its colours picked by `seed`.
Prop AddWallPicture(SceneObject& parent, const Spot& at, std::uint64_t seed = 0);
/// A house plant in a pot, its leaves varied by `seed`.
Prop AddHousePlant(SceneObject& parent, const Spot& at, std::uint64_t seed = 0);
/// A standing lamp: a weighted foot, a pole and a glowing paper shade 1.5 m up. It gives no light of its own:
/// "Bulb" is in the shade, where the caller hangs one.
Prop AddFloorLamp(SceneObject& parent, const Spot& at);
/// A kettle and two mugs on a little tray, resting on whatever is under the spot.
Prop AddTeaThings(SceneObject& parent, const Spot& at);

/// A kotatsu: a low table over a quilt that falls to the floor on every side, with a floor cushion on each side, in
/// one of the colourings picked by `variant`. "Seat 1" to "Seat 4" are on the cushions, facing it; "Item" is on it.
Prop AddKotatsu(SceneObject& parent, const Spot& at, std::uint64_t variant = 0);
/// A beanbag of one of the bright colours picked by `variant`. "Seat" faces forward.
Prop AddBeanbag(SceneObject& parent, const Spot& at, std::uint64_t variant = 0);
/// A painted wooden toy box against a wall, its lid open on a heap of toys that `seed` picks.
Prop AddToyBox(SceneObject& parent, const Spot& at, std::uint64_t seed = 0);
/// A play mat on the floor with building blocks on it: a tower, a wall and a few strewn about, as `seed` sets them.
Prop AddBuildingBlocks(SceneObject& parent, const Spot& at, std::uint64_t seed = 0);
/// An acoustic guitar on its stand, leaning back toward a wall at z = 0.
Prop AddGuitar(SceneObject& parent, const Spot& at);
/// A child's school satchel standing on the floor, its flap toward +z, in a colour that `variant` picks.
Prop AddSchoolBag(SceneObject& parent, const Spot& at, std::uint64_t variant = 0);
/// A bicycle helmet, resting on whatever is under the spot.
Prop AddBicycleHelmet(SceneObject& parent, const Spot& at);
/// A stand of three stepped shelves against a wall, a potted plant on each, varied by `seed`.
Prop AddPlantStand(SceneObject& parent, const Spot& at, std::uint64_t seed = 0);
/// A few framed family photographs standing on whatever is under the spot, facing +z.
Prop AddPhotoFrames(SceneObject& parent, const Spot& at, std::uint64_t seed = 0);
/// A cork board on a wall at z = 0, its bottom 1.0 m up, pinned full of children's drawings that `seed` picks.
Prop AddDrawingsBoard(SceneObject& parent, const Spot& at, std::uint64_t seed = 0);
/// A chore chart on a wall at z = 0: a grid of names and days with coloured stickers.
Prop AddChoreChart(SceneObject& parent, const Spot& at, std::uint64_t seed = 0);
/// A low rack against a wall with pairs of shoes on it and before it, in sizes from small to grown.
Prop AddShoeRack(SceneObject& parent, const Spot& at, std::uint64_t seed = 0);

}  // namespace kiramo::Props
