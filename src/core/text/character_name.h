#pragma once

#include <string>

namespace kiramo {

/// The name shown for a character, from its status record's `ID`, `Name` and `NameChange`. A roster member's comes
/// from the name list in TSVReader, in the column of the current language; one that the list lacks, and anyone with
/// ID -1, shows its `name` as the name table gives it. A name that the player typed stays as it is.
std::string ShownCharacterName(int id, const std::string& name, bool nameChange);

}  // namespace kiramo
