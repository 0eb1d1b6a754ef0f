#pragma once

#include <string_view>

#include "content/props/prop.h"

/// The school's furniture and sports things. Those of a room use the indoor material, those of the grounds, the
/// pool and the bicycle shed the outdoor one.
namespace kiramo::Props {

/// A pupil's desk, 0.65 by 0.45 m and 0.70 m high, with a shelf under its top. "Item" is on its top, where a book or
/// a lunch box lies; "Chair" is where its chair stands, behind it, facing the same way.
Prop AddPupilDesk(SceneObject& parent, const Spot& at);
/// "Seat" is on the middle of its seat, facing forward.
Prop AddPupilChair(SceneObject& parent, const Spot& at);
/// The teacher's lectern. "Use" is behind it, facing over it toward the class; "Item" is on its sloping top.
Prop AddLectern(SceneObject& parent, const Spot& at);
/// A board 3.6 m wide that hangs on a wall, with its chalk tray and today's lesson written on it, a few short
/// lines. It hangs `kBlackboardFoot` above its spot. "Use" is in front of its middle, facing it.
Prop AddBlackboard(SceneObject& parent, const Spot& at,
                   std::string_view lesson = "Maths: fractions\n1/2 + 1/4 = 3/4\nHomework: page 32");
inline constexpr float kBlackboardFoot = 0.8f;
/// A rack of open pigeonholes for outdoor shoes, `columns` wide (1 to 12) and five high, 0.3 m to a column.
/// "Use 1" and on stand before each column. Throws std::invalid_argument for another number.
Prop AddShoeLockers(SceneObject& parent, const Spot& at, int columns);
/// A row of tall steel lockers with doors, `columns` wide (1 to 12), 0.4 m to a column, with spots as above.
Prop AddLockers(SceneObject& parent, const Spot& at, int columns);
/// A wooden case of books, 1 m wide, against a wall. "Use" stands before it.
Prop AddBookshelf(SceneObject& parent, const Spot& at);
/// A table 1.8 by 0.9 m. "Chair 1" to "Chair 4": two along each long side, facing it; "Item 1" to "Item 4" on the
/// top before each.
Prop AddLibraryTable(SceneObject& parent, const Spot& at);
/// A science bench with a black top and a sink at its east end. "Use 1" and "Use 2" stand at its front.
Prop AddLabBench(SceneObject& parent, const Spot& at);
/// A desk with a monitor and keyboard. "Chair" is before the screen; "Item" beside the keyboard.
Prop AddComputerDesk(SceneObject& parent, const Spot& at);
/// A painting easel with a canvas on it, which faces its painter at "Use", on its +z side.
Prop AddEasel(SceneObject& parent, const Spot& at);
/// An upright piano against a wall, with its bench. "Seat" is on the bench, facing the keys.
Prop AddPiano(SceneObject& parent, const Spot& at);
/// A folding music stand. "Use" is where its reader stands, on its +z side, facing it.
Prop AddMusicStand(SceneObject& parent, const Spot& at);
/// A home economics bench with a two-ring hob and a sink. "Use 1" stands at the hob, "Use 2" at the sink.
Prop AddCookingBench(SceneObject& parent, const Spot& at);
/// The nurse's bed, with a curtain on a rail along its west side and its head. "Bed" is on the mattress, facing
/// from the feet toward the pillow.
Prop AddNurseBed(SceneObject& parent, const Spot& at);
/// A steel teacher's desk with drawers, papers and a mug. "Chair" is behind it; "Item" on it.
Prop AddStaffDesk(SceneObject& parent, const Spot& at);
/// The gym's vaulting box of six tiers with its leather top. "Use" is at its run-up end.
Prop AddVaultingBox(SceneObject& parent, const Spot& at);
/// A blue landing mat, 2 by 1.2 m. "Bed" lies on it.
Prop AddGymMat(SceneObject& parent, const Spot& at);
/// A standing hoop: a weighted base, a post and a board whose ring is 3.05 m up, over +z. "Use" is the free-throw
/// line before it.
Prop AddBasketballHoop(SceneObject& parent, const Spot& at);
/// A football goal, 7.3 m wide and 2.4 m high, its mouth toward +z, netted behind.
Prop AddFootballGoal(SceneObject& parent, const Spot& at);
/// A tall backstop of netting behind home plate, which is at "Use", 3 m in front of it.
Prop AddBaseballBackstop(SceneObject& parent, const Spot& at);
/// A volleyball net, 9.5 m across x, its top at 2.43 m.
Prop AddVolleyballNet(SceneObject& parent, const Spot& at);
/// A lane rope of floats `length` metres long (up to 100), along +z from its spot. It floats: its spot is on the
/// water's surface, and it lies half under it; swimmers pass through it. Throws std::invalid_argument for another
/// length.
Prop AddLaneRope(SceneObject& parent, const Spot& at, float length);
inline constexpr float kLaneRopeRadius = 0.06f;
/// A swimmer's starting block on the pool's edge, over the water at +z. "Use" is on its top.
Prop AddStartingBlock(SceneObject& parent, const Spot& at);
/// A town bicycle with a basket, along +z.
Prop AddBicycle(SceneObject& parent, const Spot& at);
/// A row of `places` hoops along x (1 to 20), 0.6 m apart. "Bicycle 1" and on are where a bicycle stands.
Prop AddBicycleRack(SceneObject& parent, const Spot& at, int places);
/// An 8 m pole on a plinth, flying the school's flag.
Prop AddFlagPole(SceneObject& parent, const Spot& at);

}  // namespace kiramo::Props
