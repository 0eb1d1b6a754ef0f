/*
 * Checks how objects and components live: when they wake, get frames and end, and what becomes of
 * delayed calls, routines, clones, pooled copies, events and scene changes on the way. Witness
 * writes its callbacks into the shared diary, and tests compare the entries in order; TakeDiary
 * also empties it, so a later check sees only what came after. Counter serves where a number is
 * enough. The sums rest on 30 frames and 50 physics steps to a second. A component on an active
 * object wakes inside Add, unless an Assembly or a scene build holds it back.
 */
#include "content/kits/solids.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/render/camera.h"
#include "platform/render/model.h"
#include "platform/scene/clock.h"
#include "platform/scene/events.h"
#include "platform/scene/find.h"
#include "platform/scene/pool.h"
#include "platform/scene/scenes.h"
#include "platform/scene/templates.h"
#include "platform/system/log.h"
#include "platform/system/per_run.h"
#include "support/fixtures.h"

namespace kiramo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

PerRun<std::vector<std::string>> diary;

std::vector<std::string> TakeDiary() {
    return std::exchange(*diary, {});
}

/// Writes down each callback as "object.callback", then does what the test has set for it.
struct Witness : Component {
    // Keyed by callback name. The hooks are cloned along with the component, so they are handed
    // the Witness they run on.
    std::map<std::string, std::function<void(Witness&)>> on;

    // The entry is written before the hook runs, so what the hook causes comes after it in the
    // diary. A hook may call Note with another name, but with its own it would call itself without
    // end.
    void Note(const std::string& callback) {
        diary->push_back(Object().name + "." + callback);
        if (on.contains(callback)) on[callback](*this);
    }
    void OnWake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnPhysicsStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

struct HubWitness : Witness {
    static constexpr RunOrder kRunOrder = RunOrder::Hub;
};

// The fields stand for the kinds of state a clone has to deal with: a plain value, references
// alone and in a list, a Shared value, one that is not cloned, and a signal.
struct Counter : Component {
    int count = 0;
    Ref<Counter> partner;
    std::vector<Ref<Transform>> places;
    Shared<int> purse;
    NotCloned<int> handle;
    Signal<int> changed;

