#pragma once

#include <memory>

#include "platform/storage/save_format.h"

// The three kinds of game object that go into a save as records, field by field. The order of the fields is the
// format of every slot that players have written: never change it. Including this header is what lets the save
// store take them.
namespace kiramo {

class CharacterStatus;
class ItemSub;
struct Trophy;

/// A character's record, in 41 fields. The saved money is read and dropped: a playable character's money is always
/// the shared purse, the preference "key_money".
struct CharacterStatusSaveType {
    static void Write(const CharacterStatus& status, SaveWriter& writer);
    /// A record on no body, for copying onto one.
    static std::unique_ptr<CharacterStatus> Read(SaveReader& reader);
    static void Read(SaveReader& reader, CharacterStatus& status);
};

/// An item: its name, amount, recovery, type and price.
struct ItemSubSaveType {
    static void Write(const ItemSub& item, SaveWriter& writer);
    static std::unique_ptr<ItemSub> Read(SaveReader& reader);
    static void Read(SaveReader& reader, ItemSub& item);
};

/// A trophy without its `Secret`, which the list keeps for itself.
struct TrophySaveType {
    static void Write(const Trophy& trophy, SaveWriter& writer);
    static Trophy Read(SaveReader& reader);
    static void Read(SaveReader& reader, Trophy& trophy);
};

/// Whether a record read back holds only what play writes: finite numbers, enumeration values that exist, hunger
/// within its range and no count near the ends of an int, where play adding to it would overflow. Anything else
/// comes from a damaged file.
bool IsSound(const CharacterStatus& status);
bool IsSound(const ItemSub& item);

template <>
struct SaveAdapter<CharacterStatus> : CharacterStatusSaveType {};
template <>
struct SaveAdapter<ItemSub> : ItemSubSaveType {};
template <>
struct SaveAdapter<Trophy> : TrophySaveType {};

}  // namespace kiramo
