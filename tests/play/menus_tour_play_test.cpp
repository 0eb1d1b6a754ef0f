#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/town/town.h"
#include "core/hub/system_manager.h"
#include "platform/character/health.h"
#include "platform/scene/clock.h"
#include "platform/scene/find.h"
#include "platform/scene/scenes.h"
#include "play/playthrough.h"

// Every screen of the title and the town, every control on it tapped: no fault, and each left with time running and
// the controls back. Opening and leaving a screen are tested with it; what each control does, in the tests beside.
namespace kiramo {
namespace {

using testing::Contains;
using testing::Not;

/// Taps each control the screen offers as it opens, but those that leave it, then taps those that flip back.
void TapEveryControl(Playthrough& play, const std::set<std::string>& leaving, const std::set<std::string>& twice = {}) {
    for (const std::string& name : play.Controls()) {
        if (leaving.contains(name)) continue;
        SCOPED_TRACE(name);
        play.Tap(name);
        if (twice.contains(name)) play.Tap(name);
        play.Wait(0.1f);
    }
}

void ExpectPlayGoesOn(const Playthrough& play) {
    EXPECT_EQ(Clock::TimeScale(), 1);
    EXPECT_THAT(play.Controls(), Contains("MoveStick"));
}

TEST(MenusTour, EveryControlOfEveryScreenWorksAndEachScreenGivesThePlayBack) {
    Playthrough play;
    play.Tap("Agree");
    play.Wait(4);
    play.Tap("Settings");
    TapEveryControl(play, {"Close", "Privacy", "Contact"}, {"MemorySave", "Language"});
    play.Drag("Music", {-60, 0});
    for (const char* page : {"Privacy", "Contact"}) {
        play.Tap(page);
        EXPECT_THAT(play.Controls(), Contains("PageDone"));
        play.Tap("PageDone");
    }
    play.Tap("Close");
    EXPECT_EQ(Clock::TimeScale(), 1);

    // The start dialog, with the question before the very first game; left by both its ways out, and the title's
    // buttons are there again.
    for (const auto& [look, away] :
         std::vector<std::pair<const char*, const char*>>{{"LookStickChoice", "Back"}, {"LookPad", "Close"}}) {
        SCOPED_TRACE(away);
        play.Tap("New Game");
        EXPECT_THAT(play.Controls(), Contains("LookStickChoice"));
        play.Tap(look);
        EXPECT_THAT(play.Texts(), Contains("A new school day begins in Kiramo town, with ¥5000 in your purse."));
        play.Tap(away);
        EXPECT_THAT(play.Controls(), Contains("CharaMake"));
    }
    play.NewGame();

    // The HUD's own buttons, but for those that open a screen of their own, which follow.
    TapEveryControl(play, {"LookPad", "MoveStick", "Setting", "Radar", "Trophy", "Help", "Camera", "Item"},
                    {"Zoom", "Crouch", "JetPack"});
    play.Wait(2);
    ExpectPlayGoesOn(play);

    // The game menu, but for the warps and the characters, which have tests of their own.
    play.Tap("Setting");
    EXPECT_EQ(Clock::TimeScale(), 0);
    for (const char* control : {"SkipTime", "SaveGame", "RepairCar0", "RepairCar1", "CarInsult", "CarInsult"}) {
        SCOPED_TRACE(control);
        play.Tap(control);
        play.Wait(0.5f);
    }
    play.Tap("Back");
    ExpectPlayGoesOn(play);

    // The menu's ways to the status, the help and the trophies, each closed by its own button.
    for (const auto& [control, done] : std::vector<std::pair<const char*, const char*>>{
             {"MenuStatus", "Close"}, {"MenuHelp", "HelpDone"}, {"MenuTrophies", "Close"}}) {
        SCOPED_TRACE(control);
        play.Tap("Setting");
        play.Tap(control);
        EXPECT_THAT(play.Controls(), Not(Contains("SkipTime"))) << "the menu makes way";
        play.Tap(done);
        ExpectPlayGoesOn(play);
    }
    // A locked character's question, left without unlocking by either way.
    for (const char* away : {"NotNow", "Close"}) {
        SCOPED_TRACE(away);
        play.Tap("Setting");
        play.Tap("Chara2");
        EXPECT_THAT(play.Controls(), Contains("Unlock"));
        play.Tap(away);
        EXPECT_THAT(play.Controls(), Not(Contains("Unlock")));
        play.Tap("Back");
        ExpectPlayGoesOn(play);
    }

    // Each page of the settings.
    play.Tap("Setting");
    play.Tap("SystemSettings");
    const std::set<std::string> leaving{"Close",   "Back",      "ToMenu",  "TabTown",
                                        "TabView", "TabSystem", "ToTitle", "CrowdOff"};
    const std::set<std::string> flipping{
        "SwitchBoys",  "SwitchGirls",  "SwitchTeachers", "SwitchShops",     "SwitchPolice", "SwitchCars",
        "SwitchEnemy", "FriendlyFire", "EventNotice",    "PlayCharacterAI", "SkipAI",       "LookJoyStick",
        "HairPhysics", "Shadows",      "NightFog",       "WeaponColor",     "FPS30",        "Slow",
        "MemorySave",  "FPSVisible",   "Animator",       "Language"};
    for (const char* tab : {"TabTown", "TabView", "TabSystem"}) {
        SCOPED_TRACE(tab);
        play.Tap(tab);
        TapEveryControl(play, leaving, flipping);
        EXPECT_EQ(Clock::TimeScale(), 0) << "the settings keep the game paused";
    }
    play.Tap("ToTitle");
    play.Tap("Stay");
    play.Tap("TabTown");
    play.Tap("CrowdOff");
    play.Tap("ToMenu");
    EXPECT_THAT(play.Controls(), Contains("SkipTime"));
    play.Tap("Close");
    ExpectPlayGoesOn(play);

    play.Tap("Help");
    for (int page = 0; page < 7; ++page) play.Tap("NextPage");
    play.Tap("PrevPage");
    play.Tap("HelpDone");
    ExpectPlayGoesOn(play);

    play.Tap("Radar");
    EXPECT_THAT(play.Controls(), Not(Contains("MoveStick")));
    play.Tap("CloseRadar");
    ExpectPlayGoesOn(play);

    play.Tap("Trophy");
    play.Tap("Close");
    ExpectPlayGoesOn(play);

    play.Tap("Camera");
    play.Wait(1.5f);
    ExpectPlayGoesOn(play);

    // The shop at a counter, and the bag with what was bought in it.
    play.Tap("Setting");
    play.Tap("WarpConvenienceStore");
    // Its clerk comes out to the till as she steps in among the shelves.
    const Spot& aisle = FindFirst<TownSpots>()->spots.At("Convenience store/Customer");
    play.Place(aisle.position, aisle.yaw);
    play.Wait(0.5f);
    play.Face(146);
    play.Wait(1);
    play.Tap("Buy");
    EXPECT_EQ(Clock::TimeScale(), 0);
    play.Tap("CanvasShopping 1");
    play.Wait(0.5f);
    ExpectPlayGoesOn(play);
    play.Tap("Item");
    EXPECT_EQ(Clock::TimeScale(), 0);
    play.Tap("Close");
    ExpectPlayGoesOn(play);

    // Knocked out: the offer to get up again is the only way on, and getting up gives the play back.
    SystemManager::Instance->m_Character->Get<Health>()->Kill();
    play.Wait(3.5f);
    EXPECT_THAT(play.Controls(), Contains("GetUp"));
    EXPECT_THAT(play.Controls(), Not(Contains("MoveStick")));
    play.Tap("GetUp");
    play.Wait(0.5f);
    ExpectPlayGoesOn(play);

    play.Tap("Setting");
    play.Tap("SystemSettings");
    play.Tap("TabSystem");
    play.Tap("ToTitle");
    play.Tap("ToTitleYes");
    play.Wait(1);
    EXPECT_EQ(Scenes::CurrentName(), "Title");
    EXPECT_EQ(Clock::TimeScale(), 1);
}

}  // namespace
}  // namespace kiramo