    void AddUp(int amount) { count += amount; }
    // Counts once before the first wait, so starting it already gives 1. It has no end of its own
    // and goes on until something stops it. The wait is taken by value because the coroutine uses
    // it long after the call that passed it.
    Routine CountEvery(Wait wait) {
        for (;;) {
            ++count;
            co_await wait;
        }
    }
};

Counter& MakeCounter(const std::string& name = "counter") {
    return SceneObject::Create(name).Add<Counter>();
}

using ObjectModel = EngineTest;

TEST_F(ObjectModel, AWholeSceneWakesBeforeAnyFirstFrameAndTheHubGoesFirst) {
    Scenes::Register("town", [] {
        SceneObject::Create("a").Add<Witness>();
        SceneObject::Create("hub").Add<HubWitness>();
        SceneObject::Create("b").Add<Witness>();
    });
    // Load only asks for the change. The scene is built at the end of the frame, so this frame
    // shows wakes and enables alone.
    Scenes::Load("town");
    RunFrames();
    // The hub is made second but has both its callbacks before a and b have any, and those two
    // both wake before either is enabled.
    EXPECT_THAT(TakeDiary(), ElementsAre("hub.wake", "hub.enable", "a.wake", "b.wake", "a.enable", "b.enable"));

    RunFrames();
    // A frame lasts 1/30 s and a step 1/50 s, so a frame takes one or two steps. This one takes
    // two, after the first-frame callbacks and before OnFrame.
    EXPECT_THAT(TakeDiary(),
                ElementsAre("hub.first", "a.first", "b.first", "hub.step", "a.step", "b.step", "hub.step", "a.step",
                            "b.step", "hub.frame", "a.frame", "b.frame", "hub.late", "a.late", "b.late"));
}

TEST_F(ObjectModel, AnInactiveObjectWakesWhenFirstActivatedAndADisabledComponentOnlyWakes) {
    // At scale 0 there are no physics steps, which keeps their entries out of the lists below.
    Clock::SetTimeScale(0);
    SceneObject& parent = SceneObject::Create("parent");
    parent.SetActive(false);
    parent.AddChild("on").Add<Witness>();
    Witness& off = parent.AddChild("off").Add<Witness>();
    off.SetEnabled(false);
    RunFrames();
    EXPECT_THAT(TakeDiary(), IsEmpty());

    parent.SetActive(true);
    RunFrames();
    // Activating the parent wakes both children, but only the enabled one goes on to its enable
    // and first frame.
    EXPECT_THAT(TakeDiary(), ElementsAre("on.wake", "off.wake", "on.enable", "on.first", "on.frame", "on.late"));

    parent.SetActive(false);
    off.SetEnabled(true);
    parent.SetActive(true);
    RunFrames();
    // Neither wakes again, and "on" has no second first frame. For "off", enabled now for the
    // first time, the first frame is still to come.
    EXPECT_THAT(TakeDiary(), ElementsAre("on.disable", "on.enable", "off.enable", "off.first", "on.frame", "off.frame",
                                         "on.late", "off.late"));
}

TEST_F(ObjectModel, APanelThatHidesItselfOnWakingStillWakesItsChildrenAndHasNoFirstFrame) {
    {
        // Holds back waking until the block ends. Without it OnWake would run inside Add, before
        // the hook is set and before the label exists.
        const Assembly together;
        SceneObject& panel = SceneObject::Create("panel");
        panel.Add<Witness>().on["wake"] = [](Witness& self) { self.Object().SetActive(false); };
        panel.AddChild("label").Add<Witness>();
    }
    RunFrames();
    // The label wakes although its panel is hidden by then, but neither of them is enabled.
    EXPECT_THAT(TakeDiary(), ElementsAre("panel.wake", "label.wake"));
}

TEST_F(ObjectModel, WhatIsMadeInTheMiddleOfAFrameHasItsFirstFrameBeforeAnyOtherCallback) {
    Clock::SetTimeScale(0);
    SceneObject::Create("maker").Add<Witness>().on["frame"] = [](Witness& self) {
        SceneObject::Create("new").Add<Witness>();
        self.SetEnabled(false);
    };
    // Drops the maker's wake and enable, which were written inside Add.
    TakeDiary();
    RunFrames();
    // The new object gets no OnFrame in the frame that made it, but its first frame still comes
    // ahead of OnLateFrame.
    EXPECT_THAT(TakeDiary(), ElementsAre("maker.first", "maker.frame", "new.wake", "new.enable", "maker.disable",
                                         "new.first", "new.late"));
}

TEST_F(ObjectModel, PhysicsStepsFollowScaledTime) {
    SceneObject::Create("a").Add<Witness>();
    for (const auto& [scale, steps] : {std::pair{1.0f, 50}, {0.0f, 0}, {0.5f, 25}}) {
        Clock::SetTimeScale(scale);
        RunSeconds(1);
        const std::vector<std::string> calls = TakeDiary();
        EXPECT_EQ(std::ranges::count(calls, "a.step"), steps) << "at scale " << scale;
        EXPECT_EQ(std::ranges::count(calls, "a.frame"), 30) << "at scale " << scale;
    }
    Clock::SetTimeScale(1);
    // Ten steps of 0.02 s make 0.2 s, so that is about where a frame is cut off. Uncut, these 5 s
    // would take 250 steps.
    engine->RunFrame(5);
    EXPECT_EQ(std::ranges::count(TakeDiary(), "a.step"), 10) << "a long frame counts as the maximum frame step";
}

TEST_F(ObjectModel, HandlesEmptyAtTheEndOfTheFrameAndStayEmpty) {
    const Ref<Counter> component = MakeCounter();
    const Ref<SceneObject> object = component->Object();
    const Ref<Transform> child = object->AddChild("child").transform;
    Destroy(object);
    // Until the frame ends, the destroyed object, its component and its child can still be
    // reached.
    EXPECT_TRUE(object && component && child);

    RunFrames();
    // New Counters may take over the freed storage, and the old handles must not find them there.
    for (int i = 0; i < 10; ++i) MakeCounter();
    EXPECT_FALSE(object || component || child);
    EXPECT_EQ(component, nullptr);
    EXPECT_THROW(component->AddUp(1), std::logic_error);

    // The same holds across runs: a handle from before Restart must not fit a Counter made after
    // it.
    const Ref<Counter> ofTheLastRun = MakeCounter();
    Restart();
    MakeCounter();
    EXPECT_FALSE(ofTheLastRun);
}

TEST_F(ObjectModel, DestructionCanBeDelayedOrTakeOneComponent) {
    SceneObject& object = SceneObject::Create("a");
    const Ref<Witness> witness = object.Add<Witness>();
    const Ref<Counter> counter = object.Add<Counter>();
    Destroy(witness);
    Destroy(object, 1);
    RunFrames();
    // The destroyed component is disabled and ended after OnLateFrame, while its object stays.
    // Only the last three entries matter here.
    EXPECT_THAT(std::vector(diary->end() - 3, diary->end()), ElementsAre("a.late", "a.disable", "a.destroy"));
    // That makes 29 frames, one short of the delay of a second. The thirtieth takes the object.
    RunFrames(28);
    EXPECT_TRUE(counter && !witness);
    RunFrames();
    EXPECT_FALSE(counter);
}

TEST_F(ObjectModel, AFaultIsLoggedWithItsPlaceAndTheFrameGoesOn) {
    // Using an empty Ref throws, which ends this OnFrame before its second line. The bell's later
    // callbacks and the other object carry on.
    SceneObject::Create("school").AddChild("bell").Add<Witness>().on["frame"] = [](Witness& self) {
        Ref<Counter>()->AddUp(1);
        self.Note("not reached");
    };
    SceneObject::Create("next").Add<Witness>();
    RunFrames(2);

    EXPECT_EQ(std::ranges::count(*diary, "next.frame"), 2);
    EXPECT_EQ(std::ranges::count(*diary, "bell.late"), 2);
    EXPECT_EQ(std::ranges::count(*diary, "bell.not reached"), 0);
    EXPECT_EQ(Faults::Count(), 2);
    // Both frames count as faults, but the repeated message is logged once.
    EXPECT_THAT(Log::Recent(),
                ElementsAre("fault: Witness on \"school/bell\", in OnFrame: used an empty Ref<Counter>"));
    TakeFaults();
}

// Three frames make 0.1 s and six make 0.2 s. The second call shares the first one's name without
// replacing it, so the count goes from 0 to 1 and, after a paused second that adds nothing, to 11.
TEST_F(ObjectModel, DelayedCallsStackAndFireOnInactiveObjectsButNotWhilePaused) {
    Counter& counter = MakeCounter();
    counter.CallLater("Add", 0.1f, [&] { counter.AddUp(1); });
    counter.CallLater("Add", 0.2f, [&] { counter.AddUp(10); });
    counter.SetEnabled(false);
    counter.Object().SetActive(false);

    RunFrames(2);
    EXPECT_EQ(counter.count, 0);
    RunFrames();
    EXPECT_EQ(counter.count, 1);
    Clock::SetTimeScale(0);
    RunSeconds(1);
    EXPECT_EQ(counter.count, 1);
    Clock::SetTimeScale(1);
    RunFrames(3);
    EXPECT_EQ(counter.count, 11);
}

TEST_F(ObjectModel, DelayedCallsAreCancelledByNameAndDieWithTheirOwner) {
    Counter& counter = MakeCounter();
    Counter& doomed = MakeCounter();
    counter.CallLater("Cancelled", 0.5f, [&] { counter.AddUp(100); });
    // Comes due 0.001 s before the call it cancels. At 1/30 s a frame both can fall into the same
    // one, and the cancelled call must be skipped even then.
    counter.CallLater("Canceller", 0.5f - 0.001f, [&] { counter.CancelCalls("Cancelled"); });
    doomed.CallLater("Orphan", 0.5f, [&] { counter.AddUp(1000); });
    Destroy(doomed.Object());
    // Ticks at 0, 0.25 and 0.5 s: two by 0.4 s, and the third ends the series from inside its own
    // call. Had "Cancelled" or "Orphan" run, the count would have jumped by 100 or 1000.
    counter.CallRepeatedly("Tick", 0, 0.25f, [&] {
        if (++counter.count == 3) counter.CancelCalls("Tick");
    });

    RunSeconds(0.4f);
    EXPECT_EQ(counter.count, 2);
    EXPECT_TRUE(counter.HasCallPending("Cancelled"));
    RunSeconds(2);
    EXPECT_EQ(counter.count, 3);
    EXPECT_FALSE(counter.HasCallPending("Tick"));
}

TEST_F(ObjectModel, UnderPauseOnlyRoutinesThatWaitAFrameGoOn) {
    Counter& frames = MakeCounter();
    Counter& seconds = MakeCounter();
    frames.StartRoutine(frames.CountEvery(NextFrame()));
    seconds.StartRoutine(seconds.CountEvery(Seconds(0.1f)));
    EXPECT_EQ(frames.count + seconds.count, 2) << "each runs at once up to its first wait";

    Clock::SetTimeScale(0);
    RunFrames(6);
    // Six paused frames add six to the 1 from the start.
    EXPECT_EQ(frames.count, 7);
    EXPECT_EQ(seconds.count, 1);
    Clock::SetTimeScale(1);
    RunFrames(6);
    // Six frames make 0.2 s, which is two waits of 0.1 s on top of the first count.
    EXPECT_EQ(seconds.count, 3);
}

TEST_F(ObjectModel, ARoutineSurvivesDisablingButEndsForGoodOnDeactivation) {
    SceneObject& parent = SceneObject::Create("parent");
    Counter& counter = parent.AddChild("child").Add<Counter>();
    counter.StartRoutine(counter.CountEvery(NextFrame()));
    counter.SetEnabled(false);
    RunFrames(2);
    EXPECT_EQ(counter.count, 3);

    parent.SetActive(false);
    // Started on an inactive object, a routine does not even run to its first wait, or the count
    // would rise to 4.
    counter.StartRoutine(counter.CountEvery(NextFrame()));
    parent.SetActive(true);
    RunFrames(2);
    EXPECT_EQ(counter.count, 3);
}

// The failure comes after the wait, so it is thrown in a later frame and has to cross the co_await
// in Outer.
Routine Inner(bool fail) {
    diary->push_back("inner");
    co_await NextFrame();
    if (fail) throw std::runtime_error("broken");
}

// Stopping takes effect at the next wait and not at once, so the entry after StopRoutines is still
// written. The Ref is taken by value because it is used a frame after the call.
Routine Outer(Ref<Component> owner, bool fail) {
    co_await Inner(fail);
    owner->StopRoutines("Outer");
    diary->push_back("stopped, but runs to its next wait");
    co_await NextFrame();
    diary->push_back("not reached");
}

TEST_F(ObjectModel, ARoutineCanAwaitAnotherStopItselfOrFault) {
    Counter& owner = MakeCounter();
    owner.StartRoutine("Outer", Outer(owner, false));
    RunFrames(3);
    EXPECT_THAT(TakeDiary(), ElementsAre("inner", "stopped, but runs to its next wait"));

    // This time the exception ends Outer at its co_await, before it writes anything, and the fault
    // names the routine that was started.
    owner.StartRoutine("Outer", Outer(owner, true));
    RunFrames(3);
    EXPECT_THAT(TakeDiary(), ElementsAre("inner"));
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("in Outer: broken")));
}

