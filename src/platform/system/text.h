#pragma once

#include <string>
#include <string_view>
#include <vector>

// Every text in the game is UTF-8. Where a rule counts or cuts characters, it goes through these.
namespace kiramo {

/// A malformed byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
int CharacterCount(std::string_view text);

inline bool HasSubstring(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}

/// From left to right, without overlap. An empty `piece` is found nowhere.
std::string ReplaceAll(std::string_view text, std::string_view piece, std::string_view replacement);
/// LF, CR and CR LF each end a line; a final line break adds none.
std::vector<std::string> SplitLines(std::string_view text);
/// Empty pieces stay, and no quoting is understood.
std::vector<std::string> Split(std::string_view text, char separator);

}  // namespace kiramo
