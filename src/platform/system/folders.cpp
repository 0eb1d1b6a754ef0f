/*
 * Works out where files live. The data folder is set anew for each run through UseDataFolder and
 * is empty until then, while the program's folder is asked of SDL once and kept for the whole
 * process.
 */
#include "platform/system/folders.h"

#include <SDL.h>

#include "platform/system/per_run.h"

namespace kiramo {

namespace {
PerRun<std::filesystem::path> dataFolder;

// Takes over a string that SDL allocated and frees it; null becomes an empty path.
std::filesystem::path TakePath(char* text) {
    std::filesystem::path path = text ? text : "";
    SDL_free(text);
    return path;
}

const std::filesystem::path& ProgramFolder() {
    static const std::filesystem::path folder = TakePath(SDL_GetBasePath());
    return folder;
}
}  // namespace

const std::filesystem::path& DataFolder() {
    return *dataFolder;
}

void UseDataFolder(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    *dataFolder = folder;
}

std::filesystem::path UserDataFolder() {
    // SDL ends this path with a separator, and parent_path takes off just that, not the "kiramo"
    // folder.
    return TakePath(SDL_GetPrefPath("", "kiramo")).parent_path();
}

std::filesystem::path AssetFolder() {
    return ProgramFolder() / "assets";
}

std::filesystem::path BakedFolder() {
    return ProgramFolder() / "baked";
}

}  // namespace kiramo
