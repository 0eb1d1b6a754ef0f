#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "play/playthrough.h"

namespace kiramo {

/// Carries out a script, one command to a line, and writes what `state` prints to `output`. docs/playing.md lists
/// the commands. Throws PlayError, naming the line, at the first that cannot be done.
void RunScript(Playthrough& play, std::istream& script, std::ostream& output);

/// The whole of a play tool: takes `[--no-draw] [--seed N] [--size WxH] SCRIPT` and returns the exit code.
int RunPlayTool(const std::vector<std::string>& arguments, void (*registerContent)());

}  // namespace kiramo
