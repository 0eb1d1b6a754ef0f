/*
 * Exercises small helpers that do not depend on each other: a scene singleton, delayed calls in
 * real time, a string builder, coloured log steps, hiding by platform and an object pool. The
 * tests that need scenes, frames or a restart run on EngineTest; the string builder needs none of
 * these and uses plain tests.
 */
#include "core/utilities/color_str.h"
#include "core/utilities/fast_string.h"
#include "core/utilities/hideby_os.h"
#include "core/utilities/invoker.h"
#include "core/utilities/pool_obj.h"
#include "core/utilities/scene_object_extensions.h"
#include "core/utilities/scene_singleton.h"
#include "platform/scene/clock.h"
#include "platform/scene/scenes.h"
#include "support/fixtures.h"

namespace kiramo {
namespace {

using testing::ElementsAre;

using Utilities = EngineTest;

// Counts its initialisations, so a test can tell which of several instances became the singleton
// and how often it was set up.
struct Janitor : SceneSingleton<Janitor> {
    int inits = 0;
    void Init() override { ++inits; }
};

TEST_F(Utilities, ASingletonIsTheFirstFoundUntilThatIsDestroyed) {
    EXPECT_FALSE(Janitor::Instance());
    EXPECT_EQ(Log::Recent().back(), "Janitor is nothing");

    const Ref<Janitor> first = SceneObject::Create("first").Add<Janitor>();
    const Ref<Janitor> second = SceneObject::Create("second").Add<Janitor>();
    RunFrames();
    // Both exist, but only the one found first is initialised. The second gets its single Init
    // when it takes over after the first is destroyed.
    EXPECT_EQ(Janitor::Instance(), first);
    EXPECT_EQ(std::pair(first->inits, second->inits), std::pair(1, 0));

    // Taken while the component still exists: Destroy below removes the component alone, and its
    // object is examined afterwards.
    SceneObject& object = first->Object();
    Destroy(first);
    RunFrames();
    EXPECT_FALSE(SceneObjectExtensions::HasComponent<Janitor>(object));
    EXPECT_EQ(Janitor::Instance(), second);
    EXPECT_EQ(second->inits, 1);
}

TEST_F(Utilities, RealTimeCallsRunWhilePausedAndAreLostWithTheScene) {
    int calls = 0;
    RunFrames();
    Clock::SetTimeScale(0);
    // An empty call is accepted without a fault, so the one fault counted below belongs to the
    // call that throws. That call must not keep the later ones from running.
    Invoker::InvokeDelayed(nullptr, 0);
    Invoker::InvokeDelayed([] { throw std::runtime_error("broken"); }, 0);
    Invoker::InvokeDelayed([&] { ++calls; }, 0.49f);
    Invoker::InvokeDelayed([&] { calls += 10; }, 1);
    // At thirty frames a second, 14 frames make 0.467 s and 15 make 0.5 s, so a delay of 0.49 s
    // falls due exactly in the fifteenth.
    RunFrames(14);
    EXPECT_EQ(calls, 0);
    RunFrames();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Faults::Count(), 1) << "a call that faults is not tried again";
    TakeFaults();

