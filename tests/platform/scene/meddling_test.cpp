/*
 * Sets components loose on one another for a few hundred frames and checks that their lives still
 * keep to the rules. A Meddler asserts the order of its own callbacks and, from inside them, picks
 * a random victim to switch, move, copy or destroy. A per-frame budget in the Tally service bounds
 * the chains this sets off, and its two counts let the test compare wakes with destructions once
 * the scene is unloaded.
 */
#include "content/kits/solids.h"
#include "platform/math/random.h"
#include "platform/navigation/path_agent.h"
#include "platform/navigation/walk_mesh.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/render/blob_shadow.h"
#include "platform/render/camera.h"
#include "platform/render/emitter.h"
#include "platform/render/model.h"
#include "platform/render/static_group.h"
#include "platform/scene/find.h"
#include "platform/scene/pool.h"
#include "platform/scene/scenes.h"
#include "platform/system/per_run.h"
#include "support/fixtures.h"

namespace kiramo {
namespace {

// At this many live objects, the pranks that would clone, take or create one destroy or return one
// instead, so the scene can't grow without end.
constexpr int kMostObjects = 80;

struct Tally {
    int pranksLeft = 0;  ///< In this frame, so that pranks which set one another off come to an end.
    int woken = 0;
    int destroyed = 0;
};

// Declared ahead because the calls run in a circle: Meddle adds things, and one of the things is a
// Meddler.
void AddSomething(SceneObject& object);

/// Checks the rules of its own life, and from any callback does something rash to some other object.
struct Meddler : Component {
    struct Seen {
        bool woke = false, enabled = false, firstFrame = false, destroyed = false;
    };
    // A clone starts with fresh flags. Were they copied, the clone of a woken Meddler would fail
    // the check in its own OnWake.
    NotCloned<Seen> seen;

    void OnWake() override {
        EXPECT_FALSE(std::exchange(seen->woke, true));
        ++Service<Tally>().woken;
        Meddle();
    }
    void OnEnable() override { Switch(true); }
    void OnDisable() override { Switch(false); }
    void OnFirstFrame() override {
        EXPECT_FALSE(std::exchange(seen->firstFrame, true));
        Run();
    }
    void OnFrame() override { Run(); }
    void OnLateFrame() override { Run(); }
    void OnPhysicsStep() override { Run(); }
    void OnTriggerEnter(const Collider&) override { Meddle(); }
    void OnCollisionEnter(const Contact&) override { Meddle(); }
    void OnShown() override { Meddle(); }
    void OnHidden() override { Meddle(); }
    // If OnEnable ran, OnDisable must have run by now. The destroyed flag goes up after the last
    // prank, because Meddle insists that it is still down.
    void OnDestroy() override {
        EXPECT_FALSE(seen->enabled);
        Meddle();
        seen->destroyed = true;
        ++Service<Tally>().destroyed;
    }

    // The exchange gives the old state, so two enables in a row fail, and so does a disable with
    // no enable before it. The new state is stored before Meddle, whose prank may switch this same
    // component and come straight back here.
    void Switch(bool on) {
        EXPECT_NE(std::exchange(seen->enabled, on), on);
        Meddle();
    }
    // OnFirstFrame sets its flag before it calls this, so a per-frame callback that comes ahead of
    // the first frame fails here.
    void Run() {
        EXPECT_TRUE(seen->enabled && seen->firstFrame && IsEnabled() && Object().IsActive());
        if (Random().Chance(0.1f)) Meddle();
    }
    Routine MeddleTwice() {
        Meddle();
        co_await NextFrame();
        Meddle();
    }

