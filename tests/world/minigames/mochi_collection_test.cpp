/*
 * Plays through the mochi hunt: the quest puts ten creatures out on a timer, the player's body
 * touches them one at a time, and the counter panel and the trophy follow. MochiManager holds the
 * creatures in Sobjs, indexed like its spawn points, and an entry turns empty once its creature is
 * found. The order of calls matters: StartMakeMochi, then the finds, then ClearCheck, which grants
 * the trophy, then ClearShowMochi, which fills Sobjs again at the clear points.
 */
#include "world/minigames/mochi_collection.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/hub/system_manager.h"
#include "core/trophies/trophy_manager.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "platform/ui/label.h"
#include "support/fixtures.h"
#include "world/minigames/collection_manager.h"
#include "world/props/chara_move.h"

// The hunt for the hermit's mochi-chans, on a bare stage with the hub, the trophies, the counter panel and ten
// points in a row.
namespace kiramo {
namespace {

class MochiTest : public EngineTest {
protected:
    // The wiring is done by hand, before any frame runs: hub and trophies first, then the counter
    // and its labels, then the creature template, and the manager with its points last.
    MochiTest()
        : hub(SceneObject::Create("SystemManager").Add<SystemManager>()),
          trophies(SceneObject::Create("TrophyManager").Add<TrophyManager>()) {
        SceneObject& canvas = SceneObject::Create("CanvasCollection");
        SceneObject& panel = canvas.AddChild("Collection");
        panel.SetActive(false);
        CollectionManager& counter = canvas.Add<CollectionManager>();
        counter.CollectionObj = panel;
        counter.titletxt = panel.AddChild("Title").Add<Label>();
        counter.Numtxt = panel.AddChild("Num").Add<Label>();
        counter.Maxtxt = panel.AddChild("Max").Add<Label>();
        panelObject = panel;
        count = counter.Numtxt;
        max = counter.Maxtxt;
        // The builder gives each creature its parts. It is registered before the manager exists,
        // so that the path resolves when spawning begins.
        Templates::Register(std::string(MochiManager::kMochiPath), [](SceneObject& mochi) {
            mochi.Add<Collider>(SphereShape{0.2f});
            // Without gravity a creature that does not jump stays where it was put, which lets
            // positions be compared exactly.
            mochi.Add<PhysicsBody>().SetUsesGravity(false);
            mochi.Add<CharaMove>();
            mochi.Add<GetTriggerCollection>();
        });
        SceneObject& object = SceneObject::Create("MochiManager");
        manager = object.Add<MochiManager>();
        for (int i = 0; i < 10; ++i) {
            // Spacing of 3 is far more than the two body radii, 0.4 and 0.2, so bumping one
            // creature cannot touch its neighbour.
            const float x = 3.0f * static_cast<float>(i);
            manager->SpawnPoints.push_back(SceneObject::Create("Spawn", {x, 1, 0}).transform);
            manager->MochiClearPoint.push_back(SceneObject::Create("Clear", {x, 1, 100}).transform);
        }
        manager->MochiWalkPoints = {SceneObject::Create("Walk", {0, 0, 20}).transform};
        // Waits 20 away from the row, so nothing is found until Bump brings the player over.
        player = SceneObject::Create("Player", {0, 1, -20});
        player->tag = "Player";
        player->Add<Collider>(SphereShape{0.4f});
        // Kinematic, so the body goes where the test sets it and is not thrown about by contacts.
        player->Add<PhysicsBody>().SetKinematic(true);
    }
    /// The player's body comes down on creature `i` where it is, or where it was made.
    void Bump(int i) {
        const Ref<SceneObject>& mochi = manager->Sobjs[static_cast<std::size_t>(i)];
        // For a creature already found the reference is empty, so the spawn point is used; this
        // lets a test go back to the same spot and show that nothing counts twice.
        player->transform.SetPosition(mochi ? mochi->transform.Position()
                                            : manager->SpawnPoints[static_cast<std::size_t>(i)]->Position());
        // Two frames let physics notice the overlap. Stepping back afterwards ends the contact, so
        // the next call makes a fresh one.
        RunFrames(2);
        player->transform.SetPosition({0, 1, -20});
        RunFrames(1);
    }
    // The creature must exist: neither the index nor the reference is checked, so do not call it
    // for one already found.
    Ref<CharaMove> Mover(int i) const { return manager->Sobjs[static_cast<std::size_t>(i)]->Get<CharaMove>(); }

