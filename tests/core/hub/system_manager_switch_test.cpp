/*
 * Checks what moves along when the hub hands control to another character: the Player tag, the
 * input, the follow camera and its state, the health monitor, the touch controls and the brain of
 * the one left behind. The fixture starts with the girl in control. SwitchTo makes the change and
 * runs the scene for a little over a second, because part of the hand-over happens after the call
 * has returned. Two cameras take turns as the main one by exchanging the tags MainCamera and
 * SubCamera, and each character's status remembers which view it was left in. The remaining tests
 * cover the warp, the look-at view, the sets of buttons and the search for a body's root bone.
 */
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "characters/character_status.h"
#include "content/screens/hud/touch_layer.h"
#include "core/camera/camera_look_at_target_freeze.h"
#include "core/camera/camera_rotate.h"
#include "core/hub/system_manager.h"
#include "npc/character_ai/character_ai.h"
#include "platform/character/abilities/die_ability.h"
#include "platform/character/character_mover.h"
#include "platform/character/character_player_input.h"
#include "platform/character/follow_camera.h"
#include "platform/character/health.h"
#include "platform/character/health_monitor.h"
#include "platform/character/respawner.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/scene/find.h"
#include "platform/scene/scene_object.h"
#include "support/fixtures.h"

// Handing the player's control from one character to another, the camera's modes and the warp, on a floor with three
// bodies standing on it, a touch layer and a camera that follows.
namespace kiramo {
namespace {

class Switching : public EngineTest {
protected:
    Switching() {
        // The box is 1 high and centred at -0.5, so its top lies at 0, the height at which the
        // bodies are placed.
        SceneObject::Create("Floor", {0, -0.5f, 0}).Add<Collider>(BoxShape{{200, 1, 200}});
        BuildTouchLayer(SceneObject::Create("Controls"));
        SceneObject& cameraObject = SceneObject::Create("Main Camera");
        cameraObject.tag = "MainCamera";
        camera = cameraObject.Add<Camera>();
        follow = cameraObject.Add<FollowCamera>();
        // Off from the start, since it and the follow camera sit on the same object and would both
        // move it. The look-at view swaps the two over.
        cameraObject.Add<CameraLookAtTargetFreeze>().SetEnabled(false);
        SceneObject& behind = SceneObject::Create("CameraBehind");
        behind.tag = "SubCamera";
        behind.Add<Camera>();
        behind.Add<CameraRotate>();
        behind.SetActive(false);

        hub = SceneObject::Create("SystemManager").Add<SystemManager>();
        hub->m_HealthMonitor = SceneObject::Create("HealthMonitor").Add<HealthMonitor>();
        hub->m_CameraBehind = behind;
        hub->PlayerTriggerDummy = SceneObject::Create("PlayerTriggerDummy");
        hub->PlayerTriggerDummy->SetActive(false);
        // The index is also the number that ChangeSelectCharacter takes and that m_CharaNum holds.
        // The last argument is the age; at 8 the third body counts as a child, at 16 the others do
        // not.
        hub->ChangeCharacter[0] = AddBody("PlayerBoy", {0, 0, 0}, 16);
        hub->ChangeCharacter[1] = AddBody("PlayerGirl", {4, 0, 0}, 16);
        hub->ChangeCharacter[2] = AddBody("PlayerChild", {8, 0, 0}, 8);
        // The girl is first made the player by hand, and after two frames the hub switches to her
        // properly. Each test thus starts from a state that a real switch has left behind.
        girl().tag = "Player";
        hub->m_Character = girl();
        hub->m_CharaNum = 1;
        RunFrames(2);
        hub->ChangeSelectCharacter(1);
        RunSeconds(1);
    }

    // Every body starts as a bystander, with its input off and an ordinary tag, so whatever makes
    // one of them the player has to come from the hub or from the fixture's own lines. The direct
    // child named root is the one GetRoot looks for.
    SceneObject& AddBody(const std::string& name, const Vec3& at, int age) {
        SceneObject& body = SceneObject::Create(name, at);
        body.tag = "Character 1";
        body.AddChild("root").AddChild("head", {0, 1.5f, 0});
        body.Add<DieAbility>();
        body.Add<CharacterMover>();
        body.Add<CharacterPlayerInput>().SetEnabled(false);
        body.Add<Health>();
        CharacterStatus& status = body.Add<CharacterStatus>();
        status.Age = age;
        return body;
    }

    SceneObject& boy() const { return *hub->ChangeCharacter[0]; }
    SceneObject& girl() const { return *hub->ChangeCharacter[1]; }
    SceneObject& child() const { return *hub->ChangeCharacter[2]; }
    CharacterStatus& StatusOf(const SceneObject& body) const { return *body.Get<CharacterStatus>(); }
    // A control that was never built counts as not shown. A false result alone therefore does not
    // prove that the control exists.
    bool Shown(const Ref<SceneObject>& control) const { return control && control->IsActiveSelf(); }