    void Meddle() {
        EXPECT_TRUE(seen->woke && !seen->destroyed);
        // The check above runs even with no pranks left. From 30, thirty calls get past this line;
        // the next finds 0 and returns, and the count sinks below zero until it is set again.
        if (Service<Tally>().pranksLeft-- <= 0) return;
        const std::vector<Ref<Meddler>> all = FindAll<Meddler>(Search::IncludeInactive);
        SceneObject& victim = Random().Pick(all)->Object();
        SceneObject& other = Random().Pick(all)->Object();
        const Ref<Component> piece = Random().Pick(victim.GetAll<Component>());
        const bool hasRoom = LiveObjectCount() < kMostObjects;
        switch (Random().Int(0, 12)) {
            case 0: return victim.SetActive(Random().Chance(0.7f));
            case 1: return piece->SetEnabled(Random().Chance(0.7f));
            // A parent from inside the victim's own subtree would close a loop, so the victim
            // moves to the top level instead.
            case 2: return victim.SetParent(other.IsWithin(victim) ? nullptr : Ref(other));
            case 3: return hasRoom ? void(Clone(victim)) : Destroy(victim);
            case 4: return hasRoom ? void(Pool::Take(victim, kUp)) : Pool::Return(victim);
            case 5: return Destroy(piece, Random().Float(-0.1f, 0.1f));
            case 6: return AddSomething(victim);
            case 7: return victim.transform.SetPosition(Random().InUnitSphere() * 3.0f);
            // The bare this holds only because pending calls go with their owner.
            case 8: return CallLater("Meddle", 0, [this] { Meddle(); });
            case 9: return StartRoutine(MeddleTwice());
            case 10: return Random().Chance(0.02f) ? Scenes::Load(0) : victim.Root().SetActive(true);
            default:
                return hasRoom ? AddSomething(SceneObject::Create("new").Add<Meddler>().Object()) : Destroy(victim);
        }
    }
};

// The last three kinds are added only to an object that has none: the || stops at an existing one,
// and the call after Add gives it a bool for its right side.
void AddSomething(SceneObject& object) {
    switch (Random().Int(0, 9)) {
        case 0: return object.Add<Collider>().SetTrigger(Random().Chance(0.5f));
        case 1: return void(object.Add<Collider>(SphereShape{}));
        case 2: return void(object.Add<Model>(Solids::Cuboid(Vec3{1}).Build()));
        case 3: return void(object.Add<Emitter>());
        case 4: return void(object.Add<BlobShadow>());
        case 5: return void(object.Add<Meddler>());
        case 6: return void(object.Get<PhysicsBody>() || object.Add<PhysicsBody>().IsAsleep());
        case 7: return void(object.Get<StaticGroup>() || object.Add<StaticGroup>().IsRunning());
        default: return void(object.Get<PathAgent>() || object.Add<PathAgent>().SetDestination(kRight));
    }
}

void BuildPlayground() {
    SceneObject::Create("camera", {0, 1, -6}).Add<Camera>();
    SceneObject& floor = SceneObject::Create("floor", {0, -1, 0});
    floor.Add<Collider>(BoxShape{{8, 1, 8}});
    floor.Add<WalkMesh>().Bake({floor});
    for (int i = 0; i < 20; ++i) {
        SceneObject& object = SceneObject::Create("meddler", Random().InUnitSphere() * 3.0f);
        object.Add<Meddler>();
        for (int piece = 0; piece < 4; ++piece) AddSomething(object);
    }
}

using Meddling = DrawingTest;

TEST_F(Meddling, TheRulesHoldWhateverCallbacksDoToTheScene) {
    settings.width = settings.height = 32;
    for (settings.seed = 1; settings.seed <= 3 && !HasFailure(); ++settings.seed) {
        SCOPED_TRACE(settings.seed);
        Restart();
        Scenes::Register("playground", BuildPlayground);
        Scenes::Load(0);
        for (int frame = 0; frame < 300; ++frame) {
            Service<Tally>().pranksLeft = 30;
            RunFrames();
            if (frame % 20 == 0) engine->Capture();
        }
        // With the budget at zero, OnDestroy still checks and counts but plays no prank, so the
        // unload makes nothing new and the counts can settle.
        Service<Tally>().pranksLeft = 0;
        Scenes::Unload("playground");
        RunFrames();
        EXPECT_GT(Service<Tally>().woken, 100);
        // Equal only if the woken Meddlers, clones and pooled copies included, got one OnDestroy
        // each, and those that never woke got none.
        EXPECT_EQ(Service<Tally>().destroyed, Service<Tally>().woken);
    }
}

}  // namespace
}  // namespace kiramo