    // The call set for one second is still waiting here. If it survived the change of scene, two
    // more seconds would bring the count to 11.
    Scenes::Register("next", [] {});
    Scenes::Load("next");
    RunSeconds(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(Utilities, ARealTimeCallWithNoDelayRunsInTheNextFrame) {
    struct Asker : Component {
        std::vector<std::int64_t> frames;
        void OnFirstFrame() override { Ask(); }
        // Asks for itself again from inside the call. With no delay it still has to wait for the
        // next frame, or it would repeat without end within one.
        void Ask() {
            frames.push_back(Clock::Frame());
            Invoker::InvokeDelayed([this] { Ask(); }, 0);
        }
    };
    const Asker& asker = SceneObject::Create("asker").Add<Asker>();
    RunFrames(3);
    EXPECT_THAT(asker.frames, ElementsAre(1, 2, 3));
}

TEST(FastStrings, WritesNumbersInPlainDecimals) {
    // Seven significant digits are written and never an exponent. 9.9999999f is already 10 as a
    // float, and 1234566.5f loses its half because seven digits are used up before the point.
    const std::pair<float, const char*> cases[] = {{0, "0"},
                                                   {-2.5f, "-2.5"},
                                                   {0.01f, "0.01"},
                                                   {1.0f / 3, "0.3333333"},
                                                   {100, "100"},
                                                   {9.9999999f, "10"},
                                                   {1234566.5f, "1234566"},
                                                   {1e10f, "10000000000"},
                                                   {INFINITY, "inf"},
                                                   {1e-35f, "0.00000000000000000000000000000000001"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(FastString(0).Append(value).ToString(), text);
    // INT_MIN has no positive counterpart in an int, so writing it by negating it first would
    // overflow.
    EXPECT_EQ(FastString(0).Append(-305).Append(0).Append(INT_MIN).ToString(), "-3050-2147483648");
}

TEST(FastStrings, GrowsByCharactersAndRebuildsAfterEveryChange) {
    FastString text(32);
    // The starting 32 and the 40 characters appended make 72.
    EXPECT_EQ(text.Append(std::string(40, 'a')).Capacity(), 72);
    text.Set("お守り", 3, ' ', std::string("aaa"));
    EXPECT_EQ(text.ToString(), "お守り3 aaa");
    // Matches are taken from the left without overlapping, so "aaa" turns into "a!a". Searching
    // for an empty text changes nothing.
    EXPECT_EQ(text.Replace("aa", "a!").Replace("", "?").ToString(), "お守り3 a!a");
    // ToString has been called just before, so this would fail if an earlier result were handed
    // out again after a change.
    EXPECT_EQ(text.Append("。").ToString(), "お守り3 a!a。");
    EXPECT_EQ(text.Clear().ToString(), "");
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_EQ(text.Capacity(), 72);

    // The first question counts as a change even for 0; after that only a value different from the
    // last one does. The braces fix the order of the four calls from left to right.
    EXPECT_THAT((std::vector{text.IsModified(0), text.IsModified(0), text.IsModified(0.5f), text.IsModified(0.5f)}),
                ElementsAre(true, false, true, false));
}

TEST_F(Utilities, LogStepsAreNumberedAfreshInEachRun) {
    ColorStr::Step("a");
    Restart();
    ColorStr::Step("b");
    // "b" was step 1 of the new run, so this is 2; a count carried over the restart would give 3.
    // The braces in the text come through as they are.
    EXPECT_EQ(ColorStr::Step(ColorStr::FL3_Pink("{}")),
              "<color=white><size=11>【2】<color=#FFC0CB>{}</color></size></color>");
}

TEST_F(Utilities, OnlyAnObjectMarkedForThisEditionIsHidden) {
    for (const auto& [on, android, hidden] :
         {std::tuple{true, true, true}, {true, false, false}, {false, true, false}}) {
        SceneObject& object = SceneObject::Create("button");
        {
            // The inner block ends this object's life after the three marks are set and before the
            // visibility is checked.
            const Assembly untilSet;
            HidebyOS& hider = object.Add<HidebyOS>();
            hider.ON = on;
            hider.Android = android;
            // Set in all three cases, yet the second object stays visible, so the iOS mark alone
            // hides nothing here.
            hider.iOS = true;
        }
        EXPECT_EQ(object.IsActive(), !hidden);
    }
}

// Shows its state in the pool through its active flag: on when handed out, off when put back.
struct Pebble : PoolObj<Pebble> {
    void Init() override { Object().SetActive(true); }
    void Sleep() override { Object().SetActive(false); }
};

TEST_F(Utilities, APooledObjectIsReusedUnlessItWasDestroyedMeanwhile) {
    Pebble::SetOriginal(SceneObject::Create("pebble").Add<Pebble>().Object());
    const Ref<Pebble> pebble = Pebble::Create();
    Pebble::Pool(*pebble);
    EXPECT_FALSE(pebble->Object().IsActive());
    EXPECT_EQ(Ref(Pebble::Create()), pebble);
    EXPECT_TRUE(pebble->Object().IsActive());

    Pebble::Pool(*pebble);
    // The pebble is destroyed while it lies in the pool, so Create must pass over the dead entry
    // and deliver a living, active one.
    Destroy(pebble->Object());
    RunFrames();
    EXPECT_TRUE(Pebble::Create().Object().IsActive());
}

}  // namespace
}  // namespace kiramo
