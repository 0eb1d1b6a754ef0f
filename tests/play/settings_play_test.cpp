/*
 * Works the settings pages, the title's options and the radar by tapping named controls, then
 * compares what is on screen with the state behind it: the saved settings, input scales, clock,
 * sun, fog and scene objects. Each test owns a Playthrough, and the singletons are read after the
 * taps that should have changed them. What has to outlive a run is checked by a restart followed
 * by either a new or a loaded game, which tells settings of the machine from settings of a saved
 * slot. Most switches are toggles, so a tap's meaning depends on the state before it, and several
 * tests assert that state first.
 */
#include <algorithm>
#include <cstdlib>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "characters/student_manager/student_manager.h"
#include "conversation/weapons/material_manager.h"
#include "core/camera/map_camera.h"
#include "core/flow/menu_canvases.h"
#include "core/hub/system_manager.h"
#include "core/save/save_game_manager.h"
#include "core/sound/sound_manager.h"
#include "core/text/localize.h"
#include "platform/animation/animation_player.h"
#include "platform/input/input.h"
#include "platform/render/atmosphere.h"
#include "platform/render/camera.h"
#include "platform/render/model.h"
#include "platform/render/static_group.h"
#include "platform/render/sun.h"
#include "platform/render/texture.h"
#include "platform/scene/clock.h"
#include "platform/scene/find.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"
#include "platform/storage/save_store.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "play/playthrough.h"
#include "play/town_play.h"

