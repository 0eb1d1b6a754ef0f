/*
 * Turns characters, items and trophies into save records and back, and judges whether a character
 * or item that was read can be used. Each type's Write and Read name the same fields in the same
 * order, since that order is what tells the reader which value is which. The Read that returns an
 * object only makes one and fills it through the other Read. Reading checks nothing itself:
 * IsSound is a separate step that the caller takes afterwards.
 */
#include "core/save/records.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "characters/character_status.h"
#include "conversation/item_sub.h"
#include "core/trophies/trophy.h"
#include "core/utilities/global_data.h"
#include "platform/storage/preferences.h"

namespace kiramo {

namespace {
/// No count that play keeps comes near this; one past it is damage.
constexpr int kLargestCount = 1'000'000'000;

// Two values that pass still add up without overflow: 1,000,000,000 twice is 2,000,000,000, below
// the int limit of 2,147,483,647.
bool IsCount(int value) {
    return value >= -kLargestCount && value <= kLargestCount;
}

template <class Enumeration>
bool IsWithin(Enumeration value, Enumeration last) {
    // A damaged record can put a number into an enumeration that names no value, so both ends are
    // compared as int. An enumerator added after the last one passed in is refused until the
    // caller names the new one.
    return static_cast<int>(value) >= 0 && static_cast<int>(value) <= static_cast<int>(last);
}
}  // namespace

bool IsSound(const CharacterStatus& s) {
    const bool counts = std::ranges::all_of(
        std::initializer_list<int>{s.ID, s.Sex, s.Age, s.HPMax, s.HP, s.Sield, s.SieldMax, s.MP, s.MPMax, s.State,
                                   s.AnimeState, s.Goto, s.Condition, s.WantGo, s.isMood, s.ClassRoom},
        IsCount);
    // An infinity or a NaN would spread through whatever is worked out from it, and the range test
    // on the counts does not cover these fields.
    const bool reals = std::ranges::all_of(
        std::initializer_list<float>{s.Stature, s.ArmStrength, s.LegStrength, s.Intelligence, s.RagdollResetTime},
        [](float value) { return std::isfinite(value); });
    return counts && reals && IsFinite(s.Position) && IsFinite(s.Rotation) && s.Hungry >= 0 &&
           s.Hungry <= CharacterStatus::kHungryMax &&
           IsWithin(s.isPersonality, CharacterStatus::Personality::Kougeki) &&
           IsWithin(s.JoinedClub, CharacterStatus::Club::StudentCouncil) &&
           IsWithin(s.Event_EatType, SusiEatType::SakanaHone);
}

bool IsSound(const ItemSub& item) {
    return IsCount(item.Amount) && IsCount(item.Recovery) && IsCount(item.value) &&
           IsWithin(item.type, ItemSub::Type::Charm);
}

void CharacterStatusSaveType::Write(const CharacterStatus& s, SaveWriter& writer) {
    writer.Write(s.ID, s.ActiveOnVisible, s.Sex, s.Age, s.Stature, s.Name, s.NameChange, s.HPMax, s.HP, s.Sield,
                 s.SieldMax, s.MP, s.MPMax, s.ArmStrength, s.LegStrength, s.Intelligence, s.Position, s.Rotation,
                 s.State, s.AnimeState, s.Goto, s.Hungry, s.Condition);
    writer.Write(s.Money);
    writer.Write(s.WantEat, s.WantGo, s.Revenge, s.isMood, s.isPersonality, s.ClassRoom, s.JoinedClub, s.LookAt,
                 s.LookAt_HeadRotate, s.LookAt_EyeRotate, s.RagdollResetTime, s.isDown, s.isSwim,
                 s.AnimatorOFF_OnUnvisible, s.AnimatorCull_OnUnvisible, s.Event_EatType, *s.Likability);
}

std::unique_ptr<CharacterStatus> CharacterStatusSaveType::Read(SaveReader& reader) {
    auto status = std::make_unique<CharacterStatus>();
    Read(reader, *status);
    return status;
}

void CharacterStatusSaveType::Read(SaveReader& reader, CharacterStatus& s) {
    reader.Read(s.ID, s.ActiveOnVisible, s.Sex, s.Age, s.Stature, s.Name, s.NameChange, s.HPMax, s.HP, s.Sield,
                s.SieldMax, s.MP, s.MPMax, s.ArmStrength, s.LegStrength, s.Intelligence, s.Position, s.Rotation,
                s.State, s.AnimeState, s.Goto, s.Hungry, s.Condition);
    // Must be read although it is thrown away: it moves the reader past the 24th field, so that
    // the next value lands in WantEat.
    int savedMoney = 0;
    reader.Read(savedMoney);
    // Comes from the preferences and not from the record, so IsSound has no saved money to judge.
    s.Money = Preferences::GetInt(GlobalData::key_money, CharacterStatus::kDefaultPurse);
    reader.Read(s.WantEat, s.WantGo, s.Revenge, s.isMood, s.isPersonality, s.ClassRoom, s.JoinedClub, s.LookAt,
                s.LookAt_HeadRotate, s.LookAt_EyeRotate, s.RagdollResetTime, s.isDown, s.isSwim,
                s.AnimatorOFF_OnUnvisible, s.AnimatorCull_OnUnvisible, s.Event_EatType, *s.Likability);
}

void ItemSubSaveType::Write(const ItemSub& item, SaveWriter& writer) {
    writer.Write(item.Name, item.Amount, item.Recovery, item.type, item.value);
}

std::unique_ptr<ItemSub> ItemSubSaveType::Read(SaveReader& reader) {
    auto item = std::make_unique<ItemSub>();
    Read(reader, *item);
    return item;
}

void ItemSubSaveType::Read(SaveReader& reader, ItemSub& item) {
    reader.Read(item.Name, item.Amount, item.Recovery, item.type, item.value);
}

void TrophySaveType::Write(const Trophy& trophy, SaveWriter& writer) {
    writer.Write(trophy.tID, trophy.Clear, trophy.Skip);
}

Trophy TrophySaveType::Read(SaveReader& reader) {
    Trophy trophy;
    Read(reader, trophy);
    return trophy;
}

void TrophySaveType::Read(SaveReader& reader, Trophy& trophy) {
    reader.Read(trophy.tID, trophy.Clear, trophy.Skip);
}

}  // namespace kiramo