// References within the cloned tree must point at the copies, and those leading out of it must
// stay as they are. So the source and its fin refer to each other, and the outsider stands beside
// them.
TEST_F(ObjectModel, ACloneHasItsSourcesStateWithInnerReferencesOnTheCopies) {
    Counter& outsider = MakeCounter();
    Counter& source = MakeCounter("fish");
    Counter& fin = source.Object().AddChild("fin", {1, 2, 3}).Add<Counter>();
    source.count = *source.purse = *source.handle = 7;
    source.partner = fin;
    source.places = {fin.GetTransform(), outsider.GetTransform()};
    fin.partner = source;
    source.changed.Bind(fin, &Counter::AddUp);
    // The bound 100 takes the place of the emitted amount, so Emit(5) gives the outsider 100.
    source.changed.Bind(outsider, &Counter::AddUp, 100);
    source.changed.Listen(source, [&](int) { source.AddUp(1000); });
    source.CallLater("Add", 0, [&] { outsider.AddUp(1); });

    SceneObject& object = Clone(source.Object());
    Counter& copy = *object.Get<Counter>();
    Counter& finCopy = *object.FindChild("fin")->Get<Counter>();
    EXPECT_EQ(object.name, "fish(Clone)");
    EXPECT_THAT(finCopy.GetTransform().Position(), IsNear({1, 2, 3}));
    EXPECT_EQ(copy.partner, finCopy);
    EXPECT_EQ(finCopy.partner, copy);
    EXPECT_THAT(copy.places, ElementsAre(Ref(finCopy.GetTransform()), Ref(outsider.GetTransform())));
    EXPECT_EQ(source.partner, fin);

    ++*copy.purse;
    copy.changed.Emit(5);
    RunFrames();
    // The copy's purse goes from 7 to 8 without touching the source's, its handle starts again at
    // 0, and its signal reaches the copied fin with 5.
    EXPECT_EQ(std::tuple(copy.count, *copy.purse, *copy.handle, finCopy.count), std::tuple(7, 8, 0, 5));
    // The source stays at 7, so its lambda listener was not cloned. The outsider's 101 is 100 from
    // the copy's signal and 1 from the source's delayed call; had the call been cloned too, it
    // would be 102.
    EXPECT_EQ(std::tuple(source.count, *source.purse, fin.count, outsider.count), std::tuple(7, 7, 0, 101));
}

