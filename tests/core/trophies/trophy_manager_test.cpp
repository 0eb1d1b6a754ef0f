/*
 * Earns, rewards, saves and reloads trophies and watches the toast that announces them.
 * MissionClear marks an entry in the manager's list and shows the toast, whose wording comes from
 * the word tables in Localize. Save and Load carry the earned flags through a slot named by a
 * suffix, and Load also tells the hub about the speed trophy. The tests that reload call Restart
 * first and build a fresh manager, so nothing is left from the earlier one in memory.
 */
#include "core/trophies/trophy_manager.h"

#include <set>

#include "characters/character_status.h"
#include "content/text_tables.h"
#include "core/hub/system_manager.h"
#include "core/save/records.h"
#include "core/text/localize.h"
#include "core/trophies/canvas_trophy_message_manager.h"
#include "platform/storage/save_store.h"
#include "platform/ui/label.h"
#include "support/fixtures.h"

namespace kiramo {
namespace {

class Trophies : public EngineTest {
protected:
    Trophies() {
        // The tables are loaded first because trophy names, and with them the toast's text, are
        // looked up there.
        LoadTextTables(SceneObject::Create("Localize").Add<Localize>());
        SceneObject& toastObject = SceneObject::Create("CanvasTrophyMessage");
        toast = toastObject.Add<CanvasTrophyMessageManager>();
        toast->textMes = toastObject.AddChild("textMes").Add<Label>();
        manager = SceneObject::Create("TrophyManager").Add<TrophyManager>();
        // The toast starts hidden, so finding it active later means that earning a trophy has
        // shown it.
        toastObject.SetActive(false);
    }

