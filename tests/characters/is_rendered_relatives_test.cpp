/*
 * Exercises the components that work beside the main visibility switch: a face that restores its
 * body, a placed character that freezes at the start, a prop whose motion runs only in view, a
 * crate that goes once a weapon is owned, and a pool of dummies. The tests that depend on sight
 * share one cycle: run frames with the object in view, turn the camera away, change some state,
 * then turn back and check what the new sighting did. The change is made off screen so that a
 * fresh sighting meets it. The freeze tests rely on the first frame and on elapsed time instead of
 * the camera.
 */
#include <gtest/gtest.h>

#include "characters/character_freeze_on_start.h"
#include "characters/character_point_manager.h"
#include "characters/is_render_enable_on.h"
#include "characters/is_rendered.h"
#include "characters/is_rendered_dummy.h"
#include "characters/is_rendered_face.h"
#include "characters/is_rendered_weapon_delete.h"
#include "content/kits/solids.h"
#include "core/hub/system_manager.h"
#include "core/save/save_game_manager.h"
#include "npc/character_ai/character_ai.h"
#include "platform/animation/animation_player.h"
#include "platform/character/abilities/generic_animation.h"
#include "platform/character/character_mover.h"
#include "platform/character/foot_placement.h"
#include "platform/character/motion_states.h"
#include "platform/character/ragdoll.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/surface.h"
#include "platform/render/camera.h"
#include "platform/render/model.h"
#include "platform/scene/find.h"
#include "support/fixtures.h"
#include "support/stick_figure.h"

namespace kiramo {
namespace {

constexpr std::string_view kPlacedPose = "sit_04";

/// Stands for a prop's motion, which is switched on and off.
class Spinner : public Component {};

/// A character of bare bones with a brain that takes no steps, a body mesh, a face on its head, and a camera before
/// it that can turn away.
class Relatives : public EngineTest {
protected:
    // The floor box is 1 high and centred at -0.5, so its top lies at y = 0, where the figures
    // stand. With no rotation the camera looks along +z from z = -6, and that is the view LookBack
    // restores.
    Relatives() {
        SceneObject::Create("Floor", {0, -0.5f, 0}).Add<Collider>(BoxShape{{40, 1, 40}});
        camera = SceneObject::Create("Camera", {0, 1.5f, -6}).Add<Camera>().Object();
    }

    // Builds the parts that the components look up on a body. The face hangs from the head bone
    // and not from Mesh, so hiding Mesh alone leaves it drawn. The clips are given a length and no
    // motion, as the tests read only which state plays.
    SceneObject& Character() {
        Skeleton& skeleton = MakeStickFigure();
        SceneObject& body = skeleton.Object();
        const auto set = std::make_shared<AnimationSet>();
        for (const std::string_view parameter : {MotionStates::kForward, MotionStates::kHorizontal, MotionStates::kYaw,
                                                 MotionStates::kGrounded, MotionStates::kHeight})
            set->AddParameter(std::string(parameter));
        for (const std::string_view state : {MotionStates::kMovement, kPlacedPose}) {
            set->AddState(AnimationLayer::Base, std::string(state), std::make_shared<Clip>(1.0f));
            set->AddState(AnimationLayer::UpperBody, std::string(state), std::make_shared<Clip>(1.0f));
        }
        body.Add<AnimationPlayer>(set);
        body.Add<CharacterMover>();
        body.Add<GenericAnimation>();
        CharacterAI& brain = body.Add<CharacterAI>();
        brain.loopWait = kNoSteps;  // Nothing but the parts under test switches the body.
        body.AddChild("Mesh").Add<Model>(Solids::Cuboid({0.4f, 1.6f, 0.3f}).Move({0, 0.8f, 0}).Build());
        SceneObject& face = skeleton.Find(Bone::Head)->Object().AddChild("face", {0, 0.1f, 0.1f});
        face.Add<Model>(Solids::Cuboid({0.2f, 0.2f, 0.05f}).Build());
        return body;
    }

    void LookAway() { camera->transform.SetRotation(FromEuler(0, 180, 0)); }
    void LookBack() { camera->transform.SetRotation({}); }