TEST_F(ObjectModel, ACloneWakesWhereItIsPutUnlessItsSourceIsSwitchedOff) {
    Templates::Register("Enemy/moth", [](SceneObject& moth) {
        moth.transform.SetPosition({0, 9, 0});
        moth.Add<Witness>().on["wake"] = [](Witness& self) {
            self.Note("at " + std::to_string(RoundToInt(self.GetTransform().Position().y)));
        };
    });
    SceneObject& moth = Templates::Spawn("Enemy/moth");
    // The position is in place before OnWake runs, so this clone notes 4 and not the template's 9.
    // The template itself writes nothing.
    Clone(*Templates::Find("Enemy/moth"), {0, 4, 0}, {});
    EXPECT_THAT(TakeDiary(), ElementsAre("moth(Clone).wake", "moth(Clone).at 9", "moth(Clone).enable",
                                         "moth(Clone).wake", "moth(Clone).at 4", "moth(Clone).enable"));
    EXPECT_EQ(FindAll<Witness>(Search::IncludeInactive).size(), 2u) << "the original is not in play";
    EXPECT_FALSE(Templates::Find("Enemy/none"));

    moth.SetActive(false);
    TakeDiary();
    // A clone takes over the switched-off state and so does not wake.
    EXPECT_FALSE(Clone(moth).IsActive());
    EXPECT_THAT(TakeDiary(), IsEmpty());
}

