#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/system/per_run.h"

namespace kiramo {

using TextRows = std::vector<std::vector<std::string>>;

/// The lines of a text resource such as "Text/english" (assets/Text/english.txt), each cut at every `separator`.
/// Throws when there is no such resource.
TextRows ReadTextRows(std::string_view resource, char separator);

/// Holds the character name list. Nothing is ever cleared: reading again appends a second copy, and rows keep their
/// numbers.
struct TSVReader {
    static inline PerRun<TextRows> tsvDatas;

    static void TsvRead(std::string_view tsvName);
};

/// The same for comma-separated text. No quoting is understood.
struct CSVReader {
    static inline PerRun<TextRows> csvDatas;

    static void CsvRead(std::string_view musicName);
};

}  // namespace kiramo
