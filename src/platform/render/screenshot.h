#pragma once

#include <filesystem>
#include <vector>

namespace kiramo::Screenshot {

/// Has the screen written as a PNG at the end of this frame, under this name in the data folder. No file appears if it
/// cannot be written, or in a run that draws nothing.
void Request(const std::filesystem::path& fileName);

/// For the engine: the files asked for since the last call.
std::vector<std::filesystem::path> TakeRequests();

}  // namespace kiramo::Screenshot