TEST_F(ObjectModel, APoolHandsAReturnedCopyOutOnce) {
    SceneObject& original = SceneObject::Create("spark");
    original.SetActive(false);
    const Ref<SceneObject> first = Pool::Take(original, {1, 0, 0});
    Pool::Return(*first);
    // Were the copy stored twice, the next two Takes would both hand out this same object.
    Pool::Return(*first);
    EXPECT_FALSE(first->IsActive());

    EXPECT_EQ(Ref(Pool::Take(original, {2, 0, 0})), first);
    EXPECT_TRUE(first->IsActive());
    EXPECT_THAT(first->transform.Position(), IsNear({2, 0, 0}));
    EXPECT_NE(Ref(Pool::Take(original, {})), first);

    // A clone of a pooled copy is not the pool's own, so Return leads to its destruction at the
    // end of the frame.
    const Ref<SceneObject> stranger = Clone(*first);
    Pool::Return(*stranger);
    RunFrames();
    EXPECT_FALSE(stranger);
}

TEST_F(ObjectModel, NamedEventsReachDisabledListenersOfThatObjectOnly) {
    constexpr Event<int> kOnHit{"OnHit"};
    Counter& listener = MakeCounter();
    SceneObject& body = SceneObject::Create("body");
    // The fault is recorded, and the second listener still gets its turn.
    Listen(body, kOnHit, listener, [](int) { throw std::runtime_error("first listener"); });
    Listen(body, kOnHit, listener, [&](int damage) { listener.AddUp(damage); });
    listener.SetEnabled(false);

    Raise(body, kOnHit, 5);
    // A clone of the object starts without its listeners, or the count would be 55.
    Raise(Clone(body), kOnHit, 50);
    EXPECT_EQ(listener.count, 5);
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("first listener")));
    // OnHit has been used with an int, so raising the same name with another type throws.
    EXPECT_THROW(Raise(body, Event<bool>{"OnHit"}, true), std::logic_error);

    StopListening(body, kOnHit, listener);
    Raise(body, kOnHit, 5);
    EXPECT_EQ(listener.count, 5);
}

