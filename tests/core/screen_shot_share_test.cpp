/*
 * Takes screenshots through ScreenShotShare and records two things: how often it reports being
 * finished, and what it offers to share. Whether a capture can succeed is decided by the output
 * setting, which must be chosen before the engine restarts. The tests hold it to finishing exactly
 * once per shot, also when the capture fails, time is stopped or its object is hidden.
 */
#include "core/utilities/screen_shot_share.h"

#include "core/text/localize.h"
#include "platform/scene/clock.h"
#include "platform/storage/files.h"
#include "platform/system/share.h"
#include "support/fixtures.h"

namespace kiramo {
namespace {

class Photo : public EngineTest {
protected:
    // The restart comes after the setting and before the objects and listeners, which belong to
    // the engine started by it.
    void Start(EngineSettings::Output output) {
        settings.output = output;
        Restart();
        SceneObject::Create("Localize").Add<Localize>();
        ScreenShotShare& share = SceneObject::Create("share").Add<ScreenShotShare>();
        share.finished.Listen(share, [this] { ++finished; });
        Share::Offered().Listen(share, [this](const Share::Outcome& outcome) { shared.push_back(outcome); });
    }

    int finished = 0;
    std::vector<Share::Outcome> shared;
};

TEST_F(Photo, EachIsKeptAndCaptionedInTheCurrentLanguage) {
    Start(EngineSettings::Output::Offscreen);
    for (const char* language : {"Chinese", "Japanese"}) {
        Localize::Instance()->CurrentLanguage = language;
        ScreenShotShare::Instance->StartScreenShot();
        RunFrames(2);
    }
    EXPECT_EQ(finished, 2);
    ASSERT_EQ(shared.size(), 2u);
    // Chinese gets the same caption as a game without any Localize, as the last test shows.
    EXPECT_EQ(shared[0].caption, " #KIRAMO_Campus_Life ");
    EXPECT_EQ(shared[1].caption, " #キラモキャンパスライフ ");
    // The second shot must not overwrite the first, so each gets a path of its own.
    EXPECT_NE(shared[0].picture, shared[1].picture);
    EXPECT_THAT(ReadFile(shared[0].picture).value_or(""), testing::StartsWith("\x89PNG"));
}

TEST_F(Photo, AFailedCaptureSharesNothingAndStillFinishesEvenWhilePaused) {
    Start(EngineSettings::Output::None);
    // A picture that already lies in the folder must not be shared in place of the one that
    // failed.
    ASSERT_TRUE(WriteFile(folder.Path() / "image.png", "an old picture"));
    Clock::SetTimeScale(0);
    ScreenShotShare::Instance->StartScreenShot();
    // The time scale is 0 here, so the wait inside the component must not depend on scaled time.
    RunSeconds(1.5f);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(shared.empty());
}

TEST_F(Photo, OnAHiddenObjectItFinishesAtOnceAndHiddenOnTheWayItFinishesThen) {
    Start(EngineSettings::Output::None);
    ScreenShotShare& share = *ScreenShotShare::Instance;
    share.Object().SetActive(false);
    share.StartScreenShot();
    // No frame has run since the call, so the finish was reported within it.
    EXPECT_EQ(finished, 1);

    share.Object().SetActive(true);
    share.StartScreenShot();
    RunFrames();
    share.Object().SetActive(false);
    // Hiding the object ends the shot under way and reports it at once; showing it again must not
    // resume the shot and report a second time.
    EXPECT_EQ(finished, 2);
    share.Object().SetActive(true);
    RunSeconds(1.5f);
    EXPECT_EQ(finished, 2) << "told twice";
}

TEST_F(Photo, WithoutLanguageTextsItStillSharesAndFinishes) {
    // Start is not used here because it would create the Localize that this test does without.
    settings.output = EngineSettings::Output::Offscreen;
    Restart();
    ScreenShotShare& share = SceneObject::Create("share").Add<ScreenShotShare>();
    share.finished.Listen(share, [this] { ++finished; });
    Share::Offered().Listen(share, [this](const Share::Outcome& outcome) { shared.push_back(outcome); });
    share.StartScreenShot();
    RunFrames(2);
    EXPECT_EQ(finished, 1);
    ASSERT_EQ(shared.size(), 1u);
    EXPECT_EQ(shared[0].caption, " #KIRAMO_Campus_Life ");
}

}  // namespace
}  // namespace kiramo
