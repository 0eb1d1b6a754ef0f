/*
 * Runs the scene flow pieces in simulated time: scene changes, the list of objects to destroy, the
 * timed destroyer, the loading dots and the system message. The tests build their objects, let
 * frames or seconds pass and then look at what is left, shown or logged. Objects that may be
 * destroyed are watched through Ref, which turns false once its object is gone.
 */
#include "core/flow/canvas_system_massage_manager.h"
#include "core/flow/destroy_manager.h"
#include "core/flow/destroy_timer.h"
#include "core/flow/fade_manager.h"
#include "core/flow/loading_dot.h"
#include "core/flow/url_manager.h"
#include "platform/scene/clock.h"
#include "platform/scene/scenes.h"
#include "support/fixtures.h"

namespace kiramo {
namespace {

using testing::ElementsAre;

using Flow = EngineTest;

/// Asks for a scene change from inside a frame, once.
struct Changer final : Component {
    // An empty name means there is nothing to ask for. OnFrame empties it after the request, so
    // later frames do not load the scene again.
    std::string scene;
    float interval = 0;
    void OnFrame() override {
        if (scene.empty()) return;
        FadeManager::Instance()->LoadScene(scene, interval);
        scene.clear();
    }
};

TEST_F(Flow, ASceneChangeHappensInTheFrameThatAsksWhateverTheInterval) {
    Scenes::Register("First", [] { SceneObject::Create("FadeManager").Add<FadeManager>(); });
    Scenes::Register("Second", [] {});
    Scenes::Load("First");
    RunFrames();
    for (const float interval : {1.0f, 0.1f, 0.5f}) {
        SCOPED_TRACE(interval);
        // The passes go to Second, First and Second again. The middle one loads First a second
        // time, and its setup makes another FadeManager, which the check for a single one depends
        // on.
        const std::string next = Scenes::CurrentName() == "First" ? "Second" : "First";
        Changer& changer = SceneObject::Create("Changer").Add<Changer>();
        changer.scene = next;
        changer.interval = interval;
        RunFrames();
        EXPECT_EQ(Scenes::CurrentName(), next);
    }
    EXPECT_THAT(Log::Recent(), testing::Contains("加载场景 ：<color=#FF69B4>First</color>"));
    EXPECT_EQ(FindAll<FadeManager>().size(), 1u) << "the second copy went with its object";
}

TEST_F(Flow, AMissingManagerIsNothingAndTheListDestroysOnlyWhatIsLeft) {
    EXPECT_FALSE(DestroyManager::Instance());
    EXPECT_EQ(Log::Recent().back(), "DestroyManageris nothing");
    EXPECT_FALSE(URLManager::Instance());
    EXPECT_EQ(Log::Recent().back(), "URLManageris nothing");

    DestroyManager& manager = SceneObject::Create("DestroyManager").Add<DestroyManager>();
    SceneObject& first = SceneObject::Create("first");
    SceneObject& gone = SceneObject::Create("gone");
    const Ref<SceneObject> firstRef = first, kept = SceneObject::Create("kept");
    manager.AddDestroyObj(first);
    manager.AddDestroyObj(gone);
    // The list was given this object and never told of its end, so DestoryAll must cope with an
    // entry that is already gone. The frames in between let the destruction take effect.
    Destroy(Ref<SceneObject>(gone));
    RunFrames();
    manager.DestoryAll();
    RunFrames();
    EXPECT_FALSE(firstRef);
    EXPECT_TRUE(kept);
    EXPECT_TRUE(manager.DestroyObj.empty());
}

TEST_F(Flow, ATimerTakesItsObjectAwayOnlyIfStillEnabled) {
    SceneObject& enabled = SceneObject::Create("enabled");
    enabled.Add<DestroyTimer>().dtime = 1;
    SceneObject& disabled = SceneObject::Create("disabled");
    DestroyTimer& off = disabled.Add<DestroyTimer>();
    off.dtime = 1;
    const Ref<SceneObject> enabledRef = enabled, disabledRef = disabled;
    RunSeconds(0.5f);
    off.SetEnabled(false);
    // 0.5 + 0.4 = 0.9 s is short of dtime, and 0.2 s more makes 1.1 s, past it.
    RunSeconds(0.4f);
    EXPECT_TRUE(enabledRef);
    RunSeconds(0.2f);
    EXPECT_FALSE(enabledRef);
    EXPECT_TRUE(disabledRef);
}

TEST_F(Flow, TheLoadingDotsGrowEveryFourTenthsOfASecondUpToSixAndStartAgain) {
    SceneObject& object = SceneObject::Create("Loading");
    Loading_dot& dots = object.Add<Loading_dot>();
    dots.c_loadingTxt = object.Add<Label>();
    RunFrames();
    std::vector<std::string> shown{dots.c_loadingTxt->text};
    for (int frame = 0; frame < 30 * 4; ++frame) {
        RunFrames();
        // Recording a text only when it changes turns the frames into a list of steps. After six
        // dots comes one dot, not the bare text.
        if (dots.c_loadingTxt->text != shown.back()) shown.push_back(dots.c_loadingTxt->text);
        if (frame == 10) {
            EXPECT_EQ(shown.size(), 1u) << "no dot before 0.4 s";
        }
    }
    EXPECT_THAT(shown,
                ElementsAre("加载中 ", "加载中 。", "加载中 。。", "加载中 。。。", "加载中 。。。。",
                            "加载中 。。。。。", "加载中 。。。。。。", "加载中 。", "加载中 。。", "加载中 。。。"));
}

TEST_F(Flow, ASystemMessageGoesAfterItsRealTimeEvenWhilePausedAndAnEarlierHideTakesALaterMessage) {
    SceneObject& canvas = SceneObject::Create("CanvasSystemMassage");
    canvas.AddChild("Message").Add<Label>();
    // Nothing here assigns textMes, so the manager has to find the child's label itself.
    const CanvasSystemMassageManager& messages = canvas.Add<CanvasSystemMassageManager>();
    RunFrames();
    EXPECT_FALSE(canvas.IsActiveSelf());
    EXPECT_EQ(CanvasSystemMassageManager::Instance.Get(), &messages);

    Clock::SetTimeScale(0);
    CanvasSystemMassageManager::Instance->Show("セーブ中", 1);
    EXPECT_TRUE(canvas.IsActive());
    EXPECT_EQ(messages.textMes->text, "セーブ中");
    RunSeconds(0.5f);
    // This message would last until 3.5 s, but the hide set by the first is due at 1 s: still
    // shown at 0.9 s, gone at 1.1 s.
    CanvasSystemMassageManager::Instance->Show("セーブ完了", 3);
    RunSeconds(0.4f);
    EXPECT_TRUE(canvas.IsActive());
    RunSeconds(0.2f);
    EXPECT_FALSE(canvas.IsActiveSelf()) << "the first message's hide came when it was due";
}

}  // namespace
}  // namespace kiramo