TEST_F(ObjectModel, ASceneChangeWaitsForTheEndOfTheFrameAndSparesWhatIsKept) {
    Scenes::Register("title", [] { SceneObject::Create("new").Add<Witness>(); });
    // Already disabled, so the change of scene brings it OnDestroy alone.
    SceneObject::Create("old").Add<Witness>().SetEnabled(false);
    SceneObject& body = SceneObject::Create("body");
    const Ref<SceneObject> head = body.AddChild("head");
    head->SetActive(false);
    head->SetParent(nullptr);
    KeepAcrossScenes(*head);
    TakeDiary();

    Scenes::Load(0);
    EXPECT_TRUE(FindByName("old"));
    RunFrames();
    EXPECT_THAT(TakeDiary(), ElementsAre("old.destroy", "new.wake", "new.enable"));
    EXPECT_EQ(Scenes::CurrentName(), "title");
    EXPECT_TRUE(head);
    // The head and the new object. The body went with the old scene, though the head was made as
    // its child.
    EXPECT_EQ(LiveObjectCount(), 2);

    Scenes::Unload("townmain");
    RunFrames();
    EXPECT_TRUE(FindByName("new"));
    Scenes::Unload("title");
    RunFrames();
    EXPECT_FALSE(FindByName("new"));
}

SceneBuild BuildInTwoStages() {
    SceneObject::Create("school").Add<Witness>();
    co_yield 0.5f;
    SceneObject::Create("park");
}

