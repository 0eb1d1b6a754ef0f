/*
 * Checks how swaying bones are gathered under a manager, swung as the model turns, and put back to
 * rest when hair physics is switched off. Lock and Chain build the two kinds of swaying model,
 * Turn moves a model and runs a frame at each step, and AtRest compares the pose with the stored
 * rest rotation. HairPhysicsONOFF reaches the managers through the static lists in SystemManager,
 * so a manager must be listed before the switch can affect it: a YureManager is when made, a
 * SpringManager from its first frame.
 */
#include "charamake/yuremono/yure_manager.h"

#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "charamake/spring_manager.h"
#include "charamake/yuremono/yure_bone.h"
#include "charamake/yuremono/yure_collider.h"
#include "core/hub/system_manager.h"
#include "platform/scene/scene_object.h"
#include "platform/system/log.h"
#include "support/fixtures.h"

namespace kiramo::Yuremono {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

/// Models that sway: a head with a lock of three bones hanging behind it, and a ball for the skull.
class Sway : public EngineTest {
protected:
    struct Model {
        SceneObject& root;
        YureManager& manager;
        std::vector<Ref<YureBone>> bones;
    };

    // The bones sit on lock 0 to lock 2, each with the next joint as its child; lock 3 carries
    // none and only marks the last tip. With the head at height 1.5 that tip rests at 1.2, and
    // bones[2] is the bone that moves it.
    Model Lock(const Vec3& at) {
        SceneObject& root = SceneObject::Create("head", at);
        std::vector<Ref<YureBone>> bones;
        {
            // A bone added outside such a scope reports a missing manager at once, as the stray
            // one below does. Here the manager is added after the bones, so all of it is put
            // together within the scope.
            const Assembly assembly;
            SceneObject* joint = &root.AddChild("lock 0", {0, 0, -0.1f});
            for (int i = 1; i <= 3; ++i) {
                SceneObject& next = joint->AddChild("lock " + std::to_string(i), {0, -0.1f, 0});
                YureBone& bone = joint->Add<YureBone>();
                bone.child = next.transform;
                bone.radius = 0.01f;
                bones.emplace_back(bone);
                joint = &next;
            }
            // The lock hangs 0.1 behind the skull's middle, and 0.09 plus the bones' radius of
            // 0.01 is just that: at rest the lock touches the ball without cutting into it.
            root.AddChild("skull").Add<YureCollider>().radius = 0.09f;
            root.Add<YureManager>();
        }
        return {root, *root.Get<YureManager>(), bones};
    }

    /// A spring chain of two bones, hanging.
    SpringManager& Chain(const Vec3& at) {
        SceneObject& holder = SceneObject::Create("ribbon", at);
        SceneObject& first = holder.AddChild("ribbon 0");
        SceneObject& second = first.AddChild("ribbon 1", {0, -0.1f, 0});
        SceneObject& end = second.AddChild("ribbon end", {0, -0.1f, 0});
        SpringManager& chain = holder.Add<SpringManager>();
        chain.chains.push_back({.bones = {first.transform, second.transform, end.transform}});
        return chain;
    }

    /// Turns the model about its height by `degrees` a frame, `frames` times.
    void Turn(SceneObject& root, float degrees, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            root.transform.Turn({0, degrees, 0});
            RunFrames(1);
        }
    }

    static bool AtRest(const YureBone& bone) {
        return AngleBetween(bone.GetTransform().LocalRotation(), bone.localRotation) < 1e-3f;
    }
    // An empty chain also counts as at rest, since all_of holds for an empty range.
    static bool AtRest(const SpringManager& chain) {
        return std::all_of(chain.Bones().begin(), chain.Bones().end(), [](const SpringChains::SwingingBone& bone) {
            return AngleBetween(bone.bone->LocalRotation(), bone.restRotation) < 1e-3f;
        });
    }
    static bool Listed(const YureManager& manager) {
        return std::find(SystemManager::YureManagers->begin(), SystemManager::YureManagers->end(),
                         Ref<YureManager>(manager)) != SystemManager::YureManagers->end();
    }
};

TEST_F(Sway, AManagerGathersDepthFirstBonesBeforeCollidersAndListsItselfWhenMade) {
    SceneObject& root = SceneObject::Create("model");
    SceneObject& a = root.AddChild("a");
    SceneObject& a1 = a.AddChild("a1", {0, -0.1f, 0});
    SceneObject& b = root.AddChild("b");
    a1.SetActive(false);  // Hidden ones count.
    YureBone *boneA, *boneA1, *boneB;
    YureCollider *colliderA, *colliderB, *colliderRoot;
    {
        const Assembly assembly;
        colliderA = &a.Add<YureCollider>();
        boneA = &a.Add<YureBone>();
        boneA->child = a1.transform;
        boneA1 = &a1.Add<YureBone>();
        boneA1->child = a1.AddChild("a2", {0, -0.1f, 0}).transform;
        boneB = &b.Add<YureBone>();
        boneB->child = b.AddChild("b1", {0, -0.1f, 0}).transform;
        colliderB = &b.Add<YureCollider>();
        colliderRoot = &root.Add<YureCollider>();
        root.Add<YureManager>();
    }
    const YureManager& manager = *root.Get<YureManager>();
    // The order follows the tree and not the order of adding: a1 comes before b because it lies
    // under a, and the root's collider comes first below though it was added last.
    EXPECT_THAT(manager.springBones, ElementsAre(Ref<YureBone>(boneA), Ref<YureBone>(boneA1), Ref<YureBone>(boneB)));
    EXPECT_THAT(manager.GetColliders(), ElementsAre(Ref<YureCollider>(colliderRoot), Ref<YureCollider>(colliderA),
                                                    Ref<YureCollider>(colliderB)));
    EXPECT_EQ(boneA->manager, Ref<YureManager>(manager));
    EXPECT_TRUE(Listed(manager));
}

