#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kiramo {

/// Nothing when the file cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);
/// The file appears whole or not at all. False when it could not be written.
[[nodiscard]] bool WriteFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace kiramo
