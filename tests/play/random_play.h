#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace kiramo {

class Playthrough;

/// Play at random from many places and hours of the town, watched for what a player must never meet: a fault, a
/// fall out of the world, or a screen with neither a way to move nor a way out of the panel that covers it.
namespace RandomPlay {

/// Where and when a run begins.
struct Start {
    std::string_view name;  ///< A warp point of the menu, "Beach", or "Car" for the driver's seat of a parked car.
    int hour = 0;
    int minute = 0;
};

/// Twenty starts, one for each of the seeds 1 to 20; seed n begins at entry (n - 1) modulo their count.
std::span<const Start> Starts();
const Start& StartFor(std::uint64_t seed);
/// "Schl2F at 10:40".
std::string Describe(const Start& start);

/// What a run has to show for itself.
struct Outcome {
    int frames = 0;
    int returnsToTown = 0;   ///< How often play found itself away from the town and came back by the title.
    float lowestY = 1e9f;    ///< The lowest the player stood.
    int framesInACar = 0;    ///< With the driving controls on screen.
    int framesOnAPanel = 0;  ///< With a panel up and no move stick.
};

/// Into the town by a new game, to the start that `seed` chooses, then touches, sticks, drags and keys from `seed`
/// for `seconds` of frames, with every frame watched. Throws PlayError naming the seed, its start and what went
/// wrong.
Outcome Play(Playthrough& play, std::uint64_t seed, float seconds);

/// The look that Play takes after every frame, for Playthrough::Watch: it counts into `outcome`, which must outlive it,
/// and throws PlayError when the player is out of the world, has been falling for long, or has had no way on for a
/// while.
std::function<void()> Watchman(Outcome& outcome);

/// Whether the player can go on from what the screen shows now: in the town a move stick, the wheel or a pedal that a
/// finger reaches, or a button that leaves the panel on top; on the other screens, any control that a finger
/// reaches.
bool CanGoOn();

/// The lowest that anyone can stand: the sea's bed.
float LowestGround();

}  // namespace RandomPlay

}  // namespace kiramo
