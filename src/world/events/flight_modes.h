#pragma once

#include <vector>

#include "platform/scene/ref.h"

namespace kiramo {

class RandomSource;
class Transform;

/// The flight pattern that the moth and the UFO share: at each decision a mode is drawn at random, and a body at rest
/// takes off before it flies, and one in flight lands before it rests.
namespace FlightModes {

enum class MoveMode : int { Stop = 0, TakeOff = 1, Fly = 2, Landing = 3, Die = 4, None = 5 };

/// The mode that a decision taken in `current` draws: None for no change. Taking off and landing are not
/// interrupted; from rest a draw of Fly or Landing changes nothing; in flight a draw of Stop becomes Landing.
MoveMode Decide(MoveMode current, RandomSource& random);

/// Whether a body in this mode is on its way to its target.
constexpr bool Flying(MoveMode mode) {
    return mode == MoveMode::TakeOff || mode == MoveMode::Fly || mode == MoveMode::Landing;
}

/// A point drawn from `points`, or none when there is none to draw.
Ref<Transform> PickPoint(const std::vector<Ref<Transform>>& points, RandomSource& random);

}  // namespace FlightModes

}  // namespace kiramo
