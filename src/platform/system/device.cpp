/*
 * Describes the machine and turns locale codes into language names. Detect starts from the
 * struct's defaults and replaces what the system can answer. Device gives one changeable record
 * per run, which keeps the defaults until a caller assigns to it.
 */
#include "platform/system/device.h"

#include <fstream>
#include <map>

#include <SDL.h>

#include "platform/system/per_run.h"

namespace kiramo {

DeviceInfo DeviceInfo::Detect() {
    DeviceInfo info;
    // Null leaves the default language. SDL lists the preferred locale first, and the whole list
    // is one allocation, freed in one go.
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        if (locales->language)
            info.language = LanguageName(locales->language, locales->country ? locales->country : "");
        SDL_free(locales);
    }
    // When the file is missing, getline fails and the default model stays.
    if (std::string model; std::getline(std::ifstream("/sys/devices/virtual/dmi/id/product_name"), model))
        info.model = model;
    info.memoryMegabytes = SDL_GetSystemRAM();
    return info;
}

DeviceInfo& Device() {
    return Service<DeviceInfo>();
}

std::string LanguageName(std::string_view language, std::string_view country) {
    // Only for Chinese does the country matter: an empty one gives "ChineseSimplified".
    if (language == "zh")
        return country == "TW" || country == "HK" || country == "MO" ? "ChineseTraditional" : "ChineseSimplified";
    static const std::map<std::string_view, const char*> kNames = {
        {"C", "English"}, {"en", "English"}, {"ja", "Japanese"}, {"ko", "Korean"},     {"fr", "French"},
        {"de", "German"}, {"es", "Spanish"}, {"it", "Italian"},  {"pt", "Portuguese"}, {"ru", "Russian"}};
    const auto name = kNames.find(language);
    return name != kNames.end() ? name->second : "Unknown";
}

std::string_view GameVersion() {
    return KIRAMO_VERSION;
}

}  // namespace kiramo
