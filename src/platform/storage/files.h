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
/// `before`, the lowest number from 1 up that names no file yet, and `after`.
std::filesystem::path UnusedPath(const std::string& before, const std::string& after);

}  // namespace kiramo
