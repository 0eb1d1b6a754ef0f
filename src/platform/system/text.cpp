/*
 * Decodes, encodes, counts and cuts UTF-8 text. DecodeUtf8 and CharacterCount both step through
 * TakeCharacter, so a count equals the decoded length, replacements included. Splitting works on
 * bytes, which suits ASCII separators because UTF-8 never uses their values inside a longer
 * character.
 */
#include "platform/system/text.h"

#include <bit>

namespace kiramo {

namespace {
constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCharacter = 0x10FFFF;
/// The lowest character that takes 2, 3 and 4 bytes, by that length.
constexpr char32_t kLowestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

// Needs text that is not empty. It takes off at least one byte, so its callers' loops come to an
// end.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The ones at the top of the lead byte give the length: 0xE2 is 11100010, so three bytes. A
    // single one marks a continuation byte, which cannot begin a character.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit stays in the text and starts the next character: 0xE2 before
        // "A" gives U+FFFD, then "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    // A character written with more bytes than it needs is refused: 0xC0 0x80 gives 0, below the
    // 0x80 where two bytes begin.
    return character < kLowestOfLength[length] || character > kLastCharacter || surrogate ? kReplacement : character;
}
}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        int length = 4;
        while (length > 1 && character < kLowestOfLength[length]) --length;
        // For U+20AC the length is 3, and 0xFF00 >> 3 is 0x1FE0. The cast keeps its low byte,
        // 0xE0, and the character's top bits add 2, which makes 0xE2.
        const unsigned leadBits = length == 1 ? 0 : 0xFF00 >> length;
        text += static_cast<char>(leadBits | character >> 6 * (length - 1));
        for (int i = length - 2; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
    }
    return text;
}

int CharacterCount(std::string_view text) {
    int count = 0;
    for (; !text.empty(); ++count) TakeCharacter(text);
    return count;
}

std::string ReplaceAll(std::string_view text, std::string_view piece, std::string_view replacement) {
    std::string result;
    // An empty piece would match forever without using up any text. The search goes on behind each
    // match, so what was put in is not searched again.
    for (std::size_t at; !piece.empty() && (at = text.find(piece)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(replacement);
        text.remove_prefix(at + piece.size());
    }
    return result.append(text);
}

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        // The stored line's own size says how much to take off. With no break left, substr takes
        // all the rest.
        text.remove_prefix(lines.emplace_back(text.substr(0, text.find_first_of("\r\n"))).size());
        // Both tests run in this order, so CR LF goes as one break, while LF CR counts as two.
        if (text.starts_with('\r')) text.remove_prefix(1);
        if (text.starts_with('\n')) text.remove_prefix(1);
    }
    return lines;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // Even empty text gives one piece, an empty one.
    for (;;) {
        const std::size_t end = text.find(separator);
        pieces.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

}  // namespace kiramo
