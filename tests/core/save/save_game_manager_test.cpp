/*
 * Plays saving and loading through a small town: a test changes the hub, a status, the trophies or
 * an inventory, or plants a file in the store, then saves or restarts and compares. BuildTown
 * creates the objects and runs one frame, in which a town built with the load flag takes in the
 * slot. RestartAndLoad builds the town anew, so what a test finds afterwards came from the store
 * or from defaults. A save from the HUD stops time first, and the tests wait for it by running
 * frames until time runs again.
 */
#include "core/save/save_game_manager.h"

#include <chrono>
#include <csignal>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include "characters/character_status.h"
#include "content/screens/hud/hub_hud.h"
#include "content/screens/system_message.h"
#include "content/text_tables.h"
#include "conversation/item_sub.h"
#include "core/flow/canvas_system_massage_manager.h"
#include "core/flow/load_game_manager.h"
#include "core/hub/system_manager.h"
#include "core/save/records.h"
#include "core/text/localize.h"
#include "core/trophies/trophy_manager.h"
#include "npc/character_ai/character_ai.h"
#include "platform/character/inventory.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/clock.h"
#include "platform/storage/save_store.h"
#include "platform/ui/label.h"
#include "support/fixtures.h"
#include "support/full_disk.h"

namespace kiramo {
namespace {

/// The town as far as saving goes: the hub, the slot, the trophies, the message panel and the made pair.
class Saving : public EngineTest {
protected:
    // Each test begins in a town that loads nothing; loading happens only through RestartAndLoad.
    Saving() { BuildTown(false); }

    // Assigns every Ref of the fixture again, so after a restart the tests go on using the same
    // names for the new objects. References a test took itself before the restart must not be used
    // after it.
    void BuildTown(bool loadFlag) {
        LoadTextTables(SceneObject::Create("Localize").Add<Localize>());
        SceneObject& camera = SceneObject::Create("Main Camera");
        camera.tag = "MainCamera";
        camera.Add<Camera>();
        // The flag has to be set before the frame at the end of this method, since that is when
        // the slot is applied.
        SceneObject::Create("LoadGameManager").Add<LoadGameManager>().LoadFlag = loadFlag;
        SceneObject& object = SceneObject::Create("SystemManager");
        hub = object.Add<SystemManager>();
        BuildHubHud(*hub);
        boy = AddCharacter("Boy", 1, 0);
        girl = AddCharacter("Girl", 2, 1);
        // The boy is the controlled character, which is why a trophy's reward goes to him in the
        // tests below.
        hub->m_Character = boy->Object();
        hub->m_Character->tag = "Player";
        slot = SceneObject::Create("SaveGameManager").Add<SaveGameManager>();
        trophies = SceneObject::Create("TrophyManager").Add<TrophyManager>();
        BuildSystemMessageCanvas(SceneObject::Create("CanvasSystemMassage"));
        // One frame must be enough to load: tests compare the values straight after
        // RestartAndLoad, without running more.
        RunFrames(1);
    }

    // The id is the record's own, as used in keys such as CharacterStatus2_Slot0 and as an index
    // into likability; the number is the place in the hub's ChangeCharacter. The girl has id 2 and
    // number 1.
    Ref<CharacterStatus> AddCharacter(const std::string& name, int id, int number) {
        SceneObject& body = SceneObject::Create(name);
        body.Add<CharacterAI>().SetEnabled(false);  // as the playable bodies carry theirs
        CharacterStatus& status = body.Add<CharacterStatus>();
        status.ID = id;
        status.Name = name;
        hub->ChangeCharacter[number] = body;
        return status;
    }

    void RestartAndLoad() {
        Restart();
        BuildTown(true);
    }

    // Gives an empty text both when there is no panel and when it is hidden, so a test can compare
    // the message without checking for the panel first.
    std::string SystemMessage() const {
        const Ref<CanvasSystemMassageManager> panel = CanvasSystemMassageManager::Instance;
        return panel && panel->Object().IsActive() ? panel->textMes->text : "";
    }

