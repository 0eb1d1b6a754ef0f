#pragma once

#include <vector>

#include "platform/math/math.h"

/// Sound's share of the engine. Until an output is opened, sources keep their time in silence.
namespace kiramo::AudioLoop {

/// Without a sound device, this leaves a line in the log and the game plays on.
void OpenDevice();
void Update();

/// For tests: mixes into memory instead, to be read with Record.
void OpenRecorder();
/// The next `seconds` of what the left and the right speaker would play.
std::vector<Vec2> Record(float seconds);

}  // namespace kiramo::AudioLoop