    Ref<CanvasTrophyMessageManager> toast;
    Ref<TrophyManager> manager;
};

TEST_F(Trophies, AllFortySixAreListedInOrderEachWithAnEnglishName) {
    const std::vector<Trophy>& trophys = manager->trophys;
    ASSERT_EQ(trophys.size(), 46u);
    std::set<std::string> names;
    for (int i = 0; i < 46; ++i) {
        const Trophy& trophy = trophys[i];
        // IDs count from 1 and the list from 0, so index 0 holds ID 1 and index 45 holds ID 46.
        // Inserting an ID in the middle would shift the positions by which saved slots are read.
        EXPECT_EQ(static_cast<int>(trophy.tID), i + 1);
        EXPECT_FALSE(trophy.Clear || trophy.Skip);
        const std::string_view key = Trophy::NameOf(trophy.tID);
        const std::string name = Localize::Instance()->FindKey(key);
        // FindKey answers an unknown key with the key itself, so equality means that the row is
        // missing.
        EXPECT_NE(name, key) << key << " has no row in the word table";
        names.insert(name);
    }
    EXPECT_EQ(names.size(), 46u) << "two trophies share a name";
    EXPECT_EQ(Trophy::NameOf(Trophy::ID::SuiroGaikotu), "SuiroGaikotu");
    // 47 is one past the last ID and has an empty name instead of a failure.
    EXPECT_EQ(Trophy::NameOf(static_cast<Trophy::ID>(47)), "");
    EXPECT_TRUE(std::ranges::any_of(trophys, &Trophy::Secret));
}

TEST_F(Trophies, ATrophyIsEarnedOnceWithOneToastThatGoesAfterThreeSeconds) {
    EXPECT_FALSE(manager->MissionCheck(Trophy::ID::Jugyou_Kokugo));
    manager->MissionClear(Trophy::ID::Jugyou_Kokugo);
    EXPECT_TRUE(manager->MissionCheck(Trophy::ID::Jugyou_Kokugo));
    EXPECT_TRUE(toast->Object().IsActive());
    EXPECT_EQ(toast->textMes->text, "Trophy [ Japanese Lesson ] Complete!");

    // Emptying the label makes a second toast visible: had the repeated call written one, the text
    // would no longer be empty.
    toast->textMes->text.clear();
    manager->MissionClear(Trophy::ID::Jugyou_Kokugo);
    EXPECT_EQ(toast->textMes->text, "") << "an earned trophy shows no second toast";
    // 2.9 s and then 3.1 s after the toast appeared, one on each side of its three seconds.
    RunSeconds(2.9f);
    EXPECT_TRUE(toast->Object().IsActive());
    RunSeconds(0.2f);
    EXPECT_FALSE(toast->Object().IsActive());
}

TEST_F(Trophies, AnUnlistedTrophyIsNeitherEarnedNorToasted) {
    // Cut to its first three entries, the list no longer holds SuiroGaikotu, and MissionClear must
    // then change nothing and stay silent.
    manager->trophys.resize(3);
    manager->MissionClear(Trophy::ID::SuiroGaikotu);
    EXPECT_FALSE(manager->MissionCheck(Trophy::ID::SuiroGaikotu));
    EXPECT_FALSE(toast->Object().IsActive());
}

TEST_F(Trophies, LessonsAndFightsRaiseStatsAndEventsPayMoney) {
    CharacterStatus& player = SceneObject::Create("Player").Add<CharacterStatus>();
    // One player receives all five rewards before anything is read, so the expected stats are
    // totals and not the effect of a single trophy.
    manager->TrophyReward(Trophy::ID::Jugyou_Eigo, player);
    manager->TrophyReward(Trophy::ID::Jugyou_Taiiku_Swim, player);
    manager->TrophyReward(Trophy::ID::Event_Gaikotu, player);
    manager->TrophyReward(Trophy::ID::Event_Zou, player);
    manager->TrophyReward(Trophy::ID::Car230kmh, player);
    EXPECT_FLOAT_EQ(player.Intelligence, 2);
    EXPECT_FLOAT_EQ(player.LegStrength, 6);
    EXPECT_FLOAT_EQ(player.ArmStrength, 6);
    using Kind = TrophyManager::Reward::Kind;
    // RewardOf tells kind and amount without a player to pay. Money differs from event to event,
    // 2000 here and 3000 below, and Suiro brings nothing.
    EXPECT_EQ(TrophyManager::RewardOf(Trophy::ID::Event_Ga).kind, Kind::Money);
    EXPECT_EQ(TrophyManager::RewardOf(Trophy::ID::Event_Ga).amount, 2000);
    EXPECT_EQ(TrophyManager::RewardOf(Trophy::ID::Event_LostPerson).amount, 3000);
    EXPECT_EQ(TrophyManager::RewardOf(Trophy::ID::Suiro).kind, Kind::None);
}

TEST_F(Trophies, ALoadedSpeedTrophyIsNotEarnedAgainAtTheWheel) {
    manager->MissionClear(Trophy::ID::Car230kmh);
    ASSERT_TRUE(manager->Save("_Slot0"));
    Restart();
    // The hub is there before Load runs, since Load has to set its flag. Neither Localize nor a
    // toast is made again after the restart, so loading works without them.
    SystemManager& hub = SceneObject::Create("SystemManager").Add<SystemManager>();
    TrophyManager& fresh = SceneObject::Create("TrophyManager").Add<TrophyManager>();
    // The unused slot is tried first. Once _Slot0 has been loaded the flag is true, and the check
    // for the other slot would mean nothing.
    fresh.Load("_Slot1");
    EXPECT_FALSE(hub.TrophyCar230Clear) << "another slot";
    fresh.Load("_Slot0");
    EXPECT_TRUE(hub.TrophyCar230Clear);
}

TEST_F(Trophies, ASlotGivesBackWhatWasEarnedByPosition) {
    manager->MissionClear(Trophy::ID::Jugyou_Kateika_Ankou);
    manager->MissionClear(Trophy::ID::SuiroGaikotu);
    ASSERT_TRUE(manager->Save("_Slot0"));
    // The key in the store is "trophys" followed by the slot's suffix.
    EXPECT_TRUE(SaveStore::Has("trophys_Slot0"));

    Restart();
    TrophyManager& fresh = SceneObject::Create("TrophyManager").Add<TrophyManager>();
    fresh.Load("_Slot1");
    EXPECT_FALSE(fresh.MissionCheck(Trophy::ID::Jugyou_Kateika_Ankou)) << "another slot";
    fresh.Load("_Slot0");
    EXPECT_TRUE(fresh.MissionCheck(Trophy::ID::Jugyou_Kateika_Ankou));
    EXPECT_TRUE(fresh.MissionCheck(Trophy::ID::SuiroGaikotu));
    EXPECT_FALSE(fresh.MissionCheck(Trophy::ID::Jugyou_Kokugo));

    // A stored list of another length, or in another order, is copied by position as far as both reach.
    fresh.ClearCopy({{Trophy::ID::None, false}, {Trophy::ID::None, true}});
    // Both entries carry the ID None, yet the flags land at positions 0 and 1, so the IDs play no
    // part in the copy. Position 45 lies beyond the two entries and keeps the flag loaded from the
    // slot.
    EXPECT_FALSE(fresh.trophys[0].Clear);
    EXPECT_TRUE(fresh.trophys[1].Clear);
    EXPECT_TRUE(fresh.trophys[45].Clear);
}

}  // namespace
}  // namespace kiramo
