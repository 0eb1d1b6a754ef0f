/*
 * Writes records with SaveStore and loads them back, to pin down both the values that survive and
 * the stored order of a status. FillEveryField supplies the status for two tests: one loads it as
 * the CharacterStatus it was, the other loads the same kind of save as StatusLayout, whose adapter
 * spells out the field order independently of the game's own. The remaining tests cover a status
 * with a short likability table, a list of items and a list of trophies. Some values differ after
 * loading on purpose: the money comes from the preferences, and a trophy's Secret is not kept.
 */
#include "core/save/records.h"

#include "characters/character_status.h"
#include "conversation/item_sub.h"
#include "core/trophies/trophy.h"
#include "core/utilities/global_data.h"
#include "platform/storage/preferences.h"
#include "platform/storage/save_store.h"
#include "support/fixtures.h"

namespace kiramo {
namespace {

/// The stored format of a status, written out on its own.
struct StatusLayout {
    // The members are grouped by type here, which is not the stored order; that order is set only
    // by the argument list of Read below.
    int ID, Sex, Age, HPMax, HP, Sield, SieldMax, MP, MPMax, State, AnimeState, Goto, Hungry, Condition, Money, WantGo,
        isMood, ClassRoom;
    bool ActiveOnVisible, NameChange, Revenge, LookAt, LookAt_HeadRotate, LookAt_EyeRotate, isDown, isSwim,
        AnimatorOFF_OnUnvisible, AnimatorCull_OnUnvisible;
    float Stature, ArmStrength, LegStrength, Intelligence, RagdollResetTime;
    std::string Name, WantEat;
    Vec3 Position, Rotation;
    CharacterStatus::Personality isPersonality;
    CharacterStatus::Club JoinedClub;
    SusiEatType Event_EatType;
    std::vector<std::int16_t> Likability;
};

}  // namespace

// The unnamed namespace is closed before this and opened again after it, because a template may
// only be specialized in a namespace that encloses the template itself.
template <>
struct SaveAdapter<StatusLayout> {
    // The order of these arguments is the format under test: ID is first, Name sixth, Money
    // twenty-fourth and Likability the forty-first and last. Moving one here makes the layout test
    // read other fields' data.
    static void Read(SaveReader& reader, StatusLayout& l) {
        reader.Read(l.ID, l.ActiveOnVisible, l.Sex, l.Age, l.Stature, l.Name, l.NameChange, l.HPMax, l.HP, l.Sield,
                    l.SieldMax, l.MP, l.MPMax, l.ArmStrength, l.LegStrength, l.Intelligence, l.Position, l.Rotation,
                    l.State, l.AnimeState, l.Goto, l.Hungry, l.Condition, l.Money, l.WantEat, l.WantGo, l.Revenge,
                    l.isMood, l.isPersonality, l.ClassRoom, l.JoinedClub, l.LookAt, l.LookAt_HeadRotate,
                    l.LookAt_EyeRotate, l.RagdollResetTime, l.isDown, l.isSwim, l.AnimatorOFF_OnUnvisible,
                    l.AnimatorCull_OnUnvisible, l.Event_EatType, l.Likability);
    }
};

namespace {

using Records = EngineTest;

/// A record in which no two fields of one type hold the same value, so that a swap shows.
void FillEveryField(CharacterStatus& s) {
    s.ID = 8;
    s.ActiveOnVisible = true;
    s.Sex = 1;
    s.Age = 17;
    s.Stature = 158.5f;
    s.Name = "葵";
    s.NameChange = true;
    s.HPMax = 120;
    s.HP = 80;
    s.Sield = 30;
    s.SieldMax = 150;
    s.MP = 40;
    s.MPMax = 60;
    s.ArmStrength = 2.5f;
    s.LegStrength = 6.25f;
    s.Intelligence = 3.75f;
    s.Position = {1, 2, 3};
    s.Rotation = {0, 90, 0};
    s.State = 4;
    s.AnimeState = 5;
    s.Goto = 6;
    s.Hungry = 55;
    s.Condition = 7;
    // Differs from the 4321 that the first test puts in the purse, so a loaded amount tells which
    // of the two it came from.
    s.Money = 777777;
    s.WantEat = "Curry";
    s.WantGo = 9;
    s.Revenge = true;
    s.isMood = -12;
    s.isPersonality = CharacterStatus::Personality::Kougeki;
    s.ClassRoom = 21;
    s.JoinedClub = CharacterStatus::Club::StudentCouncil;
    // A bool has only two values, so neighbours alternate from here on: false, true, false makes
    // an exchange of LookAt and LookAt_HeadRotate visible.
    s.LookAt = false;
    s.LookAt_HeadRotate = true;
    s.LookAt_EyeRotate = false;
    s.RagdollResetTime = 4.5f;
    s.isDown = true;
    s.isSwim = false;
    s.AnimatorOFF_OnUnvisible = false;
    s.AnimatorCull_OnUnvisible = true;
    // The likability entries set after this are the first, one inside and the last of a table of
    // 150, with a negative number among them, so lost ends and lost signs both show.
    s.Event_EatType = SusiEatType::SakanaHone;
    (*s.Likability)[0] = -999;
    (*s.Likability)[48] = 70;
    (*s.Likability)[149] = 999;
}

TEST_F(Records, AStatusComesBackFieldByFieldWithThePurseForItsMoney) {
    // The purse lives in the preferences, apart from the record, and has to be set before the load
    // that reads it.
    ASSERT_TRUE(Preferences::SetInt(GlobalData::key_money, 4321));
    CharacterStatus saved;
    FillEveryField(saved);
    ASSERT_TRUE(SaveStore::Save("CharacterStatus8_Slot0", saved));
    const std::optional<CharacterStatus> loaded = SaveStore::Load<CharacterStatus>("CharacterStatus8_Slot0");
    ASSERT_TRUE(loaded);
    const CharacterStatus& s = *loaded;

    // The record itself was saved with 777777; loading replaces that with the purse's amount.
    EXPECT_EQ(s.Money, 4321);
    EXPECT_EQ(std::tuple(s.ID, s.ActiveOnVisible, s.Sex, s.Age, s.Stature, s.Name, s.NameChange),
              std::tuple(8, true, 1, 17, 158.5f, std::string("葵"), true));
    EXPECT_EQ(std::tuple(s.HPMax, s.HP, s.Sield, s.SieldMax, s.MP, s.MPMax), std::tuple(120, 80, 30, 150, 40, 60));
    EXPECT_EQ(std::tuple(s.ArmStrength, s.LegStrength, s.Intelligence), std::tuple(2.5f, 6.25f, 3.75f));
    EXPECT_EQ(s.Position, Vec3(1, 2, 3));
    EXPECT_EQ(s.Rotation, Vec3(0, 90, 0));
    EXPECT_EQ(std::tuple(s.State, s.AnimeState, s.Goto, s.Hungry, s.Condition), std::tuple(4, 5, 6, 55, 7));
    EXPECT_EQ(std::tuple(s.WantEat, s.WantGo, s.Revenge, s.isMood), std::tuple(std::string("Curry"), 9, true, -12));
    EXPECT_EQ(s.isPersonality, CharacterStatus::Personality::Kougeki);
    EXPECT_EQ(s.ClassRoom, 21);
    EXPECT_EQ(s.JoinedClub, CharacterStatus::Club::StudentCouncil);
    EXPECT_EQ(std::tuple(s.LookAt, s.LookAt_HeadRotate, s.LookAt_EyeRotate), std::tuple(false, true, false));
    EXPECT_EQ(std::tuple(s.RagdollResetTime, s.isDown, s.isSwim), std::tuple(4.5f, true, false));
    EXPECT_EQ(std::tuple(s.AnimatorOFF_OnUnvisible, s.AnimatorCull_OnUnvisible), std::tuple(false, true));
    EXPECT_EQ(s.Event_EatType, SusiEatType::SakanaHone);
    // Both sides are dereferenced so that the tables' numbers are compared, including the entries
    // that were left alone.
    EXPECT_EQ(*s.Likability, *saved.Likability);

    // Nothing is set or saved again after this, so the purse and the record both have to outlive
    // the restart.
    Restart();
    EXPECT_EQ(SaveStore::Load<CharacterStatus>("CharacterStatus8_Slot0")->Money, 4321) << "after a restart too";
}

TEST_F(Records, AStatusIsFortyOneFieldsInThisOrderAsOlderSlotsHoldThem) {
    CharacterStatus saved;
    FillEveryField(saved);
    ASSERT_TRUE(SaveStore::Save("layout", saved));
    // The save was made from a CharacterStatus and is read here as another type, so the load
    // succeeds only if both adapters agree on the fields.
    const std::optional<StatusLayout> layout = SaveStore::Load<StatusLayout>("layout");
    ASSERT_TRUE(layout) << "the fields are not the 41 of the stored format";
    // StatusLayout takes nothing from the purse, so it shows the number that was really stored,
    // where a loaded CharacterStatus would show the purse's.
    EXPECT_EQ(layout->Money, 777777) << "the money is written as it is";
    // These samples are spread from the first field to the last, so a field added, dropped or
    // moved between them shifts at least one.
    EXPECT_EQ(std::tuple(layout->ID, layout->Name, layout->WantEat, layout->ClassRoom, layout->Likability.size()),
              std::tuple(8, std::string("葵"), std::string("Curry"), 21, std::size_t{150}));
}

TEST_F(Records, AShortLikabilityTableComesBackAsShortAndACopyPadsIt) {
    CharacterStatus saved;
    saved.ID = 12;
    *saved.Likability = {5, -5, 30};
    ASSERT_TRUE(SaveStore::Save("short", saved));
    std::optional<CharacterStatus> loaded = SaveStore::Load<CharacterStatus>("short");
    ASSERT_TRUE(loaded);
    // Loading does not pad the table: three entries stay three, so code that indexes a freshly
    // loaded record by ID cannot count on 150.
    EXPECT_EQ(*loaded->Likability, (std::vector<std::int16_t>{5, -5, 30}));

    CharacterStatus& body = SceneObject::Create("Student12").Add<CharacterStatus>();
    body.ID = 12;
    body.DeepCopy(*loaded, false, true);
    // The copy brings the table up to its full 150 entries and keeps the loaded ones at their
    // places, as the 30 at index 2 shows. The size is asserted first because the next line indexes
    // into the table.
    ASSERT_EQ(body.Likability->size(), 150u);
    EXPECT_EQ((*body.Likability)[2], 30);
}

TEST_F(Records, AnItemComesBackWithItsFiveFields) {
    ItemSub saved;
    saved.Name = "Love Potion";
    saved.Amount = 3;
    saved.Recovery = 25;
    saved.type = ItemSub::Type::Medicine;
    saved.value = 1500;
    // The second item is left at its defaults, to check that an untouched entry neither gets lost
    // nor picks up values from the one before it.
    ASSERT_TRUE(SaveStore::Save("CharacterStatus_items8_Slot0", std::vector<ItemSub>{saved, ItemSub{}}));
    const auto loaded = SaveStore::Load<std::vector<ItemSub>>("CharacterStatus_items8_Slot0");
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->size(), 2u);
    const ItemSub& item = loaded->front();
    EXPECT_EQ(std::tuple(item.Name, item.Amount, item.Recovery, item.type, item.value),
              std::tuple(std::string("Love Potion"), 3, 25, ItemSub::Type::Medicine, 1500));
    EXPECT_EQ(loaded->back().type, ItemSub::Type::None);
}

TEST_F(Records, ATrophyKeepsItsSecretToItself) {
    // Both trophies are saved with Secret set, and Clear and Skip are opposite within each, so an
    // exchange of those two would show.
    const std::vector<Trophy> saved{{Trophy::ID::Event_UFO, true, false, true}, {Trophy::ID::Suiro, false, true, true}};
    ASSERT_TRUE(SaveStore::Save("trophys_Slot0", saved));
    const auto loaded = SaveStore::Load<std::vector<Trophy>>("trophys_Slot0");
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->size(), 2u);
    // Secret was true when saved and is false when loaded: the flag is not restored from the save.
    EXPECT_EQ(std::tuple((*loaded)[0].tID, (*loaded)[0].Clear, (*loaded)[0].Skip, (*loaded)[0].Secret),
              std::tuple(Trophy::ID::Event_UFO, true, false, false));
    EXPECT_EQ(std::tuple((*loaded)[1].tID, (*loaded)[1].Clear, (*loaded)[1].Skip, (*loaded)[1].Secret),
              std::tuple(Trophy::ID::Suiro, false, true, false));
}

}  // namespace
}  // namespace kiramo