TEST_F(ObjectModel, ABackgroundLoadReportsProgressAndWaitsWhileHeld) {
    Scenes::RegisterInStages("town", BuildInTwoStages);
    const auto load = Scenes::LoadInBackground("town");
    load->held = true;
    RunFrames();
    // Building makes up the first 0.9 of the progress, so the yielded 0.5 reads as 0.45. A held
    // load stops at 0.9, short of the change of scenes.
    EXPECT_FLOAT_EQ(load->progress, 0.45f);
    const Ref<SceneObject> madeMeanwhile = SceneObject::Create("dots");
    RunFrames(5);
    EXPECT_EQ(load->progress, 0.9f);
    EXPECT_TRUE(madeMeanwhile->IsActive());
    // What is built so far stays out of reach even for a search of inactive objects, and its
    // Witness has not woken.
    EXPECT_FALSE(FindByName("school", Search::IncludeInactive));
    EXPECT_THAT(*diary, IsEmpty());

    load->held = false;
    RunFrames();
    // The object made during the load belongs to the old scene and goes with it.
    EXPECT_TRUE(load->IsDone() && FindByName("school") && FindByName("park") && !madeMeanwhile);
}

TEST_F(ObjectModel, ALoadThatFailsOrIsOvertakenLeavesNothingBehind) {
    Scenes::RegisterInStages("town", BuildInTwoStages);
    Scenes::Register("broken", [] {
        SceneObject::Create("half");
        throw std::runtime_error("a bad row");
    });
    const Ref<SceneObject> old = SceneObject::Create("old");
    Scenes::LoadInBackground("town");
    RunFrames();
    Scenes::Load("broken");
    RunFrames(3);

    EXPECT_THAT(TakeFaults(), ElementsAre("building the scene \"broken\": a bad row"));
    EXPECT_TRUE(old);
    // Only "old" is left: the overtaken load's school is gone, and so is "half", made before its
    // builder threw. As the new scene failed, the current one stays.
    EXPECT_EQ(LiveObjectCount(), 1);
    EXPECT_THROW(Scenes::Load("nowhere"), std::logic_error);
}

TEST_F(ObjectModel, NothingIsShownOrTouchedBeforeItsFirstFrame) {
    struct Newcomer : Component {
        void OnFirstFrame() override { diary->push_back("first"); }
        void OnShown() override { diary->push_back("shown"); }
        void OnTriggerEnter(const Collider&) override { diary->push_back("trigger"); }
    };
    Scenes::Register("room", [] {
        SceneObject::Create("camera", {0, 0, -5}).Add<Camera>();
        SceneObject::Create("zone").Add<Collider>().SetTrigger(true);
        // The cube has no collider, so it can be shown but not touched. With the ball below, which
        // has no model, it is the other way round.
        SceneObject::Create("cube").Add<Newcomer>().Object().Add<Model>(Solids::Cuboid(Vec3{1}).Build());
    });
    Scenes::Load("room");
    RunFrames(2);
    EXPECT_THAT(TakeDiary(), ElementsAre("first", "shown"));

    SceneObject::Create("maker").Add<Witness>().on["step"] = [](Witness& self) {
        SceneObject::Create("ball").Add<Newcomer>().Object().Add<Collider>().Object().Add<PhysicsBody>();
        self.SetEnabled(false);
        // Comes last in the hook, so that the maker's own entries, the one for disabling included,
        // are dropped and only the ball's remain.
        TakeDiary();
    };
    RunFrames();
    EXPECT_THAT(TakeDiary(), ElementsAre("first", "trigger"));
}

