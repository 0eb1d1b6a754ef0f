#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "content/people/rig.h"
#include "platform/animation/animation_set.h"

namespace kiramo::People {

// Where the clips put a standard body on what bears it, in metres above the body's origin; a smaller body's clips
// put it lower, by its Skeleton::Size.
/// "Sit_Movement": the origin is on the floor under the seat, and the thighs rest on a seat this high.
inline constexpr float kSeatTop = 0.44f;
/// Riding: the rider straddles a back this high, about 0.4 m across...
inline constexpr float kSaddleTop = 0.67f;
/// ...and holds the reins, or a grip across it, in both hands this far above the saddle's top and this far ahead.
inline constexpr float kSaddleGripAbove = 0.19f, kSaddleGripAhead = 0.34f;
/// "bed_01" and the get-ups start lying on their origin, with the hips this high.
inline constexpr float kLyingHips = 0.1f;

/// The walk's pace in the standard body's metres a second, at which a moving body plays the walk alone.
inline constexpr float kWalkSpeed = 1.4f;

/// The people's clips, read from the key-pose files under assets/Motion once in each run. Made for the standard
/// body, they fit every build (see Clip). Throws for a name that no file holds.
ClipPtr Motion(std::string_view name);
/// The names of all of them.
std::vector<std::string> MotionNames();

/// How a body stands still. Most let their arms hang at their sides, just clear of the hips; a tutu stands out from
/// the hips further than any arm hangs, so its wearer holds hers rounded and a little forward over its edge, as a
/// dancer waits to begin.
enum class Stance : std::uint8_t { ArmsDown, ArmsOverATutu };

/// How big a body is for what it rides. Clips grow and shrink with the body, but what it rides does not: a small
/// body, the child or the cat butler, spreads its knees wider round the same horse's back than the others do, as far
/// as its shorter thighs need to go round it.
enum class RiderSize : std::uint8_t { Standard, Small };
/// The size by which a body of the build rides.
RiderSize RiderSizeOf(Build build);
/// The clips in which a rider of the size sits still and rides at a gallop.
std::array<std::string_view, 2> RidingClips(RiderSize size);

/// The one set that every human build of a size plays: every parameter and state that the character controller names
/// (see platform/character/motion_states.h), on the layers it expects them on.
///
/// The gaits are blended by the speed along the facing: still at 0, walking at 1.4, jogging at 3 and running at
/// 5.5 m/s, and a planted foot keeps pace with the ground at each of those. Slower than 0.56 m/s the walk mixes with
/// standing, and from there to 1.4 m/s it is the walk played more slowly, which keeps pace too. The player itself
/// brings a body back to its movement once a landing, a get-up, a pick-up, a kick or a singeing is over; it clears a
/// punch, a throw, a reload and a flinch when they end, and goes from the jump to the fall once the body sinks, and
/// from the fall to the landing on touching ground.
///
/// The stance says how the body stands still and turns on the spot, and the size how it sits astride; the rest is the
/// same for all.
AnimationSetPtr HumanMotions(Stance stance = Stance::ArmsDown, RiderSize size = RiderSize::Standard);

}  // namespace kiramo::People
