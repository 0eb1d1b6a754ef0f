#pragma once

#include <filesystem>

namespace kiramo {

/// Where this run keeps saves, preferences, screenshots and its log. Empty while no engine runs.
const std::filesystem::path& DataFolder();
/// Makes the folder if it can. One that cannot be made or written shows later, as saves that fail.
void UseDataFolder(const std::filesystem::path& folder);
/// The player's own: "kiramo" under $XDG_DATA_HOME, or under ~/.local/share.
std::filesystem::path UserDataFolder();

/// The tables a person edits: "assets" beside the program.
std::filesystem::path AssetFolder();
/// What the build works out ahead of play, such as walk meshes: "baked" beside the program.
std::filesystem::path BakedFolder();

}  // namespace kiramo
