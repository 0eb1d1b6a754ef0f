/*
 * Cuts text resources into rows of fields and appends them to the run's shared lists.
 */
#include "core/text/text_readers.h"

#include <algorithm>

#include "platform/storage/table.h"
#include "platform/system/text.h"

namespace kiramo {

TextRows ReadTextRows(std::string_view resource, char separator) {
    TextRows rows;
    for (const std::string& line : SplitLines(ReadAsset(std::string(resource) + ".txt")))
        rows.push_back(Split(line, separator));
    return rows;
}

void TSVReader::TsvRead(std::string_view tsvName) {
    // The whole resource is read before the first row is appended, so a missing one leaves the
    // list unchanged.
    std::ranges::copy(ReadTextRows(tsvName, '\t'), std::back_inserter(*tsvDatas));
}

void CSVReader::CsvRead(std::string_view musicName) {
    std::ranges::copy(ReadTextRows(musicName, ','), std::back_inserter(*csvDatas));
}

}  // namespace kiramo
