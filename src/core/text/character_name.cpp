/*
 * Picks a character's shown name from the typed name, the name list or the name table, in that
 * order.
 */
#include "core/text/character_name.h"

#include "core/text/localize.h"
#include "core/text/text_readers.h"

namespace kiramo {

std::string ShownCharacterName(int id, const std::string& name, bool nameChange) {
    if (id != -1 && nameChange) return name;
    const Localize& localize = *Localize::Instance();
    const TextRows& list = *TSVReader::tsvDatas;
    const std::size_t column = localize.CurrentLanguage == "Japanese" ? 1 : 0;
    // IDs start at 1 and rows at 0, so ID 3 reads row 2.
    const bool listed = id >= 1 && id <= std::ssize(list) && column < list[id - 1].size();
    return listed ? list[id - 1][column] : localize.FindName(name);
}

}  // namespace kiramo