TEST_F(ObjectModel, AChildTakenOutByItsDyingParentLivesOnUnlessItHasHadItsOwnEnd) {
    SceneObject& owner = SceneObject::Create("owner");
    const Ref<Witness> effect = owner.AddChild("effect").Add<Witness>();
    const Ref<Witness> tooLate = owner.AddChild("too late").Add<Witness>();
    // Runs before the children's own OnDestroy, so the effect leaves the tree in time.
    owner.Add<Witness>().on["destroy"] = [effect](Witness&) { effect->Object().SetParent(nullptr); };
    // This child ends after its earlier siblings. By then "too late" has had its OnDestroy, and
    // taking it out cannot bring it back.
    owner.AddChild("last").Add<Witness>().on["destroy"] = [tooLate](Witness&) { tooLate->Object().SetParent(nullptr); };
    Destroy(owner);
    RunFrames();
    EXPECT_TRUE(effect && effect->IsRunning());
    EXPECT_FALSE(tooLate);
    EXPECT_EQ(std::ranges::count(*diary, "effect.destroy"), 0);
}

Routine HoldUntilTheEnd(Ref<Component> owner) {
    // A shared_ptr runs its deleter even for a null pointer, so this one acts when the coroutine's
    // locals are destroyed and notes whether the owner is still there.
    const std::shared_ptr<void> guard(nullptr,
                                      [owner](void*) { diary->push_back(owner ? "owner lives" : "owner gone"); });
    co_await Seconds(100);
}

TEST_F(ObjectModel, ARoutinesLocalsGoBeforeItsOwner) {
    Counter& owner = MakeCounter();
    owner.StartRoutine(HoldUntilTheEnd(owner));
    Destroy(owner);
    RunFrames(2);
    EXPECT_THAT(TakeDiary(), ElementsAre("owner lives"));
}

TEST_F(ObjectModel, EnablingWaitsForTheEndOfWakingAndAPauseHoldsACallWithoutDelay) {
    Clock::SetTimeScale(0);
    {
        const Assembly untilSet;
        SceneObject::Create("a").Add<Witness>().on["wake"] = [](Witness& self) {
            // OnEnable waits until OnWake has returned, so "woken" is written first.
            self.SetEnabled(true);
            self.CallLater("Now", 0, [&self] { self.Note("call"); });
            self.Note("woken");
        };
    }
    RunFrames();
    EXPECT_THAT(TakeDiary(), ElementsAre("a.wake", "a.woken", "a.enable", "a.first", "a.frame", "a.late"));
    Clock::SetTimeScale(1);
    RunFrames();
    EXPECT_THAT(TakeDiary(), testing::Contains("a.call"));
}

TEST_F(ObjectModel, ListenersSurviveTheGrowthOfAListOfSignals) {
    Counter& counter = MakeCounter();
    std::vector<Signal<int>> signals(1);
    signals[0].Listen(counter, [&](int amount) { counter.AddUp(amount); });
    // Growing the vector moves the signal to new memory, where a listener tied to the old address
    // would be lost.
    signals.resize(100);
    signals[0].Emit(3);
    EXPECT_EQ(counter.count, 3);
}

TEST_F(ObjectModel, ACopyReturnedFromAKeptParentGoesWithTheScene) {
    SceneObject& player = SceneObject::Create("player");
    KeepAcrossScenes(player);
    // Under a kept parent the copy would be kept too. Once returned, it must no longer count as
    // the player's.
    const Ref<SceneObject> copy = Pool::Take(SceneObject::Create("spark"), {}, {}, player);
    Pool::Return(*copy);
    Scenes::Register("next", [] {});
    Scenes::Load("next");
    RunFrames();
    EXPECT_FALSE(copy);
}

TEST_F(ObjectModel, WhatReplacesItselfWhenDestroyedDoesNotHoldUpTheEnd) {
    struct Phoenix : Component {
        // Leaves a successor each time, so an ending that went on until no object was left would
        // never finish. Restart must stop all the same and leave none.
        void OnDestroy() override { SceneObject::Create("phoenix").Add<Phoenix>(); }
    };
    SceneObject::Create("phoenix").Add<Phoenix>();
    Restart();
    EXPECT_EQ(LiveObjectCount(), 0);
}

}  // namespace
}  // namespace kiramo