    /// As the HUD's button does it.
    void SaveFromTheHud() {
        // Time has to stand still before the save starts, because RunFramesWhileSaving takes a
        // scale other than 0 as the sign that the save has ended.
        Clock::SetTimeScale(0);
        slot->Save(true);
    }
    /// Frames until the disk has answered the save from the HUD, which lets time run again then: it is written on a
    /// thread of its own while the frames go on.
    void RunFramesWhileSaving() {
        // The deadline is measured on the real clock, as game time is stopped. If it passes, the
        // loop just ends and the test's own expectations fail, instead of the run hanging.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (Clock::TimeScale() == 0 && std::chrono::steady_clock::now() < deadline) RunFrames(1);
    }

    Ref<SystemManager> hub;
    Ref<SaveGameManager> slot;
    Ref<TrophyManager> trophies;
    Ref<CharacterStatus> boy, girl;
};

TEST_F(Saving, TheDayTheMadePairAListedStudentAndTheTrophiesComeBackAfterARestart) {
    hub->day = 3;
    girl->AddIntelligence(2, false);
    // The first argument is the girl's ID, so it is entry 2 of the boy's table that must hold 40
    // after the restart.
    boy->AddLike(2, 40);
    SceneObject& student = SceneObject::Create("Student");
    student.Add<CharacterStatus>().ID = 20;
    // The ID is set before this change, and the change is what puts the student on the list of
    // records to save.
    student.Get<CharacterStatus>()->AddHungry(30);
    // The reward raises Intelligence by 1, which takes the boy from 1 to 2. The girl's 3 below is
    // her starting 1 and the 2 added above.
    trophies->MissionClear(Trophy::ID::Jugyou_Kokugo);
    EXPECT_FLOAT_EQ(boy->Intelligence, 2) << "the reward went to the controlled character";

    SaveFromTheHud();
    // The message is up as soon as Save returns, before a frame has run.
    EXPECT_EQ(SystemMessage(), "Saving...");
    RunFramesWhileSaving();
    EXPECT_EQ(SystemMessage(), "Saved.");
    EXPECT_EQ(Clock::TimeScale(), 1);
    // The IDs stand in the order in which the records first changed: the girl, the boy, then the
    // student.
    EXPECT_EQ(SaveStore::Load<std::vector<int>>("SavedStatus_Slot0"), (std::vector<int>{2, 1, 20}));
    EXPECT_EQ(SaveStore::Load<std::vector<bool>>("Saved"), (std::vector<bool>{true, false}));

    RestartAndLoad();
    EXPECT_EQ(hub->day, 3);
    EXPECT_FLOAT_EQ(girl->Intelligence, 3);
    EXPECT_FLOAT_EQ(boy->Intelligence, 2);
    EXPECT_EQ((*boy->Likability)[2], 40);
    EXPECT_TRUE(trophies->MissionCheck(Trophy::ID::Jugyou_Kokugo));
    // A trophy that was not cleared is checked too, so that a load marking everything as cleared
    // would fail.
    EXPECT_FALSE(trophies->MissionCheck(Trophy::ID::Jugyou_PC));
    EXPECT_TRUE(slot->Saved[0]);
}

TEST_F(Saving, ADayCountThatNoPlayReachesIsDamageAndTheTownStartsAtItsFirstDay) {
    // The 3 is the control: it shows that a planted day is read at all, so the zeros for the other
    // two mean rejection.
    for (const auto& [stored, loaded] : {std::pair{3, 3}, {INT_MAX, 0}, {-1, 0}}) {
        ASSERT_TRUE(SaveStore::Save("day_Slot0", stored));
        RestartAndLoad();
        RunFrames(1);  // The HUD shows the day after it, and counts on from it.
        EXPECT_EQ(hub->day, loaded) << "saved as " << stored;
    }
}

TEST_F(Saving, ARecordOrItemHoldingANumberThatPlayNeverWritesIsDamageAndIsNotApplied) {
    // Each entry spoils one number of an otherwise good record. The first spoils nothing and
    // proves that the record would be applied if it were sound.
    const std::function<void(CharacterStatus&)> damages[] = {
        [](CharacterStatus&) {},  // Sound.
        [](CharacterStatus& s) { s.Hungry = CharacterStatus::kHungryMax + 1; },
        [](CharacterStatus& s) { s.Intelligence = NAN; },
        [](CharacterStatus& s) { s.isMood = INT_MAX; },
        [](CharacterStatus& s) { s.Position.y = -INFINITY; },
        [](CharacterStatus& s) { s.JoinedClub = static_cast<CharacterStatus::Club>(14); },
    };
    for (std::size_t i = 0; i < std::size(damages); ++i) {
        CharacterStatus record;
        // Must match both the key below and the girl's ID, or the record would not reach her.
        record.ID = 2;
        record.Intelligence = 7;
        damages[i](record);
        ASSERT_TRUE(SaveStore::Save("CharacterStatus2_Slot0", record));
        RestartAndLoad();
        // An Intelligence of 7 means the record was applied, and 1 is what the girl starts with.
        // Damage to the mood or position also leaves her at 1, so one bad number discards the
        // whole record.
        EXPECT_FLOAT_EQ(girl->Intelligence, i == 0 ? 7 : 1) << "damage " << i;
    }

    ItemSub bread, damaged;
    bread.Name = damaged.Name = "Bread";
    damaged.Amount = INT_MIN;
    // Items are judged one by one, unlike the fields of a record: the damaged ones before and
    // after the bread are dropped and the bread stays, which leaves one.
    ASSERT_TRUE(SaveStore::Save("CharacterStatus_items1_Slot0", std::vector{damaged, bread, damaged}));
    RestartAndLoad();
    EXPECT_EQ(boy->items->size(), 1u);
}

TEST_F(Saving, TheSlotsCameraSpeedsAndViewDistanceAreAppliedAgainWhenTheTownStarts) {
    hub->CameraSpeedSet(0.33f, 0.21f);
    *SystemManager::DisplayDistance = 70;
    SaveFromTheHud();
    RunFrames(1);
    // Other values are set after the save, so the first ones can only return by being loaded.
    hub->CameraSpeedSet(0.14f, 0.1f);
    *SystemManager::DisplayDistance = 140;

    RestartAndLoad();
    EXPECT_FLOAT_EQ(Input::AxisScale("Mouse X"), 0.33f);
    EXPECT_FLOAT_EQ(Input::AxisScale("Mouse Y"), 0.21f);
    EXPECT_FLOAT_EQ(*SystemManager::DisplayDistance, 70);
    // The distance has to reach the camera as well as the setting, or the view would not change.
    EXPECT_FLOAT_EQ(Camera::Main()->farClip, 70);
}

TEST_F(Saving, ARecordWithoutAnIDIsNeverListedAndAChangedOneIsListedOnce) {
    SceneObject& nobody = SceneObject::Create("Nobody");
    CharacterStatus& stranger = nobody.Add<CharacterStatus>();
    // The record has no ID yet, so its changes must leave the list empty.
    stranger.AddMood(5);
    stranger.AddLegStrength(1, false);
    EXPECT_TRUE(slot->CStatusList.empty());
    EXPECT_FALSE(slot->SaveStatus(stranger));

    SceneObject& student = SceneObject::Create("Student");
    CharacterStatus& record = student.Add<CharacterStatus>();
    record.ID = 20;
    record.AddMood(1);
    // A second change to a record already listed must not add it again.
    record.AddHungry(5);
    ASSERT_EQ(slot->CStatusList.size(), 1u);

    // The same student on a new body, the old one gone: the new body's record takes its place.
    Destroy(student);
    RunFrames(1);
    SceneObject& newBody = SceneObject::Create("Student in a tracksuit");
    CharacterStatus& newRecord = newBody.Add<CharacterStatus>();
    newRecord.ID = 20;
    newRecord.AddMood(1);
    ASSERT_EQ(slot->CStatusList.size(), 1u);
    // Compares addresses, since the old record and the new one share the ID 20 and could not be
    // told apart by it.
    EXPECT_EQ(slot->CStatusList[0].Get(), &newRecord);

    slot->Save(false);
    RunFrames(2);
    // Only the student was on the list. The boy and the girl, unchanged here, are still saved and
    // come after the listed records.
    EXPECT_EQ(SaveStore::Load<std::vector<int>>("SavedStatus_Slot0"), (std::vector<int>{20, 1, 2}));
    // This is the key that a record without an ID would have been written under, with -1 in the
    // ID's place.
    EXPECT_FALSE(SaveStore::Has("CharacterStatus-1_Slot0"));
}

TEST_F(Saving, AFailedWriteSaysSoKeepsTheEarlierSaveAndStillLetsTimeRun) {
    hub->day = 1;
    SaveFromTheHud();
    RunFramesWhileSaving();
    // Makes sure there is an earlier save to keep; otherwise the last expectation would prove
    // nothing.
    ASSERT_EQ(SaveStore::Load<int>("day_Slot0"), 1);

    hub->day = 2;
    {
        // Lives only in this block, so the disk takes writes again before the restart.
        const FullDisk full;
        SaveFromTheHud();
        RunFramesWhileSaving();
    }
    EXPECT_EQ(SystemMessage(), "Could not save. The last save is kept.");
    EXPECT_EQ(Clock::TimeScale(), 1);
    RestartAndLoad();
    // The day was 2 in memory when the write failed, so 1 can only come from the earlier save.
    EXPECT_EQ(hub->day, 1);
}

TEST_F(Saving, ASaveCutOffBetweenItsFramesLeavesTheOldSave) {
    hub->day = 4;
    slot->Save(false);
    // This frame completes the first save. The second gets no frame before the restart, so day 5
    // is never written.
    RunFrames(1);
    hub->day = 5;
    slot->Save(false);  // "Saving..." is up; the writing was to come next frame.
    RestartAndLoad();
    EXPECT_EQ(hub->day, 4);
}

TEST_F(Saving, ShortOrDamagedUsedFlagsAndUnlocksReadAsMissing) {
    struct Case {
        const char* what;
        std::function<void()> store;
    };
    // Every case overwrites both keys, so nothing from the case before is left to be read.
    const Case cases[] = {
        {"short",
         [] {
             (void)SaveStore::Save("Saved", std::vector<bool>{true}),
                 (void)SaveStore::Save("Unlock_Chara_Slot0", std::vector<bool>{true});
         }},
        {"long",
         [] {
             (void)SaveStore::Save("Saved", std::vector<bool>(9, true)),
                 (void)SaveStore::Save("Unlock_Chara_Slot0", std::vector<bool>(9, true));
         }},
        {"another type",
         [] { (void)SaveStore::Save("Saved", 7), (void)SaveStore::Save("Unlock_Chara_Slot0", std::string("all")); }},
        {"damaged bytes",
         [] { SaveStore::SaveBytes("Saved", "l\x02"), SaveStore::SaveBytes("Unlock_Chara_Slot0", "\xff"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.store();
        RestartAndLoad();
        // A list of the wrong length is dropped whole, not filled up or cut: the single true of
        // the short case does not set Saved[0], and the unlocks return to their default of the
        // first two.
        EXPECT_EQ(slot->Saved, (std::array<bool, 2>{false, false}));
        EXPECT_EQ(slot->Unlock_Chara, (std::array<bool, 6>{true, true, false, false, false, false}));
    }
}

TEST_F(Saving, WeaponsAreRecordedOnlyForACharacterNumberThatExists) {
    SceneObject& body = SceneObject::Create("Armed");
    Inventory& inventory = body.Add<Inventory>();
    inventory.Add({.name = "Katana", .category = ItemKind::Category::Weapon}, 1, false);
    inventory.Add({.name = "PistolBullet"}, 30, false);
    inventory.Add(
        {.name = "Pistol", .category = ItemKind::Category::Weapon, .ammunition = "PistolBullet", .magazineSize = 12}, 1,
        false);
    // SaveHasWeapon returns true for these numbers although it writes nothing, so its result tells
    // of no failure, not that a file exists.
    for (const int outside : {-1, 5, 6}) {
        slot->CheckHasWeapon(inventory, outside);
        EXPECT_TRUE(slot->SaveHasWeapon(inventory, outside));
        EXPECT_FALSE(SaveStore::Has("HasKatana" + slot->GetKeyOption(outside)));
    }
    EXPECT_FALSE(slot->CheckWeaponShop());

    ASSERT_TRUE(slot->SaveHasWeapon(inventory, 1));
    EXPECT_EQ(SaveStore::Load<int>("HasKatana_Chara1_Slot0"), 1);
    // The magazine holds 12 and 30 bullets were added; counting the loaded ones again would give
    // 42.
    EXPECT_EQ(SaveStore::Load<int>("HasPistol_Chara1_Slot0"), 30) << "loaded and in reserve, counted once";
    // A weapon the inventory lacks is still written, as -1, which keeps it apart from one that is
    // held.
    EXPECT_EQ(SaveStore::Load<int>("HasShotGun_Chara1_Slot0"), -1);
    // The shop check was false while only outside numbers had been tried, and turns true once a
    // real character's weapons are recorded.
    EXPECT_TRUE(slot->CheckWeaponShop());
}

}  // namespace
}  // namespace kiramo