    /// A brain that would otherwise take its own steps.
    static constexpr int kNoSteps = 1'000'000;
    Ref<SceneObject> camera;
};

/// The body as the visibility switch leaves it off screen: animator and controller off, frozen, at the low rate.
void PutAway(SceneObject& body) {
    // Set by hand, because the bodies in the face test carry no IsRendered that would do it.
    body.Get<AnimationPlayer>()->SetEnabled(false);
    body.Get<CharacterMover>()->SetEnabled(false);
    body.Get<PhysicsBody>()->SetFrozen(Freeze::All);
    body.Get<CharacterAI>()->LoopControl = true;
}

// Each case puts a body away off screen, shifts its hips and looks back for one frame. The
// controller, the animator and the brain's rate must then all have come back together, or all have
// stayed as they were.
TEST_F(Relatives, AFaceSeenOnABodyWhoseHipsHaveDriftedPutsTheBodyBackUnderItsBrainAndController) {
    struct Case {
        const char* what;
        Vec3 hips;  ///< From the character's origin.
        bool limp, backUnderControl;
    };
    const float up = Skeleton::kStandardHipHeight;
    // A shift of 0.6 on one axis brings the body back and 0.4 does not. With 0.4 on both axes the
    // flat distance is about 0.57 and the body still stays away, which a limit of 0.5 on that
    // distance would get wrong. A limp body is left alone even at 0.6.
    for (const Case& c :
         {Case{"0.6 to the side", {0.6f, up, 0}, false, true}, Case{"0.6 behind", {0, up, -0.6f}, false, true},
          Case{"0.4 to the side", {0.4f, up, 0}, false, false},
          Case{"0.4 to the side and 0.4 ahead", {0.4f, up, 0.4f}, false, false},
          Case{"0.6 to the side, lying limp", {0.6f, up, 0}, true, false}}) {
        SCOPED_TRACE(c.what);
        SceneObject& body = Character();
        Ragdoll& ragdoll = body.Add<Ragdoll>();
        body.FindDescendant("face")->Add<IsRenderedFace>();
        RunFrames(2);
        LookAway();
        RunFrames(2);
        PutAway(body);
        ragdoll.SetLimp(c.limp);
        // The hips are moved once the animator is off, so that no pose is written over the shift
        // before the face is seen.
        body.Get<Skeleton>()->Find(Bone::Hips)->SetLocalPosition(c.hips);

        LookBack();
        RunFrames(1);
        EXPECT_EQ(body.Get<CharacterMover>()->IsEnabled(), c.backUnderControl);
        EXPECT_EQ(body.Get<AnimationPlayer>()->IsEnabled(), c.backUnderControl);
        EXPECT_EQ(body.Get<CharacterAI>()->LoopControl, !c.backUnderControl) << "back at the full rate";
        // The next case builds its body at the same spot, so this one has to be gone first; the
        // extra frame lets the destruction take effect.
        Destroy(body);
        RunFrames(1);
    }
}

TEST_F(Relatives, AFaceSeenWhileItsBrainHasPutTheBodysMeshAwayPutsTheSkeletonAwayToo) {
    SceneObject& body = Character();
    body.FindDescendant("face")->Add<IsRenderedFace>();
    RunFrames(2);
    const CharacterAI& brain = *body.Get<CharacterAI>();
    // The brain, not the test, fills in Mesh and Root. Without them there would be nothing to hide
    // and nothing to check.
    ASSERT_TRUE(brain.Mesh && brain.Root);
    LookAway();
    RunFrames(2);
    // Only the mesh is switched off here. The face under the skeleton would still be drawn, so the
    // sighting has to switch Root off as well.
    brain.Mesh->SetActive(false);
    LookBack();
    RunFrames(1);
    EXPECT_FALSE(brain.Root->IsActiveSelf()) << "no face floats where the body is not shown";
}

TEST_F(Relatives, AFaceLentToAnotherBodyLooksAfterThatBody) {
    SceneObject& first = Character();
    SceneObject& second = Character();
    second.transform.SetPosition({1, 0, 0});
    SceneObject& face = *first.FindDescendant("face");
    const IsRenderedFace& relative = face.Add<IsRenderedFace>();
    RunFrames(2);
    // No frame runs between the new parent and the checks, so the three references must follow the
    // change at once and not at some later update.
    face.SetParent(second.Get<Skeleton>()->Find(Bone::Head)->Object());
    EXPECT_EQ(relative.m_CharacterAI, second.Get<CharacterAI>());
    EXPECT_EQ(relative.m_RigidCC, second.Get<CharacterMover>());
    EXPECT_EQ(relative.GrooveTrm, second.Get<Skeleton>()->Find(Bone::Hips));
}

TEST_F(Relatives, APlacedCharacterFreezesOnItsFirstFrameAndItsBrainStopsASecondLater) {
    SceneObject& body = Character();
    // Character() leaves loopWait at 1,000,000, which could pass the check against kAIWaitSteps
    // below without the freeze having done anything.
    body.Get<CharacterAI>()->loopWait = 0;
    CharacterFreezeOnStart& freeze = body.Add<CharacterFreezeOnStart>();
    RunFrames(1);
    const CharacterAI& brain = *body.Get<CharacterAI>();
    EXPECT_EQ(body.Get<PhysicsBody>()->Frozen(), Freeze::All);
    EXPECT_FALSE(body.Get<CharacterMover>()->IsEnabled());
    EXPECT_FALSE(body.Get<AnimationPlayer>()->IsEnabled());
    // The margin of 5 leaves room for steps already counted down in the first frame.
    EXPECT_GT(brain.loopWait, CharacterFreezeOnStart::kAIWaitSteps - 5) << "its steps wait meanwhile";
    EXPECT_TRUE(brain.IsEnabled());
    EXPECT_FALSE(freeze.IsEnabled()) << "it switches itself off once done";

    // The extra 0.1 s carries the clock past the delay. The wait is then cleared to 0 along with
    // the brain being disabled, so a brain enabled again later does not sit through what is left
    // of it.
    RunSeconds(CharacterFreezeOnStart::kAIOffSeconds + 0.1f);
    EXPECT_FALSE(brain.IsEnabled());
    EXPECT_EQ(brain.loopWait, 0);
    EXPECT_EQ(body.Get<PhysicsBody>()->Frozen(), Freeze::All) << "and it stays where it was put";
}

TEST_F(Relatives, APlacedCharacterWithEverySwitchOnPlaysItsPoseAndGetsItsCapsuleBackLater) {
    SceneObject& body = Character();
    body.Add<FootPlacement>();
    IsRendered& visibility = body.FindChild("Mesh")->Add<IsRendered>();
    CharacterFreezeOnStart& freeze = body.Add<CharacterFreezeOnStart>();
    // The switches are set before any frame runs, because the component does its first work on the
    // first frame and then goes by these values.
    freeze.IsRenderOFF = freeze.MeshON = freeze.ColliderONAfterStart = freeze.GenericAnimeON = true;
    freeze.CharacterIK_OFF = freeze.MaxFriction = true;
    freeze.GenericAnimeBase = freeze.GenericAnimeUpper = std::string(kPlacedPose);
    // Hidden beforehand, so that MeshON has something to show.
    body.FindChild("Mesh")->SetActive(false);
    RunFrames(1);
    Collider& capsule = body.Get<CharacterMover>()->Capsule();
    // Switched off after the first frame, so that finding the capsule on later can only come from
    // the delayed step that ColliderONAfterStart asks for.
    capsule.SetEnabled(false);

    EXPECT_TRUE(body.FindChild("Mesh")->IsActiveSelf());
    EXPECT_TRUE(body.Get<AnimationPlayer>()->IsEnabled()) << "the pose plays, though the animator was to be off";
    const GenericAnimation& pose = *body.Get<GenericAnimation>();
    EXPECT_TRUE(pose.IsActive());
    EXPECT_EQ(pose.baseState, kPlacedPose);
    EXPECT_FALSE(body.Get<FootPlacement>()->IsEnabled());
    EXPECT_EQ(capsule.GetSurface(), kMaxFriction);
    EXPECT_TRUE(visibility.IsEnabled());

    RunSeconds(CharacterFreezeOnStart::kColliderOnSeconds + 0.05f);
    EXPECT_TRUE(capsule.IsEnabled());
    EXPECT_TRUE(visibility.IsEnabled()) << "the visibility switch goes a moment after the capsule comes";
    // Added to the wait above, this comes to kIsRenderOffSeconds + 0.05, just past the moment when
    // the visibility switch is turned off.
    RunSeconds(CharacterFreezeOnStart::kIsRenderOffSeconds - CharacterFreezeOnStart::kColliderOnSeconds);
    EXPECT_FALSE(visibility.IsEnabled());
}

TEST_F(Relatives, APropsMotionRunsOnlyWhileItIsOnScreen) {
    SceneObject& prop = SceneObject::Create("Windmill", {0, 1, 0});
    prop.Add<Model>(Solids::Cuboid({1, 1, 0.1f}).Build());
    Spinner& motion = prop.Add<Spinner>();
    IsRenderEnableON& relative = prop.Add<IsRenderEnableON>();
    relative.mAnimeRotate = motion;
    // The motion starts off while the prop is in view, so the first check proves that being seen
    // switches it on, not merely that it was left running.
    motion.SetEnabled(false);
    RunFrames(2);
    EXPECT_TRUE(motion.IsEnabled());
    LookAway();
    RunFrames(2);
    EXPECT_FALSE(motion.IsEnabled());
    LookBack();
    RunFrames(2);
    EXPECT_TRUE(motion.IsEnabled());
}

TEST_F(Relatives, AnObjectGoesTheNextTimeItIsSeenOnceThePlayerOwnsARocketLauncher) {
    SystemManager& hub = SceneObject::Create("SystemManager").Add<SystemManager>();
    SaveGameManager& save = SceneObject::Create("SaveGameManager").Add<SaveGameManager>();
    SceneObject& player = SceneObject::Create("Player 1");
    // Slot 1 makes this object playable character 1, so ownership is read from
    // HasRocketLauncher[1]; index 0 belongs to another character.
    hub.ChangeCharacter[1] = player;
    hub.m_Character = player;
    SceneObject& crate = SceneObject::Create("LauncherCrate", {0, 1, 0});
    crate.Add<Model>(Solids::Cuboid({1, 1, 1}).Build());
    crate.Add<IsRenderedWeaponDelete>();
    RunFrames(2);
    LookAway();
    RunFrames(2);
    save.HasRocketLauncher[0] = 3;  // Another playable character's launcher counts for nothing.
    LookBack();
    RunFrames(2);
    ASSERT_TRUE(crate.IsActiveSelf());

    LookAway();
    RunFrames(2);
    // The value counts rounds, and 0 already means owned. A condition of more than zero would miss
    // a launcher that has run empty.
    save.HasRocketLauncher[1] = 0;  // Owned, with no rounds.
    RunFrames(2);
    EXPECT_TRUE(crate.IsActiveSelf()) << "not while no one sees it";
    LookBack();
    RunFrames(2);
    EXPECT_FALSE(crate.IsActiveSelf());
}

TEST_F(Relatives, TheDummyPoolMakesItsStandInsBelowTheTownAndSwitchesThemAllOff) {
    CharacterPointManager& pool = SceneObject::Create("CharacterPointManager").Add<CharacterPointManager>();
    SceneObject& dummy = SceneObject::Create("CharacterDummy", {5, 0, 5});
    dummy.Add<IsRenderedDummy>();
    pool.Dummy = dummy;
    SceneObject& mesh = *Character().FindChild("Mesh");
    // The mesh is inactive while the component is added, so DummyReplace is already true when
    // SetActive(true) wakes it. That way the final check shows the flag being cleared, not a flag
    // that was never set.
    mesh.SetActive(false);
    IsRendered& visibility = mesh.Add<IsRendered>();
    visibility.DummyReplace = true;
    mesh.SetActive(true);
    RunFrames(2);
    EXPECT_EQ(CharacterPointManager::Instance, pool);
    ASSERT_EQ(pool.DummyObj.size(), static_cast<std::size_t>(CharacterPointManager::kDummies));
    ASSERT_EQ(pool.m_IsRenderedDummy.size(), pool.DummyObj.size());
    // The two lists run in parallel: entry d of m_IsRenderedDummy is the component on entry d of
    // DummyObj, so one index serves both.
    for (std::size_t d = 0; d < pool.DummyObj.size(); ++d) {
        const SceneObject& copy = *pool.DummyObj[d];
        EXPECT_FALSE(copy.IsActiveSelf());
        EXPECT_EQ(copy.transform.Position(), CharacterPointManager::kDummyPlace);
        EXPECT_EQ(pool.m_IsRenderedDummy[d], copy.Get<IsRenderedDummy>());
    }
    // The template is switched off along with its copies, so it does not stay standing at its own
    // place in the scene.
    EXPECT_FALSE(dummy.IsActiveSelf());
    EXPECT_EQ(pool.DummyCnt, -1) << "no one is handed to a dummy";
    EXPECT_FALSE(visibility.DummyReplace) << "nor does a visibility switch ask for one";
}

}  // namespace
}  // namespace kiramo
