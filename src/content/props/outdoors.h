#pragma once

#include <cstdint>
#include <string_view>

#include "content/props/prop.h"

/// The small things of streets, the park, the shrine, the chapel, the beach and the harbour, on the outdoor
/// material.
namespace kiramo::Props {

/// A park bench of wooden slats on iron ends, 1.6 m long. "Seat 1" to "Seat 3" face forward.
Prop AddParkBench(SceneObject& parent, const Spot& at);
/// A slide: a ladder up the south end to a platform 1.4 m high, and the chute down toward +z. "Use" is at the foot
/// of the ladder, "Seat" at the top of the chute, facing down it.
Prop AddSlide(SceneObject& parent, const Spot& at);
/// The seesaw's measures: the rod's height, half the board's length, its thickness, and how high an end that has
/// come down rests, on its tyre.
inline constexpr float kSeesawPivot = 0.5f, kSeesawHalfLength = 1.6f, kSeesawThickness = 0.06f, kSeesawLowEnd = 0.14f;
/// The board's object's name, which tells the sit ability that it is a seesaw's.
inline constexpr std::string_view kSeesawBoard = "sisoita";
/// Degrees between the board at rest, one end down, and level.
float SeesawRestTilt();
/// A seesaw along z. Its board is a child object named `kSeesawBoard` on the rod, turned so that its forward runs
/// along the rod (the seesaw's x) and its length along its x, the seesaw's +z end at its -x; at rest it lies with
/// that end down. On the board, "Place 1" (the +z end) and "Place 2" are where a rider sits, each facing the middle;
/// "End 1" and "End 2" are on the ground beside the ends.
Prop AddSeesaw(SceneObject& parent, const Spot& at);
/// A climbing frame of painted bars, a cube of three by three bays with a deck on top. "Top" is on the deck.
Prop AddClimbingFrame(SceneObject& parent, const Spot& at);
/// A spotted ladybird on a big spring, for the littlest. "Seat" is on its back, facing its head (+z).
Prop AddSpringRider(SceneObject& parent, const Spot& at);
/// A frame with two swings. "Seat 1" and "Seat 2" face +z.
Prop AddSwings(SceneObject& parent, const Spot& at);
/// A sandpit 2.5 m square in a wooden kerb, with a bucket and spade. "Seat" is on the kerb's south side.
Prop AddSandpit(SceneObject& parent, const Spot& at);
/// A park litter bin.
Prop AddRubbishBin(SceneObject& parent, const Spot& at);
/// A short post that keeps cars off the pavement.
Prop AddBollard(SceneObject& parent, const Spot& at);
/// A round red post box. "Use" is before its slot.
Prop AddPostBox(SceneObject& parent, const Spot& at);
/// A little roofed notice board, glass-fronted like a telephone box's door, with posters. "Use" is before it.
Prop AddNoticeBoard(SceneObject& parent, const Spot& at);
/// A red shrine gate, 4 m wide between its posts, across the path along z.
Prop AddToriiGate(SceneObject& parent, const Spot& at);
/// The shrine's wooden offering box on its step, its top barred. "Use" is before it, facing it.
Prop AddOfferingBox(SceneObject& parent, const Spot& at);
/// A stone lantern whose fire box glows at night.
Prop AddStoneLantern(SceneObject& parent, const Spot& at);
/// A white cross on a stone base, for the chapel's gable or its garden.
Prop AddChapelCross(SceneObject& parent, const Spot& at);
/// The frame of a bell under a small roof on two posts, for the chapel's garden: "Bell" is where the bell hangs, at the
/// top of its body, and "Use" is where one rings it from.
Prop AddChapelBell(SceneObject& parent, const Spot& at);
/// A striped beach parasol, its pole in the sand, in colours picked by `variant`.
Prop AddBeachParasol(SceneObject& parent, const Spot& at, std::uint64_t variant = 0);
/// A lifeguard's high chair, looking out to sea along +z. "Seat" is on top; "Use" at the foot of its ladder.
Prop AddLifeguardChair(SceneObject& parent, const Spot& at);
/// A small harbour boat with a cabin, bow toward +z. It floats: its spot is on the water, its keel `kBoatDraught`
/// under it. "Seat" is at the wheel in the cabin, "Use" on its deck by the stern.
Prop AddBoat(SceneObject& parent, const Spot& at);
inline constexpr float kBoatDraught = 0.35f;
/// A red and white buoy, floating on its spot with `kBuoyDraught` of it under the water.
Prop AddBuoy(SceneObject& parent, const Spot& at);
inline constexpr float kBuoyDraught = 0.3f;
/// A wooden crate, 0.6 m on a side. Crates stack: "Item" is on its top.
Prop AddCrate(SceneObject& parent, const Spot& at);
/// A small car left parked, its tyres on the ground and its nose toward +z: one of a few colours by `variant`.
/// Scenery only; the cars that drive are the vehicles'.
Prop AddParkedCar(SceneObject& parent, const Spot& at, std::uint64_t variant = 0);
/// A blue oil drum. "Item" is on its top.
Prop AddBarrel(SceneObject& parent, const Spot& at);
/// A red and white life ring hung on a post by the water, against a little board. "Use" is before it.
Prop AddLifebuoyStand(SceneObject& parent, const Spot& at);
/// A heap of green fishing net, 1.8 m long, with orange floats caught in it.
Prop AddNetPile(SceneObject& parent, const Spot& at);
/// A coil of mooring rope lying flat, 0.6 m across, low enough to step over.
Prop AddRopeCoil(SceneObject& parent, const Spot& at);
/// A blue fish box of ice with the day's catch on it, 0.6 m long. "Item" is on the ice.
Prop AddFishBox(SceneObject& parent, const Spot& at);

}  // namespace kiramo::Props
