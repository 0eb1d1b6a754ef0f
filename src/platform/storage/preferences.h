#pragma once

#include <string>
#include <string_view>

/// Small values that are written the moment they change, in "preferences.db" in the data folder and apart from any
/// save. A setter answers false when the file could not be written; the value then still holds for this run, and is
/// tried again with the next.
namespace kiramo::Preferences {

bool Has(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
std::string GetText(std::string_view key, std::string fallback = {});
bool SetInt(std::string_view key, int value);
bool SetText(std::string_view key, std::string_view value);

}  // namespace kiramo::Preferences
