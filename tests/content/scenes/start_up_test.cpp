/*
 * Plays the way from the first notice to the title, through the loading screen into the town and
 * back, by tapping controls as a player would. The tests then look at the current scene, the
 * visible texts and controls, stored preferences and saves, and the managers. Each test starts its
 * own Playthrough and has to agree to the notice before the title can come up; after a restart the
 * stored agreement does that. Later tests repeat the round trip to find managers, listed bodies or
 * objects that pile up.
 */
#include <string>
#include <vector>

#include "core/flow/destroy_manager.h"
#include "core/flow/fade_manager.h"
#include "core/flow/load_game_manager.h"
#include "core/flow/url_manager.h"
#include "core/sound/sound_manager.h"
#include "platform/scene/clock.h"
#include "platform/scene/find.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "platform/storage/save_store.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "play/playthrough.h"
#include "support/fixtures.h"

namespace kiramo {
namespace {

using testing::Contains;
using testing::Each;
using testing::IsEmpty;
using testing::Not;

// False both for an object that doesn't exist and for one that is inactive. The search has to
// include inactive objects, since the panels asked about may be switched off.
bool IsShown(std::string_view name) {
    const Ref<SceneObject> object = FindByName(name, Search::IncludeInactive);
    return object && object->IsActive();
}

/// From an agreed start to the title.
void ToTitle(Playthrough& play) {
    // The health notice stays for 3 s, so this has to be called just after agreeing or restarting.
    play.Wait(3.2f);
    // A failed ASSERT leaves only this helper; the calling test goes on from whatever scene is up.
    ASSERT_EQ(Scenes::CurrentName(), "Title");
}

/// From the title into the town by the new-game button and its dialog.
void NewGameToTown(Playthrough& play) {
    play.Tap("New Game");
    // This step is optional: the pad is tapped if it is up, and otherwise the dialog is ready for
    // the next tap.
    play.TapIfShown("LookPad");
    play.Tap("Start");
    play.Wait(0.5f);
    ASSERT_EQ(Scenes::CurrentName(), "townmain");
}

TEST(StartUp, TheAgreementIsAskedForOnceAndDecliningKeepsItUp) {
    Playthrough play;
    EXPECT_EQ(Scenes::CurrentName(), "Notice");
    EXPECT_THAT(play.Controls(), testing::UnorderedElementsAre("Agree", "Decline"));
    EXPECT_THAT(play.Texts(), Contains(testing::HasSubstr("sends nothing anywhere")));

    play.Tap("Decline");
    play.Wait(5);
    EXPECT_EQ(Scenes::CurrentName(), "Notice");
    EXPECT_THAT(play.Controls(), Contains("Agree"));
    // Declining must not store anything under the key that agreeing sets to 1, or the next start
    // would skip the question.
    EXPECT_FALSE(Preferences::Has("1001"));

    play.Tap("Agree");
    EXPECT_EQ(Preferences::GetInt("1001"), 1);
    EXPECT_THAT(play.Texts(), Contains("For your health"));
    EXPECT_THAT(play.Controls(), IsEmpty());
    // 2.7 s and then 0.4 s more bracket the 3 s of the notice: it is still up at 2.7 and gone by
    // 3.1.
    play.Wait(2.7f);
    EXPECT_EQ(Scenes::CurrentName(), "Notice") << "the health notice stays for 3 s";
    play.Wait(0.4f);
    EXPECT_EQ(Scenes::CurrentName(), "Title");

    // The preference outlasts the restart, so the game goes straight to the health notice, and the
    // same 3 s are bracketed again.
    play.Restart();
    EXPECT_THAT(play.Controls(), IsEmpty()) << "agreed already";
    EXPECT_THAT(play.Texts(), Contains("For your health"));
    play.Wait(2.9f);
    EXPECT_EQ(Scenes::CurrentName(), "Notice");
    play.Wait(0.2f);
    EXPECT_EQ(Scenes::CurrentName(), "Title");
}

TEST(StartUp, TheTitleOffersLoadingOnlyOnceASlotHasBeenSaved) {
    Playthrough play;
    play.Tap("Agree");
    ToTitle(play);
    EXPECT_THAT(play.Controls(), Not(Contains("LoadGame")));
    EXPECT_FALSE(IsShown("ReviewButton"));
    EXPECT_THAT(play.Texts(), Contains(testing::StartsWith("Ver ")));

    // The settings panel puts the volumes on its sliders, and closing it saves them and shows the review button.
    play.Tap("Settings");
    EXPECT_FLOAT_EQ(FindByName("Music")->Get<Slider>()->Value(), 0.7f);
    // The drag to the left takes the slider from 0.7 down to its lower end. A volume of 0 has no
    // finite value in decibels, so the mixer is expected to stand at -80.
    play.Drag("Music", {-400, 0});
    play.Tap("Close");
    EXPECT_FALSE(IsShown("CanvasSystem"));
    EXPECT_TRUE(IsShown("ReviewButton"));
    EXPECT_EQ(SaveStore::Load<float>("VolumeBGM"), 0.0f);
    EXPECT_EQ(SoundManager::Instance()->m_AudioMixer.Decibels("BGMVolume"), -80);

    // The first list exists but has no used slot, so finding a list isn't enough to offer loading.
    // In the second only the last slot is used, so looking at the first slot alone isn't enough
    // either.
    for (const std::vector<bool>& saved : {std::vector{false, false}, std::vector{false, true}}) {
        SCOPED_TRACE(saved[1]);
        ASSERT_TRUE(SaveStore::Save("Saved", saved));
        play.Restart();
        ToTitle(play);
        EXPECT_EQ(std::ranges::count(play.Controls(), "LoadGame"), saved[1] ? 1 : 0);
    }
}

TEST(StartUp, ANewGameReachesTheTownWithoutTheLoadFlagAndContinuingSetsIt) {
    Playthrough play;
    play.Tap("Agree");
    ToTitle(play);
    play.Tap("New Game");
    play.TapIfShown("LookPad");
    play.Tap("Back");
    EXPECT_EQ(Scenes::CurrentName(), "Title");
    EXPECT_THAT(play.Controls(), Contains("NewGame")) << "the dialog has closed";
    NewGameToTown(play);
    EXPECT_FALSE(LoadGameManager::Instance()->LoadFlag);

    // Saved before the title is loaded again, so that the title finds a used slot and offers to
    // continue.
    ASSERT_TRUE(SaveStore::Save("Saved", std::vector{true, false}));
    FadeManager::Instance()->LoadScene("Title", 1);
    play.RunFrames(1);
    EXPECT_FALSE(LoadGameManager::Instance()->LoadFlag);
    play.Tap("Continue");
    play.Tap("Go");
    play.Wait(0.5f);
    EXPECT_EQ(Scenes::CurrentName(), "townmain");
    EXPECT_TRUE(LoadGameManager::Instance()->LoadFlag);
    // Slots are counted from 0, and the first is the only one marked as saved.
    EXPECT_EQ(LoadGameManager::Instance()->LoadSlot, 0);

    // The flag is still true from continuing, so this return shows that the title itself clears
    // it.
    FadeManager::Instance()->LoadScene("Title", 1);
    play.RunFrames(2);
    EXPECT_FALSE(LoadGameManager::Instance()->LoadFlag) << "cleared as the title starts";
}

/// What the loading screen shows at the end of each of its frames.
struct LoadingProbe final : Component {
    struct Frame {
        std::string text;
        float bar;
    };
    // Not owned. It must be set before the first frame runs, as OnLateFrame writes through it
    // without a check.
    std::vector<Frame>* frames = nullptr;

