#pragma once

#include <string>
#include <string_view>

namespace kiramo {

/// What the game may ask about the machine. As it starts, it describes an ordinary one, which is what tests run on.
struct DeviceInfo {
    std::string language = "English";  ///< An English name, such as "Japanese" or "ChineseSimplified".
    std::string model = "Desktop";
    int memoryMegabytes = 8192;

    /// The machine that this really is.
    static DeviceInfo Detect();
};

/// This run's machine.
DeviceInfo& Device();

/// The name for a locale's two codes, such as "zh" and "TW"; "Unknown" for a language without one.
std::string LanguageName(std::string_view language, std::string_view country);

/// Such as "1.2.0".
std::string_view GameVersion();

}  // namespace kiramo
