#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/system/per_run.h"

namespace kiramo {

/// A small dictionary for each language, apart from Localize's tables.
class TextManager {
public:
    enum class LANGUAGE { JAPANESE, ENGLISH };
    enum class KEY { RETURN, DUNGEON, TALK };

    /// Loads "Text/japanese" or "Text/english": a key, a tab and a text on each line, with \n for a line break.
    /// Throws for any other language, a line without a text, or a key that comes twice.
    static void Init(LANGUAGE lang);
    /// Throws for an unknown key.
    static const std::string& Get(KEY key);
    static const std::string& Get(std::string_view key);

private:
    static inline PerRun<std::map<std::string, std::string, std::less<>>> sDictionary;
};

}  // namespace kiramo