    void OnLateFrame() override {
        frames->push_back(
            {FindByName("NowLoadText")->Get<Label>()->text, FindByName("Progress")->Get<Slider>()->Value()});
    }
};

TEST(StartUp, TheLoadingBarFillsAndTheTownComesInTwoFramesAfterItIsBuilt) {
    Playthrough play;
    play.Tap("Agree");
    ToTitle(play);
    play.Tap("New Game");
    play.TapIfShown("LookPad");
    play.Tap("Start");
    ASSERT_EQ(Scenes::CurrentName(), "Launch");
    std::vector<LoadingProbe::Frame> frames;
    // Adding the probe and setting its pointer happen with no frame in between. The probe sits on
    // an object of the loading screen, so its recording ends with that screen.
    FindByName("Launch")->Add<LoadingProbe>().frames = &frames;
    // The limit of 12 frames turns a load that never finishes into a failure at the next line
    // instead of an endless loop.
    for (int i = 0; i < 12 && Scenes::CurrentName() != "townmain"; ++i) play.RunFrames(1);
    ASSERT_EQ(Scenes::CurrentName(), "townmain");

    const auto done = std::ranges::find(frames, std::string("加载完成"), &LoadingProbe::Frame::text);
    ASSERT_NE(done, frames.end());
    // The check after this reads the frame before the first finished one, so there has to be one.
    ASSERT_GE(done - frames.begin(), 1);
    EXPECT_EQ(std::prev(done)->text, "90%") << "the held-back load stops at 0.9, which fills the bar";
    EXPECT_EQ(done->bar, 1);
    // The count includes the finished frame itself: that one and two more make 3, which also keeps
    // done[1] and done[2] within the list.
    ASSERT_EQ(frames.end() - done, 3) << "the town comes in at the end of the second frame after";
    EXPECT_EQ(done[1].text, "加载完成");
    EXPECT_EQ(done[2].text, "请等待...");
}

TEST(StartUp, GoingBackToTheTitleAgainAndAgainKeepsOneOfEachManagerAndClearsTheListedBodies) {
    Playthrough play;
    play.Tap("Agree");
    ToTitle(play);
    for (int visit = 0; visit < 3; ++visit) {
        SCOPED_TRACE(visit);
        NewGameToTown(play);
        SceneObject& body = SceneObject::Create("Playable body");
        // Kept across scenes, the body would survive the change to the title; being on the
        // manager's list is what has it destroyed.
        KeepAcrossScenes(body);
        const Ref<SceneObject> listed = body;
        DestroyManager::Instance()->AddDestroyObj(body);

        FadeManager::Instance()->LoadScene("Title", 1);
        play.RunFrames(2);
        EXPECT_EQ(Scenes::CurrentName(), "Title");
        // The reference turns false once its object is destroyed, so it can be asked after the
        // body is gone.
        EXPECT_FALSE(listed);
        // Inactive objects are included, so a second manager that was merely switched off would
        // still be counted.
        EXPECT_EQ(FindAll<LoadGameManager>(Search::IncludeInactive).size(), 1u);
        EXPECT_EQ(FindAll<FadeManager>(Search::IncludeInactive).size(), 1u);
        EXPECT_EQ(FindAll<DestroyManager>(Search::IncludeInactive).size(), 1u);
        EXPECT_EQ(FindAll<URLManager>(Search::IncludeInactive).size(), 1u);
        EXPECT_THAT(DestroyManager::Instance()->DestroyObj, IsEmpty());
    }
}

TEST(StartUp, TheTitleAndTheTownTakeTurnsByTheMenusWithoutLeavingAnythingBehind) {
    Playthrough play;
    play.Tap("Agree");
    ToTitle(play);
    // Templates are made the first time the game asks for them, as the made pair's bodies are on the way into the
    // town, and kept: the counts are taken from the end of the first visit on.
    std::vector<int> atTitle, inTown;
    for (int visit = 0; visit < 4; ++visit) {
        SCOPED_TRACE(visit);
        // On the first pass nothing has been to the town yet, so a count taken now would lack the
        // templates made on the way there.
        if (visit > 0) atTitle.push_back(LiveObjectCount());
        NewGameToTown(play);
        play.Wait(2);
        inTown.push_back(LiveObjectCount());
        play.Tap("Setting");
        play.Tap("Settings");
        play.Tap("Picture and sound");
        play.Tap("Back to title");
        play.Tap("To the title");
        play.Wait(1);
        ASSERT_EQ(Scenes::CurrentName(), "Title");
        // The menu's way out must leave time running, or the title would come up with a stopped
        // clock.
        EXPECT_EQ(Clock::TimeScale(), 1);
        EXPECT_EQ(FindAll<LoadGameManager>(Search::IncludeInactive).size(), 1u);
    }
    // Joins the three counts taken at the start of the later visits, which makes four. The first
    // is left out of the comparison below, and the other three have to be equal.
    atTitle.push_back(LiveObjectCount());
    // Templates are made the first time they are asked for, and the first way to the town asks for the maker's:
    // from the second visit on, the count stays as it was.
    EXPECT_THAT(std::vector(atTitle.begin() + 1, atTitle.end()), Each(atTitle[1]));
    EXPECT_THAT(inTown, Each(inTown.front()));
}

}  // namespace
}  // namespace kiramo