    Ref<SystemManager> hub;
    Ref<TrophyManager> trophies;
    Ref<MochiManager> manager;
    Ref<SceneObject> player, panelObject;
    Ref<Label> count, max;
};

TEST_F(MochiTest, TheQuestPutsTenOutOneByOneEachMovingByItsRow) {
    EXPECT_FALSE(panelObject->IsActive()) << "hidden until the quest";
    manager->StartMakeMochi();
    EXPECT_TRUE(panelObject->IsActive());
    EXPECT_EQ(count->text, "0");
    EXPECT_EQ(max->text, "/10");
    // At 0.05 s each, ten creatures need about half a second: 0.2 s is too short for all of them,
    // and 0.8 s in total is ample.
    RunSeconds(0.2f);
    EXPECT_LT(manager->Sobjs.size(), 10u) << "one each 0.05 s";
    RunSeconds(0.6f);
    ASSERT_EQ(manager->Sobjs.size(), 10u);
    // Creature 4 does not jump, so it is still exactly on its spawn point, x = 3 * 4 = 12.
    EXPECT_EQ(manager->Sobjs[4]->transform.Position(), Vec3(12, 1, 0));
    EXPECT_TRUE(manager->MochiObj && !manager->MochiObj->IsActive()) << "the original is kept hidden";
    // A sample of rows, picked so that each setting is seen with differing values: creature 4
    // alone does not jump, and 5 jumps at half the interval.
    const struct {
        int i;
        bool autoJump;
        float interval, force, rotate;
        bool fun, zzz;
    } rows[] = {{0, true, 1, 100, 0, true, false},  {3, true, 1, 50, 0, false, false},
                {4, false, 1, 100, 0, false, true}, {5, true, 0.5f, 50, 50, false, false},
                {7, true, 1, 25, 0, false, false},  {8, true, 1, 100, 5, false, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.i);
        const CharaMove& mover = *Mover(row.i);
        EXPECT_EQ(mover.AutoJump, row.autoJump);
        EXPECT_EQ(mover.JumpInterval, row.interval);
        EXPECT_EQ(mover.JumpForce, row.force);
        EXPECT_EQ(mover.Rotate, row.rotate);
        EXPECT_EQ(mover.ParticleFun, row.fun);
        EXPECT_EQ(mover.ParticleZZZ, row.zzz);
    }
    // The walk points go to creature 9; its neighbour 8 must be left without.
    EXPECT_EQ(Mover(9)->WalkPoints.size(), 1u);
    EXPECT_TRUE(Mover(8)->WalkPoints.empty());
}

TEST_F(MochiTest, EachFoundCountsOnceAndTheTrophyWaitsForTheHermitThenTheyComeBackRoundHim) {
    manager->StartMakeMochi();
    RunSeconds(1);
    // Stops the hopping, so the creatures stay put while the player is sent to them one by one.
    for (const Ref<SceneObject>& mochi : manager->Sobjs) mochi->Get<CharaMove>()->AutoJump = false;
    Bump(2);
    EXPECT_EQ(manager->CollectedMochi, 1);
    EXPECT_EQ(count->text, "1");
    EXPECT_FALSE(manager->Sobjs[2]) << "gone once found";
    // Creature 2 is gone, so the player lands on its empty spawn point and the count must remain
    // 1.
    Bump(2);
    EXPECT_EQ(manager->CollectedMochi, 1);
    EXPECT_FALSE(manager->ClearCheck());

    manager->MochiFridgeWalk();
    EXPECT_TRUE(Mover(3)->WalkForward) << "the one by the fridge sets off";
    // Nine creatures remain after number 2, which brings the count to exactly 10.
    for (int i = 0; i < 10; ++i)
        if (i != 2) Bump(i);
    EXPECT_EQ(count->text, "10");
    EXPECT_FALSE(trophies->MissionCheck(Trophy::ID::MochiCollect)) << "not until the hermit is told";
    manager->MochiFridgeWalk();  // Nothing left by the fridge.

    // ClearCheck is more than a question: with all ten found it also grants the trophy, which was
    // still unearned just before.
    EXPECT_TRUE(manager->ClearCheck());
    EXPECT_TRUE(trophies->MissionCheck(Trophy::ID::MochiCollect));
    // The clear points run from x = 0 to 27 at z = 100, so the player is at most 15 from any of
    // them. That matters because the returned creatures have DistantDestroy set.
    hub->cPos = {12, 1, 100};  // The player stays by the hermit: those that came back are not cleared away.
    manager->ClearShowMochi();
    // The checks at 0.9 s and 1.1 s lie on either side of the one second after which the panel is
    // hidden.
    RunSeconds(0.9f);
    EXPECT_TRUE(panelObject->IsActive());
    RunSeconds(0.2f);
    EXPECT_FALSE(panelObject->IsActive()) << "the counter goes a second later";
    ASSERT_EQ(manager->Sobjs.size(), 10u);
    for (const Ref<SceneObject>& mochi : manager->Sobjs) {
        EXPECT_EQ(mochi->transform.Position().z, 100) << "round the hermit";
        // The template adds this part to each creature, so the manager must have taken it off
        // those that came back.
        EXPECT_FALSE(mochi->Get<GetTriggerCollection>()) << "not to be found again";
        EXPECT_TRUE(mochi->Get<CharaMove>()->DistantDestroy);
    }
}

}  // namespace
}  // namespace kiramo