    /// Switches as the menu does, and lets the follow-up hand-over and the stand-in's moves run.
    void SwitchTo(int entry) {
        hub->ChangeSelectCharacter(entry);
        RunSeconds(1.2f);
    }

    Ref<SystemManager> hub;
    Ref<Camera> camera;
    Ref<FollowCamera> follow;
};

TEST_F(Switching, TheSwitchedToCharacterIsTheOnlyPlayerAndTheCameraAndControlsGoWithIt) {
    SwitchTo(0);
    EXPECT_EQ(hub->m_Character, boy());
    EXPECT_EQ(hub->m_CharaNum, 0);
    // Two objects with this tag would make a search for the player by tag ambiguous, so the old
    // player has to lose it in the same switch.
    EXPECT_EQ(FindAllByTag("Player").size(), 1u);
    EXPECT_EQ(boy().tag, "Player");
    EXPECT_EQ(girl().tag, "Character 1");
    EXPECT_TRUE(boy().Get<CharacterPlayerInput>()->IsEnabled());
    EXPECT_FALSE(girl().Get<CharacterPlayerInput>()->IsEnabled());
    EXPECT_EQ(follow->Character(), boy());
    EXPECT_EQ(follow->StateName(), "Default");
    EXPECT_EQ(hub->m_CharacterStatus, boy().Get<CharacterStatus>());
    EXPECT_EQ(hub->m_HealthMonitor->Attached(), boy().Get<Health>());
    // The stand-in has gone once the new character has arrived.
    EXPECT_FALSE(hub->PlayerTriggerDummy->IsActive());

    SwitchTo(2);
    EXPECT_EQ(follow->StateName(), "Default_Child");
    EXPECT_EQ(FindAllByTag("Player").size(), 1u);
}

TEST_F(Switching, TheCharacterLeftBehindRunsOnItsBrainOrStandsReset) {
    // Brains are added here and not in AddBody, so the other tests run without them. Both start
    // disabled, which leaves it to the switch to enable the right one.
    for (SceneObject* body : {&boy(), &girl()}) body->Add<CharacterAI>().SetEnabled(false);
    CharacterAI& girlsBrain = *girl().Get<CharacterAI>();
    girlsBrain.isMoveMode = CharacterAI::MoveMode::Idle;  // the mode it starts in, which a reset returns to
    SwitchTo(0);
    EXPECT_FALSE(boy().Get<CharacterAI>()->IsEnabled());
    EXPECT_TRUE(girlsBrain.IsEnabled());

    // Without brains for those left behind, the one left is reset and stands.
    hub->ChangeCharaAION = false;
    // A mode other than Idle, so that the return to Idle below can only be the work of the reset.
    // The girl has to be taken over and then left again, because the reset happens to the one who
    // is left.
    girlsBrain.isMoveMode = CharacterAI::MoveMode::Chase;
    SwitchTo(1);
    SwitchTo(0);
    EXPECT_FALSE(girlsBrain.IsEnabled());
    EXPECT_EQ(girlsBrain.isMoveMode, CharacterAI::MoveMode::Idle);
    EXPECT_FALSE(boy().Get<CharacterAI>()->IsEnabled());
}

// Being invincible depends on age and on who is played, so it is set again at each switch. The
// boy, also left behind at the end, stays vulnerable because he is no child.
TEST_F(Switching, AChildCannotBeHurtWhileAnotherIsPlayedAndCanWhilePlayed) {
    SwitchTo(0);
    EXPECT_TRUE(child().Get<Health>()->invincible);
    SwitchTo(2);
    EXPECT_FALSE(child().Get<Health>()->invincible);
    SwitchTo(1);
    EXPECT_TRUE(child().Get<Health>()->invincible);
    EXPECT_FALSE(boy().Get<Health>()->invincible);
}

TEST_F(Switching, ToAKnockedOutCharacterShowsTheDeathSetAndTakesNoInputUntilItIsUpAgain) {
    Respawner& respawner = boy().Add<Respawner>();
    // With the timer off the boy stays down until RespawnAtStart is called, however long the
    // switch takes.
    respawner.timedRespawn = false;
    boy().Get<Health>()->Kill();
    RunFrames(2);
    SwitchTo(0);
    EXPECT_FALSE(Shown(hub->Tpad_MoveJoyStick));
    EXPECT_FALSE(Shown(hub->Tpad_ButtonFire));
    EXPECT_FALSE(Shown(hub->Tpad_ButtonAction));
    EXPECT_FALSE(Shown(hub->Tpad_LookTrackpad));
    EXPECT_FALSE(boy().Get<CharacterPlayerInput>()->IsEnabled());
    EXPECT_TRUE(follow->characterDied);

    const Vec3 was = boy().transform.Position();
    // The mover is driven directly, past the disabled input, so it is the knocked-out body itself
    // that has to refuse to move.
    boy().Get<CharacterMover>()->Move(0, 3);
    RunSeconds(1);
    EXPECT_LT(glm::distance(boy().transform.Position(), was), 0.05f);
    // Up again, it is the player's.
    respawner.RespawnAtStart();
    // No second switch is made: the input comes back within one frame of getting up.
    RunFrames(1);
    EXPECT_TRUE(boy().Get<CharacterPlayerInput>()->IsEnabled());

    // Back to one who stands: the controls on foot come back.
    SwitchTo(1);
    EXPECT_TRUE(Shown(hub->Tpad_MoveJoyStick));
    EXPECT_TRUE(Shown(hub->Tpad_ButtonFire));
    EXPECT_FALSE(follow->characterDied);
}

TEST_F(Switching, OneLeftInTheViewFromBehindHasItBackWhenTakenOverAgain) {
    hub->CameraChangeBehind(false);
    const Ref<SceneObject> behind = hub->m_CameraBehind;
    EXPECT_TRUE(behind->IsActive());
    EXPECT_EQ(behind->Parent(), girl());
    EXPECT_EQ(Camera::Main(), behind->Get<Camera>());
    EXPECT_FALSE(follow->IsEnabled());
    // Asked for with false, the view stands without roll and leaves Zrotate off.
    EXPECT_NEAR(behind->transform.LocalEuler().z, 0, 1e-3f);
    EXPECT_FALSE(behind->Get<CameraRotate>()->Zrotate);

    SwitchTo(0);
    EXPECT_FALSE(behind->IsActive());
    EXPECT_FALSE(behind->Parent());
    EXPECT_EQ(Camera::Main(), camera);
    EXPECT_TRUE(follow->IsEnabled());
    // The mode stays with the girl when control leaves her, and the switch back reads it to
    // restore her view. The camera itself is taken off her meanwhile, so it neither moves nor
    // shows anything.
    EXPECT_EQ(StatusOf(girl()).m_CameraMode, CharacterStatus::CameraMode::JetCoaster);
    EXPECT_EQ(StatusOf(boy()).m_CameraMode, CharacterStatus::CameraMode::Main);

    SwitchTo(1);
    EXPECT_TRUE(behind->IsActive());
    EXPECT_EQ(behind->Parent(), girl());
    EXPECT_EQ(Camera::Main(), behind->Get<Camera>());
    // The tags change hands together with the view. Code that finds the main camera by its tag
    // gets the one behind the girl, and the usual camera waits as SubCamera.
    EXPECT_EQ(behind->tag, "MainCamera");
    EXPECT_EQ(camera->Object().tag, "SubCamera");
}

TEST_F(Switching, AWarpEndsTheViewFromBehindAndPutsCharacterAndCameraAtThePoint) {
    hub->CameraChangeBehind(true);
    SceneObject& point = SceneObject::Create("WarpPointPark1", {30, 0, -20}, FromEuler(0, 90, 0));
    hub->WarpPointPark1 = point.transform;
    hub->Warp(hub->WarpPointPark1);
    // A second lets the body settle on the floor and the follow camera catch up before positions
    // are compared.
    RunSeconds(1);
    EXPECT_FALSE(hub->m_CameraBehind->IsActive());
    EXPECT_EQ(Camera::Main(), camera);
    EXPECT_EQ(StatusOf(girl()).m_CameraMode, CharacterStatus::CameraMode::Main);
    EXPECT_LT(glm::distance(girl().transform.Position(), point.transform.Position()), 0.1f);
    EXPECT_NEAR(girl().transform.Euler().y, 90, 1);
    EXPECT_TRUE(girl().Get<CharacterMover>()->IsGrounded());
    EXPECT_LT(glm::distance(camera->GetTransform().Position(), point.transform.Position()), 6);
}

TEST_F(Switching, TheLookAtViewAlwaysEasesAtItsOwnSpeedToItsOwnOffsetAndTheResetGivesTheFollowCameraBack) {
    SceneObject& counter = SceneObject::Create("Sushi counter", {10, 1, 10});
    const Vec3 from = camera->GetTransform().Position();
    // The speed of 3 and the offset {1, 2, 3} have no effect: the checks below find the view's own
    // 0.8 and {0, 0.8, -0.5}. Changing these arguments at a call does not change the shot.
    hub->CameraChangeLookatTarget(counter.transform, 3, {1, 2, 3});
    const CameraLookAtTargetFreeze& freeze = *camera->Object().Get<CameraLookAtTargetFreeze>();
    EXPECT_TRUE(freeze.IsEnabled());
    EXPECT_FALSE(follow->IsEnabled());
    EXPECT_FLOAT_EQ(freeze.speed, 0.8f);
    EXPECT_THAT(freeze.Zoom_offset, IsNear(Vec3{0, 0.8f, -0.5f}));

    // The counter at {10, 1, 10} plus the view's offset {0, 0.8, -0.5}.
    const Vec3 goal = Vec3{10, 1.8f, 9.5f};
    RunFrames(1);
    // The distance to the goal before the frame less the distance after it, so a positive value
    // means that the camera came closer.
    const float firstStep = glm::distance(from, goal) - glm::distance(camera->GetTransform().Position(), goal);
    EXPECT_GT(firstStep, 0) << "it eases toward the point";
    EXPECT_GT(glm::distance(camera->GetTransform().Position(), goal), 1) << "and does not jump there";
    RunSeconds(10);
    EXPECT_LT(glm::distance(camera->GetTransform().Position(), goal), 0.5f);
    // For two unit vectors a dot product of 0.99 is an angle of about 8 degrees, so the camera
    // faces the counter nearly straight on.
    EXPECT_GT(glm::dot(camera->GetTransform().Forward(),
                       glm::normalize(counter.transform.Position() - camera->GetTransform().Position())),
              0.99f);

    hub->CameraReset();
    EXPECT_FALSE(freeze.IsEnabled());
    EXPECT_TRUE(follow->IsEnabled());
    hub->CameraOFF();
    EXPECT_FALSE(follow->IsEnabled());
}

// The hub remembers which set of buttons is showing, and a call for the same set returns without
// touching them. The change from swimming to diving is a real one and is applied in full.
TEST_F(Switching, SwimmingTwiceChangesNothingMoreAndDivingAfterSwimmingHidesTheDiveButton) {
    hub->Tpad_ChangeButtonVisible_Swim();
    EXPECT_FALSE(Shown(hub->Tpad_ButtonFire));
    EXPECT_FALSE(Shown(hub->Tpad_ButtonJump));
    EXPECT_TRUE(Shown(hub->Tpad_ButtonDive));
    EXPECT_TRUE(Shown(hub->Tpad_ButtonAction));
    EXPECT_TRUE(Shown(hub->Tpad_MoveJoyStick));

    // Already swimming: a button that something else brought back stays.
    hub->Tpad_ButtonJump->SetActive(true);
    hub->Tpad_ChangeButtonVisible_Swim();
    EXPECT_TRUE(Shown(hub->Tpad_ButtonJump));

    hub->Tpad_ChangeButtonVisible_Dive();
    EXPECT_FALSE(Shown(hub->Tpad_ButtonDive));
    // The jump button that was brought back by hand goes now, because this call does apply its
    // set.
    EXPECT_FALSE(Shown(hub->Tpad_ButtonJump));
    EXPECT_TRUE(Shown(hub->Tpad_ButtonAction));

    hub->Tpad_ChangeButtonVisible_Car();
    EXPECT_FALSE(Shown(hub->Tpad_MoveJoyStick));
    EXPECT_TRUE(Shown(hub->Tpad_WheelControll));
    EXPECT_TRUE(Shown(hub->Tpad_ButtonGasPedal));
    EXPECT_TRUE(Shown(hub->Tpad_ButtonSiren));
    EXPECT_TRUE(Shown(hub->Tpad_LookTrackpad));

    hub->Tpad_ChangeButtonVisible_Adventure();
    EXPECT_TRUE(Shown(hub->Tpad_ButtonFire));
    EXPECT_FALSE(Shown(hub->Tpad_WheelControll));
}

TEST_F(Switching, TheRootBoneIsTheChildNamedRootOrElseTheSecondRigsHips) {
    SceneObject& first = SceneObject::Create("Body");
    first.AddChild("Mesh");
    EXPECT_FALSE(SystemManager::GetRoot(first));
    // Without a root and without the second rig's hips, both searches come back empty, so callers
    // have to expect no bone.
    EXPECT_FALSE(SystemManager::isAltRigModel(first));
    // Only a direct child counts.
    first.FindChild("Mesh")->AddChild("root");
    EXPECT_FALSE(SystemManager::GetRoot(first));

    SceneObject& alt = SceneObject::Create("nekoS butler");
    const SceneObject& hips = alt.AddChild("altrig:Hips");
    EXPECT_EQ(SystemManager::GetRoot(alt), hips);
    EXPECT_TRUE(SystemManager::isAltRigModel(alt));
    EXPECT_TRUE(SystemManager::isCatButler(alt));
    // The hips were there first, yet the child named root wins once it exists: the order of the
    // children does not matter, only the order of the two names.
    const SceneObject& root = alt.AddChild("root");
    EXPECT_EQ(SystemManager::GetRoot(alt), root);

    EXPECT_TRUE(SystemManager::isChild(child()));
    EXPECT_FALSE(SystemManager::isChild(girl()));
}

}  // namespace
}  // namespace kiramo