// The town's settings and radar, worked by their controls as a player would.
namespace kiramo {
namespace {

using testing::Contains;
using testing::Not;

// Instance is read at each call, so the result belongs to the town of the moment. A reference kept
// across a restart would not.
SystemManager& Hub() {
    return *SystemManager::Instance;
}

// The answer is false for a switch that is off, but also for a name that is not found or an object
// without a Toggle. A false result alone therefore does not prove that the switch exists. Inactive
// objects are searched too.
bool SwitchIsOn(const char* name) {
    const Ref<SceneObject> control = FindByName(name, Search::IncludeInactive);
    return control && control->Get<Toggle>() && control->Get<Toggle>()->IsOn();
}

// The taps go from the town's menu to the system settings and then to the wanted tab, so the menu
// must be closed when this is called. The settings are left open, and the caller closes them with
// Back.
void OpenSettings(Playthrough& play, const std::string& tab) {
    play.Tap("Setting");
    play.Tap("SystemSettings");
    play.Tap(tab);
}

// Changes switches on three pages, saves, restarts and loads, then checks the stored values first
// and the reopened pages after. The gun colour is the one expected to differ: it is switched off
// before the save and is on again after the load.
TEST(SettingsPlay, TheSlotsSwitchesTakeEffectAndComeBackWithTheSavedGame) {
    constexpr float kFasterStick = 0.11f;  // A step up from the look stick's own 0.1.
    Playthrough play;
    play.NewGame();
    OpenSettings(play, "TabView");
    // The stick is chosen before the speed is raised because it has its own base speed. One
    // SpeedXPlus from 0.1 gives the expected 0.11, while the look pad's own speed is 0.14.
    play.Tap("LookJoyStick");
    play.Tap("FarPlus");
    play.Tap("SpeedXPlus");
    play.Tap("WeaponColor");
    EXPECT_FALSE(SaveGameManager::Instance->WeaponColorChange);
    play.Tap("TabTown");
    play.Tap("FriendlyFire");
    play.Tap("EventNotice");
    play.Tap("StudentsMinus");
    // CarInsult is on the menu page and not on a settings tab, so the way back to the menu comes
    // first.
    play.Tap("ToMenu");
    play.Tap("CarInsult");
    play.Tap("Back");
    // Copied as a plain value before the restart, so that the loaded town's own StudentManager can
    // be compared with it.
    const StudentManager::HowMany fewer = StudentManager::Instance->NumberOfStudents;
    EXPECT_EQ(fewer, StudentManager::HowMany::Normal);
    // Compares the live input with the stored setting, which shows that the tap was applied at
    // once and not merely recorded. The figure itself is checked after the load.
    EXPECT_FLOAT_EQ(Input::AxisScale("Mouse X"), SaveGameManager::Instance->CameraSpeedX);
    EXPECT_THAT(play.Controls(), Contains("LookStick")) << "the look stick in place of the pad";
    EXPECT_THAT(play.Controls(), Not(Contains("LookPad")));
    EXPECT_FALSE(SaveGameManager::Instance->FriendlyFire);
    EXPECT_FALSE(SaveGameManager::Instance->EventNotice);
    EXPECT_EQ(*SystemManager::DisplayDistance, 210);

    play.Tap("Save");
    play.Wait(1);
    // The save gets a second of running time before the run is ended.
    play.Restart();
    play.LoadGame();
    ASSERT_EQ(Scenes::CurrentName(), "townmain");
    EXPECT_THAT(play.Controls(), Contains("LookStick"));
    EXPECT_EQ(*SystemManager::DisplayDistance, 210);
    EXPECT_FALSE(SaveGameManager::Instance->FriendlyFire);
    EXPECT_FALSE(SaveGameManager::Instance->CarInsult);
    EXPECT_TRUE(SaveGameManager::Instance->WeaponColorChange) << "a loaded town shows the guns in their own colours";
    EXPECT_FLOAT_EQ(SaveGameManager::Instance->CameraSpeedX, kFasterStick);
    EXPECT_FLOAT_EQ(Input::AxisScale("Mouse X"), kFasterStick);
    EXPECT_EQ(StudentManager::Instance->NumberOfStudents, fewer);
    OpenSettings(play, "TabTown");
    // This text proves that the town tab is really open. Without it, a false answer from
    // SwitchIsOn could also mean that the switch was not there.
    EXPECT_THAT(play.Texts(), Contains("Cars and fights hurt friends"));
    EXPECT_FALSE(SwitchIsOn("FriendlyFire"));
    play.Tap("TabView");
    EXPECT_THAT(play.Texts(), Contains("210米"));
    EXPECT_THAT(play.Texts(), Contains("0.11")) << "opening the settings keeps the speed chosen";
    EXPECT_FLOAT_EQ(Input::AxisScale("Mouse X"), kFasterStick);
    EXPECT_TRUE(SwitchIsOn("WeaponColor"));
    play.Tap("ToMenu");
    EXPECT_FALSE(SwitchIsOn("CarInsult"));
    play.Tap("Back");
    EXPECT_EQ(Clock::TimeScale(), 1);
}

// The title is walked tap by tap instead of through NewGame, so that the question about the look
// control can be answered with the stick before the town loads.
TEST(SettingsPlay, TheLookStickChosenBeforeTheFirstGameIsTheTownsAndTheQuestionIsNotAskedAgain) {
    Playthrough play;
    play.Tap("Agree");
    play.Wait(4);
    play.Tap("New Game");
    play.Tap("LookStickChoice");
    play.Tap("Go");
    ASSERT_TRUE(TownPlay::WaitFor(play, "townmain"));
    play.Wait(1);
    EXPECT_THAT(play.Controls(), Contains("LookStick"));
    EXPECT_THAT(play.Controls(), Not(Contains("LookPad")));
    // The settings' switch says so, and opening them keeps a speed changed since.
    OpenSettings(play, "TabView");
    EXPECT_TRUE(SwitchIsOn("LookJoyStick"));
    // One step from the stick's 0.1 gives 0.11. If opening the settings applied the stick's base
    // speed again, the second opening would bring back 0.1 and the checks below would fail.
    play.Tap("SpeedXPlus");
    play.Tap("Back");
    OpenSettings(play, "TabView");
    EXPECT_FLOAT_EQ(SaveGameManager::Instance->CameraSpeedX, 0.11f);
    EXPECT_THAT(play.Texts(), Contains("0.11"));
    play.Tap("Back");

    // Agree is tapped on the first run alone. After the restart the title needs just its four
    // seconds before New Game can be tapped.
    play.Restart();
    play.Wait(4);
    play.Tap("New Game");
    EXPECT_THAT(play.Controls(), Not(Contains("LookStickChoice"))) << "asked before the very first game only";
}

// Follows two values from the title's settings through a restart and on into a new town, where the
// language button and the music slider must show the same values.
TEST(SettingsPlay, TheTitlesLanguageAndMusicLevelAreKeptForTheNextRunAndTheLanguageButtonSaysWhichItIs) {
    Playthrough play;
    play.Tap("Agree");
    play.Wait(4);
    play.Tap("Settings");
    EXPECT_THAT(play.Texts(), Contains("Language:English"));
    play.Tap("Language");
    EXPECT_THAT(play.Texts(), Contains("Language:Japanese"));
    const float music = SoundManager::Instance()->volume.bgm;
    // A drag to the left lowers the level. The exact result is not assumed: it is read back and
    // used as the expected value after the restart and in the town.
    play.Drag("Music", {-80, 0});
    const float quieter = SoundManager::Instance()->volume.bgm;
    EXPECT_LT(quieter, music);
    play.Tap("Close");  // Which keeps both.

    play.Restart();
    play.Wait(4);
    EXPECT_FLOAT_EQ(SoundManager::Instance()->volume.bgm, quieter);
    play.Tap("Settings");
    EXPECT_THAT(play.Texts(), Contains("Language:Japanese")) << "the button reads the language in use";
    play.Tap("Close");
    play.NewGame();
    EXPECT_EQ(Localize::Instance()->CurrentLanguage, "Japanese");
    OpenSettings(play, "TabSystem");
    EXPECT_THAT(play.Texts(), Contains("Language:Japanese"));
    // The slider is picked by its object's name. The loop does not stop at a match, so with two
    // sliders of that name the last one found would be used.
    Ref<Slider> musicSlider;
    for (const Ref<Slider>& slider : FindAll<Slider>())
        if (slider->Object().name == "Music") musicSlider = slider;
    ASSERT_TRUE(musicSlider);
    EXPECT_FLOAT_EQ(musicSlider->Value(), quieter) << "the town's slider shows the level set on the title";
    // The title's tap went from English to Japanese and this one goes back, so a tap on either
    // button moves to the other language.
    play.Tap("Language");
    EXPECT_THAT(play.Texts(), Contains("Language:English"));
    play.Tap("Back");
}

// Covers switches that belong to the machine and not to a saved slot. The game is never saved
// here, so whatever outlasts the restart was stored by the switch itself.
TEST(SettingsPlay, TheMachinesSwitchesShowAtOnceAndMemorySavingIsKeptForTheNextRun) {
    Playthrough play;
    play.NewGame();
    OpenSettings(play, "TabView");
    // The taps flip the switch, so the expected off and on below hold only if shadows start on.
    // The blob shadow must always be the opposite of the sun's.
    ASSERT_TRUE(Sun::Current()->castsShadows);
    play.Tap("Shadows");
    EXPECT_FALSE(Sun::Current()->castsShadows);
    EXPECT_TRUE(Hub().BlobShadow->IsActiveSelf()) << "the round shadow stays without the sun's";
    play.Tap("Shadows");
    EXPECT_TRUE(Sun::Current()->castsShadows);
    EXPECT_FALSE(Hub().BlobShadow->IsActiveSelf()) << "the round shadow makes way for the sun's";
    play.Tap("TabSystem");
    play.Tap("FPSVisible");
    play.Tap("MemorySave");
    play.Tap("Resolution800");
    play.Tap("Back");
    play.Wait(1);
    EXPECT_TRUE(CanvasInfoManager::Instance->FPS->IsActiveSelf()) << "the frame rate shows over the town";
    // Read from the store and not from the switch, which shows that closing the settings is enough
    // and no Save is needed.
    EXPECT_EQ(SaveStore::Load<bool>("MemorySave"), true);
    play.Restart();
    // A new game, not a loaded one: the value must come from the machine's store and not from a
    // slot.
    play.NewGame();
    OpenSettings(play, "TabSystem");
    EXPECT_THAT(play.Controls(), Contains("MemorySave"));
    EXPECT_EQ(SaveStore::Load<bool>("MemorySave"), true);
    EXPECT_THAT(play.Controls(), Not(Contains("StudentsMinus"))) << "the hidden students stay away while it is on";
}

TEST(SettingsPlay, TheViewAndMachineSwitchesShowTheirEffectInTheRunningTown) {
    Playthrough play;
    play.NewGame();
    // Counts the models in the scene whose material is the manager's own WeaponPink. It compares
    // material identity, so a gun given a pink copy would not be counted. The scene is searched
    // again at each call.
    const auto pinkGuns = [] {
        return std::ranges::count_if(FindAll<Model>(), [](const Ref<Model>& model) {
            return model->GetMaterial() == MaterialManager::Instance->WeaponPink;
        });
    };
    // Starting from none makes any pink gun found later the work of the switch.
    ASSERT_EQ(pinkGuns(), 0);
    OpenSettings(play, "TabView");
    play.Tap("WeaponColor");
    EXPECT_GT(pinkGuns(), 0) << "the pistol lying by the start turns pink";
    // Both speeds are moved off their defaults first, so that SpeedReset has something to undo. A
    // new game uses the look pad, hence 0.14 and 0.1 and not the stick's speed.
    play.Tap("SpeedXPlus");
    play.Tap("SpeedYPlus");
    play.Tap("SpeedReset");
    EXPECT_FLOAT_EQ(Input::AxisScale("Mouse X"), 0.14f) << "the look pad's own speeds";
    EXPECT_FLOAT_EQ(Input::AxisScale("Mouse Y"), 0.1f);
    EXPECT_THAT(play.Texts(), Contains("0.14"));

    play.Tap("TabSystem");
    // The switch starts on, with the cap at 30. The first tap turns it off and gives 60, the
    // second brings 30 back.
    play.Tap("FPS30");
    EXPECT_EQ(Clock::FrameCap(), 60);
    play.Tap("FPS30");
    EXPECT_EQ(Clock::FrameCap(), 30);
    // The size of the slow step is left open: the first tap must change it, and the second must
    // restore exactly the value read here.
    const float step = Clock::MaxFrameStep();
    play.Tap("Slow");
    EXPECT_NE(Clock::MaxFrameStep(), step);
    play.Tap("Slow");
    EXPECT_EQ(Clock::MaxFrameStep(), step);
    play.Tap("Animator");
    EXPECT_FALSE(Hub().m_CharacterAnimatorMonitor->IsEnabled()) << "the player's motion held for a look";
    play.Tap("Animator");
    EXPECT_TRUE(Hub().m_CharacterAnimatorMonitor->IsEnabled());
    play.Tap("Back");
    EXPECT_EQ(Clock::TimeScale(), 1);
}

// Hiding the trees must deactivate the groups without undoing their merging, so the number of
// batches before and after has to agree.
TEST(SettingsPlay, TheTreesSwitchHidesTheTownsTreesAndBringsThemBackStillMerged) {
    Playthrough play;
    play.NewGame();
    play.Wait(1);
    // This refers to the hub's own list, which is fine here because the test stays in one town
    // throughout.
    const std::vector<Ref<SceneObject>>& trees = Hub().TreeObjs;
    // With an empty list the comparisons of zero with zero below would pass without testing
    // anything.
    ASSERT_GT(trees.size(), 10u);
    // Adds up the batches over the tree groups. Each group must have a StaticGroup, since it is
    // used unchecked.
    const auto batches = [&] {
        std::size_t count = 0;
        for (const Ref<SceneObject>& group : trees) count += group->Get<StaticGroup>()->Batches().size();
        return count;
    };
    const std::size_t merged = batches();
    EXPECT_GT(merged, 0u) << "the trees are drawn by cells, not one by one";
    const auto shown = [&] {
        return std::ranges::count_if(trees, [](const auto& group) { return group->IsActive(); });
    };
    EXPECT_EQ(shown(), std::ssize(trees));
    OpenSettings(play, "TabView");
    ASSERT_TRUE(SwitchIsOn("Trees"));
    play.Tap("Trees");
    EXPECT_EQ(shown(), 0);
    play.Tap("Trees");
    EXPECT_EQ(shown(), std::ssize(trees));
    play.Tap("Back");
    // The town runs on before the recount, so that groups that came back unmerged or were merged
    // twice would show as a different number.
    play.Wait(0.5f);
    EXPECT_EQ(batches(), merged);
}

// There is no restart here: the rate has to hold within one run while the town is left for the
// title and built anew.
TEST(SettingsPlay, TheFrameRateSwitchShowsTheRateChosenEarlierInTheRun) {
    Playthrough play;
    play.NewGame();
    OpenSettings(play, "TabSystem");
    ASSERT_TRUE(SwitchIsOn("FPS30"));
    play.Tap("FPS30");
    // Through the title and into a new town, the rate chosen holds, and the switch says so.
    play.Tap("ToTitle");
    play.Tap("ToTitleYes");
    play.Wait(1);
    ASSERT_EQ(Scenes::CurrentName(), "Title");
    play.NewGame();
    EXPECT_EQ(Clock::FrameCap(), 60);
    OpenSettings(play, "TabSystem");
    EXPECT_FALSE(SwitchIsOn("FPS30"));
    play.Tap("FPS30");
    // The switch must show the true state for this to work. If it stood at on while the cap was
    // 60, the first tap would turn it off and leave the cap at 60.
    EXPECT_EQ(Clock::FrameCap(), 30) << "the first tap goes back to 30";
}

// Tries the switch both at night, when it has to clear fog already there, and at noon, when
// turning it back on must not bring fog into the day.
TEST(SettingsPlay, TheNightFogSwitchClearsTheNightAndLeavesTheDayClear) {
    Playthrough play;
    play.NewGame();
    play.SetClock(21, 0);
    play.Wait(3);
    ASSERT_TRUE(Atmosphere::Current()->fog.on) << "the midnight fog from 20:00";
    OpenSettings(play, "TabView");
    play.Tap("NightFog");
    EXPECT_FALSE(Atmosphere::Current()->fog.on);
    play.Tap("Back");
    play.Wait(3);
    EXPECT_FALSE(Atmosphere::Current()->fog.on) << "and the night does not bring it back";

    // Through the early morning, which puts the night away, to noon.
    play.SetClock(4, 30);
    play.Wait(2);
    play.SetClock(12, 0);
    play.Wait(1);
    OpenSettings(play, "TabView");
    play.Tap("NightFog");
    play.Tap("Back");
    play.Wait(1);
    EXPECT_FALSE(Atmosphere::Current()->fog.on) << "no black fog at noon";
    // The fog's return at 21:00 shows that the tap at noon did turn the switch on, although
    // nothing was to be seen of it then.
    play.SetClock(21, 0);
    play.Wait(3);
    EXPECT_TRUE(Atmosphere::Current()->fog.on);
}

// With KIRAMO_SHOTS set to a folder, the radar is also written there as a picture to look at.
TEST(RadarPlay, ItMarksTheFightersFromAboveAndClosingGivesBackTheFogTimeAndControls) {
    Playthrough play({.draw = std::getenv("KIRAMO_SHOTS") != nullptr});
    play.NewGame();
    const Vec3 here = Hub().m_Character->transform.Position();
    std::vector<Ref<SceneObject>> fighters;
    // The fighters stand 4, 8 and 12 m along x from the player and 10 m along z, so a mark set
    // over the wrong fighter is at least 4 m out.
    for (int i = 0; i < 3; ++i) {
        SceneObject& fighter = SceneObject::Create("Fighter", here + Vec3{4.0f * static_cast<float>(i + 1), 0, 10});
        Hub().BattleCntAdd(fighter, true);
        fighters.emplace_back(fighter);
    }
    // The fog is forced on so that the radar has something to clear and to restore. Starting from
    // a clear town, both checks would pass without effect.
    Atmosphere::Current()->fog.on = true;  // As on a night with fog.
    Hub().MessageAdd("A message on the HUD");
    play.Wait(0.1f);
    ASSERT_TRUE(Hub().m_Message->IsActive());

    play.Tap("Radar");
    EXPECT_FALSE(Hub().m_Message->IsActive()) << "the HUD makes way for the map";
    EXPECT_THAT(play.Texts(), Not(Contains("Enemies")));
    MapCamera& radar = *MapCamera::Instance;
    EXPECT_EQ(Clock::TimeScale(), 0);
    EXPECT_THAT(play.Controls(), Not(Contains("MoveStick")));
    EXPECT_FALSE(Atmosphere::Current()->fog.on) << "the radar sees the town clear";
    // Camera and marks are both set at heights above the player, not above zero, so the radar
    // works on raised ground too.
    EXPECT_NEAR(radar.GetTransform().Position().y, here.y + MapCamera::kCameraHeight, 0.01f);
    ASSERT_EQ(radar.MarkEnemys.size(), 3u);
    // Marks are in the order in which the fighters were added, so index 2 goes with the third
    // fighter at x + 12.
    EXPECT_NEAR(radar.MarkEnemys[2]->transform.Position().x, fighters[2]->transform.Position().x, 0.01f);
    EXPECT_NEAR(radar.MarkEnemys[2]->transform.Position().y, here.y + MapCamera::kMarkHeight, 0.01f);
    EXPECT_TRUE(radar.MarkLovers.empty());
    EXPECT_FALSE(Camera::Main()->layers.Has(radar.MarkGreen->Layer())) << "the marks are the radar's alone";
    const Ref<SceneObject> names = FindByName("PlaceNames");
    const Ref<SceneObject> policeBox = names ? names->FindChild("Police box") : Ref<SceneObject>{};
    ASSERT_TRUE(policeBox) << "the places are named on the map";
    EXPECT_EQ(policeBox->Layer(), radar.MarkGreen->Layer());
    // A name's picture keeps only the columns that its letters need, and lies over as much of the name's 40 m.
    for (const Ref<SceneObject>& name : names->Children()) {
        const Ref<Model> sheet = name->Get<Model>();
        // The full picture of 512 columns covers 40 m. A name that needs 256 columns must
        // therefore lie on a sheet 20 m wide, or its letters would be stretched.
        EXPECT_NEAR(sheet->GetMesh()->Bounds().Size().x / 40, sheet->GetMaterial()->texture->Width() / 512.0f, 1e-4f)
            << name->name;
    }
    EXPECT_LE(names->FindChild("Gym")->Get<Model>()->GetMaterial()->texture->Width(), 256);
    if (const char* folder = std::getenv("KIRAMO_SHOTS")) play.Shot(std::string(folder) + "/radar marks.png");

    play.Tap("CloseRadar");
    EXPECT_EQ(Clock::TimeScale(), 1);
    EXPECT_THAT(play.Controls(), Contains("MoveStick"));
    EXPECT_TRUE(Atmosphere::Current()->fog.on) << "the fog comes back as it was";
    EXPECT_TRUE(Hub().m_Message->IsActive()) << "and so does the HUD, with the message still to read";
    EXPECT_THAT(play.Texts(), Contains("Enemies"));

    // Two of the three fighters leave, and the radar is opened again. The marks must be made anew:
    // adding to the old list would give 3 + 1 = 4 instead of 1.
    Hub().BattleCntAdd(fighters[0], false);
    Hub().BattleCntAdd(fighters[1], false);
    play.Tap("Radar");
    EXPECT_EQ(radar.MarkEnemys.size(), 1u) << "a mark for each fighter left";
    play.Tap("CloseRadar");
}

}  // namespace
}  // namespace kiramo
