/*
 * Fills one shared dictionary from a tab-separated resource and answers lookups from it. Init has
 * to run before Get, because an empty dictionary makes every lookup throw. A KEY is first turned
 * into its name.
 */
#include "core/text/text_manager.h"

#include <array>
#include <stdexcept>

#include <fmt/core.h>

#include "core/text/text_readers.h"
#include "platform/system/text.h"

namespace kiramo {

void TextManager::Init(LANGUAGE lang) {
    if (lang != LANGUAGE::JAPANESE && lang != LANGUAGE::ENGLISH)
        throw std::invalid_argument("TextManager Init failed.");
    // Cleared only after the language is accepted, so a refused one leaves the old texts in place.
    sDictionary->clear();
    const std::string_view resource = lang == LANGUAGE::JAPANESE ? "Text/japanese" : "Text/english";
    int line = 0;
    for (const std::vector<std::string>& row : ReadTextRows(resource, '\t')) {
        ++line;
        if (row.size() < 2) throw std::runtime_error(fmt::format("{}, line {}: there is no text", resource, line));
        if (!sDictionary->emplace(row[0], ReplaceAll(row[1], "\\n", "\n")).second)
            throw std::runtime_error(fmt::format("{}, line {}: the key \"{}\" comes twice", resource, line, row[0]));
    }
}

const std::string& TextManager::Get(KEY key) {
    // In the order of KEY, whose value is the index: TALK is 2.
    constexpr std::array kNames{"RETURN", "DUNGEON", "TALK"};
    return Get(kNames.at(static_cast<std::size_t>(key)));
}

const std::string& TextManager::Get(std::string_view key) {
    const auto found = sDictionary->find(key);
    if (found == sDictionary->end()) throw std::out_of_range(fmt::format("TextManager has no text for \"{}\"", key));
    return found->second;
}

}  // namespace kiramo