TEST_F(Sway, ABoneWithoutAManagerSaysSoAndNeverMoves) {
    SceneObject& holder = SceneObject::Create("holder", {0, 1, 0});
    SceneObject& stray = holder.AddChild("Stray");
    YureBone& bone = stray.Add<YureBone>();
    // The tip lies to the side, off the axis of the turn, so each turn of 20 degrees carries it
    // about 0.035. A tip hanging straight down the axis would stay put and prove nothing.
    bone.child = stray.AddChild("tip", {0.1f, 0, 0}).transform;
    EXPECT_THAT(Log::Recent(), Contains("Stray : YureManagerが見つかりません。"));
    Turn(holder, 20, 5);
    EXPECT_TRUE(AtRest(bone));
}

TEST_F(Sway, SwitchedOffTheBonesStandAtRestAndSwitchedOnTheyGoOnFromTheTipsTheyHad) {
    Model lock = Lock({0, 1.5f, 0});
    Turn(lock.root, 15, 4);
    ASSERT_FALSE(AtRest(*lock.bones[2])) << "swinging";
    // Taken by value, to compare with what the bone has stored after the switch and after the
    // frames that follow.
    const Vec3 tip = lock.bones[2]->currTipPos;

    SystemManager::HairPhysicsONOFF(false);
    EXPECT_FALSE(lock.manager.IsEnabled());
    for (const Ref<YureBone>& bone : lock.bones) EXPECT_TRUE(AtRest(*bone)) << "at once";
    EXPECT_THAT(lock.bones[2]->currTipPos, IsNear(tip, 0));
    Turn(lock.root, 15, 4);
    for (const Ref<YureBone>& bone : lock.bones) EXPECT_TRUE(AtRest(*bone)) << "and stays so";

    SystemManager::HairPhysicsONOFF(true);
    EXPECT_TRUE(lock.manager.IsEnabled());
    RunFrames(1);
    // A step hands the current tip on as the previous one, so this shows that nothing touched it
    // while off. The head has turned 60 degrees since, 4 frames of 15, which is why the bone
    // leaves its rest at once.
    EXPECT_THAT(lock.bones[2]->prevTipPos, IsNear(tip, 0)) << "the step went on from the tip stored";
    EXPECT_FALSE(AtRest(*lock.bones[2]));
}

TEST_F(Sway, OnFalseStopsAManagerAtItsNextStep) {
    Model lock = Lock({0, 1.5f, 0});
    Turn(lock.root, 15, 3);
    // Only a flag: the manager acts on it in its next step, so a frame must run first, whereas
    // HairPhysicsONOFF works without one.
    lock.manager.ON = false;
    RunFrames(1);
    EXPECT_FALSE(lock.manager.IsEnabled());
    EXPECT_TRUE(AtRest(*lock.bones[1]));
}

TEST_F(Sway, TheSwitchServesBothListsAndPassesOverWhatIsGoneOrMissingABone) {
    Model whole = Lock({0, 1.5f, 0});
    Model cut = Lock({2, 1.5f, 0});
    Model gone = Lock({4, 1.5f, 0});
    SpringManager& ribbon = Chain({6, 1.5f, 0});
    SpringManager& goneRibbon = Chain({8, 1.5f, 0});
    EXPECT_THAT(*SystemManager::SpringManagers, Not(Contains(Ref<SpringManager>(ribbon))))
        << "not before its first frame";
    RunFrames(1);
    EXPECT_THAT(*SystemManager::SpringManagers, Contains(Ref<SpringManager>(ribbon)));
    Destroy(gone.root);
    Destroy(goneRibbon.Object());
    // Takes lock 3 with it, so the manager is left with a reference to a bone that is gone, and
    // CheckDisable turns false for it.
    Destroy(cut.bones[2]->Object());
    RunFrames(1);
    EXPECT_FALSE(cut.manager.CheckDisable());
    EXPECT_TRUE(whole.manager.CheckDisable());
    // Whole, cut and gone make three. Destroying a manager does not shorten the list, so whatever
    // walks it must check each entry before using it.
    EXPECT_EQ(SystemManager::YureManagers->size(), 3u) << "the one destroyed keeps its entry";

    // All three are turned before a frame runs; calling Turn on each would run frames between
    // them.
    for (SceneObject* root : {&whole.root, &cut.root, &ribbon.Object()}) root->transform.Turn({0, 40, 0});
    RunFrames(2);
    // The lock that lost its tip still swings on the bones it has left, without a fault.
    EXPECT_FALSE(AtRest(*cut.bones[0]));
    SystemManager::HairPhysicsONOFF(false);
    EXPECT_FALSE(whole.manager.IsEnabled());
    EXPECT_FALSE(ribbon.IsEnabled());
    EXPECT_TRUE(AtRest(ribbon));
    EXPECT_TRUE(cut.manager.IsEnabled()) << "one that cannot be put back whole is left";

    SystemManager::HairPhysicsONOFF(true);
    EXPECT_TRUE(whole.manager.IsEnabled());
    EXPECT_TRUE(ribbon.IsEnabled());
    // Nothing is expected afterwards: the frames themselves must pass with the destroyed manager
    // still listed and the cut one never switched off.
    RunFrames(2);
}

}  // namespace
}  // namespace kiramo::Yuremono
