#include "core/save/records.h"

#include "characters/character_status.h"
#include "conversation/item_sub.h"
#include "core/trophies/trophy.h"
#include "core/utilities/global_data.h"
#include "platform/storage/preferences.h"

namespace kiramo {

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
    int savedMoney = 0;
    reader.Read(savedMoney);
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
