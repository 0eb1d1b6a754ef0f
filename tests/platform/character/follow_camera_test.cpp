#include "platform/character/follow_camera.h"

#include "content/kits/solids.h"
#include "content/screens/kit/containers.h"
#include "content/screens/kit/touch_controls.h"
#include "platform/character/character_ability.h"
#include "platform/character/character_events.h"
#include "platform/input/input.h"
#include "platform/input/raw_input.h"
#include "platform/physics/casts.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/render/camera.h"
#include "platform/render/model.h"
#include "platform/system/screen.h"
#include "support/schoolhouse.h"

namespace kiramo {
namespace {

constexpr float kWallZ = -2;  ///< A wall across the room, 2 m behind the character.

class FollowCameraTest : public EngineTest {
protected:
    FollowCameraTest() {
        if (!engine->CanDraw()) Screen::SetSize(1920, 1080);
        // The game's camera speeds.
        Input::SetAxisScale("Mouse X", 0.14f);
        Input::SetAxisScale("Mouse Y", 0.1f);
        Widgets::AddLookPad(Widgets::MakeCanvas(SceneObject::Create("Controls")), "Look");
        wall.Add<Collider>(BoxShape{{8, 3, 0.2f}});
        student.Add<Model>(Solids::Cuboid({0.4f, 1.6f, 0.3f}).Move({0, 0.8f, 0}).Build());
        student.Add<Collider>(CapsuleShape{0.25f, 1.6f}, Vec3{0, 0.8f, 0});
        lens.tag = "MainCamera";
        lens.Add<Camera>();
        follow.seeThrough = {kStudentLayer};
        student.SetLayerWithChildren(kStudentLayer);
        follow.Follow(student, student.transform, head.transform);
        RunFrames();
    }

    Vec3 Lens() const { return lens.transform.Position(); }
    bool StudentShows() const { return student.Get<Model>()->IsEnabled(); }

    static constexpr int kStudentLayer = 9;
    SceneObject& wall = SceneObject::Create("Wall", {0, 1.5f, kWallZ - 0.1f});
    SceneObject& student = SceneObject::Create("Student");
    SceneObject& head = student.AddChild("head", {0, 1.5f, 0});
    SceneObject& lens = SceneObject::Create("Camera");
    FollowCamera& follow = lens.Add<FollowCamera>();
};

TEST_F(FollowCameraTest, ItStandsBehindAndAboveLookingNorthAndComesInFrontOfAWall) {
    // Looking north from the south, the default distance would put the lens through the wall behind the student.
    EXPECT_EQ(follow.StateName(), "Default");
    EXPECT_LT(Lens().z, 0);
    EXPECT_GT(Lens().y, 1.45f);
    EXPECT_GE(Lens().z, kWallZ + follow.clearance - 0.02f) << "through the wall";
    EXPECT_TRUE(StudentShows());

    // Once the wall is gone, the camera goes back out to its full distance, gently.
    const float near = glm::distance(Lens(), Vec3{0, 1.45f, 0});
    Destroy(wall);
    RunFrames(2);
    EXPECT_LT(glm::distance(Lens(), Vec3{0, 1.45f, 0}), near + 0.5f);
    RunSeconds(2);
    EXPECT_NEAR(glm::distance(Lens(), Vec3{0, 1.45f, 0}), follow.CurrentState().distance, 0.05f);
}

TEST_F(FollowCameraTest, FurnitureBehindTheStudentDoesNotPushItInButABeamOverhead) {
    Destroy(wall);
    RunSeconds(2);
    const float full = glm::distance(Lens(), Vec3{0, 1.45f, 0});
    // An easel's worth of box on the floor, right in the lens's way.
    const Vec3 between = (Lens() + Vec3{0, 1.45f, 0}) * 0.5f;
    SceneObject& easel = SceneObject::Create("Easel", {between.x, 0.9f, between.z});
    easel.Add<Collider>(BoxShape{{0.8f, 1.8f, 0.6f}});
    RunSeconds(1);
    EXPECT_NEAR(glm::distance(Lens(), Vec3{0, 1.45f, 0}), full, 0.05f);
    // A lintel is as small, but it hangs over a doorway: the lens stays on the near side of it.
    Destroy(easel);
    SceneObject& lintel = SceneObject::Create("Lintel", between);
    lintel.Add<Collider>(BoxShape{{1.2f, 0.8f, 0.3f}});
    RunSeconds(1);
    EXPECT_LT(glm::distance(Lens(), Vec3{0, 1.45f, 0}), full - 0.5f);
}

TEST_F(FollowCameraTest, ASmallLooseThingInTheAirDoesNotPushItInButTheSameHeldInPlaceDoes) {
    Destroy(wall);
    RunSeconds(2);
    const float full = glm::distance(Lens(), Vec3{0, 1.45f, 0});
    // A ball in flight, right in the lens's way, well off the floor.
    const Vec3 between = (Lens() + Vec3{0, 1.45f, 0}) * 0.5f;
    SceneObject& ball = SceneObject::Create("Ball", between);
    ball.Add<Collider>(SphereShape{0.3f});
    PhysicsBody& body = ball.Add<PhysicsBody>();
    body.SetFrozen(Freeze::Position);  // Held where it is for the look, then let go.
    RunFrames(2);
    EXPECT_LT(glm::distance(Lens(), Vec3{0, 1.45f, 0}), full - 0.5f) << "a thing fixed in the air is a wall";
    body.SetFrozen(Freeze::None);
    body.SetUsesGravity(false);
    RunSeconds(1.5f);
    EXPECT_NEAR(glm::distance(Lens(), Vec3{0, 1.45f, 0}), full, 0.05f);
}

TEST_F(FollowCameraTest, TheLookPadTurnsItAndItLooksNoFurtherUpOrDownThanTheStateAllows) {
    const float yaw = follow.Yaw();
    RawInput::KeyDown("Right");
    RunSeconds(0.5f);
    RawInput::KeyUp("Right");
    RunFrames();
    EXPECT_NEAR(follow.Yaw(), yaw + 50, 5) << "about 100 degrees a second";

    RawInput::KeyDown("Down");
    RunSeconds(5);
    RawInput::KeyUp("Down");
    EXPECT_FLOAT_EQ(follow.Pitch(), follow.CurrentState().highestPitch);
    RawInput::KeyDown("Up");
    RunSeconds(8);
    RawInput::KeyUp("Up");
    EXPECT_FLOAT_EQ(follow.Pitch(), follow.CurrentState().lowestPitch);
}

TEST_F(FollowCameraTest, SoCloseThatItWouldBeInsideTheStudentItHidesThemAndOnlyWhatItHid) {
    // Backed against the wall, the lens has nowhere to go but into the student.
    student.transform.SetPosition({0, 0, kWallZ + 0.3f});
    follow.SetView(0, 0);
    Model& badge = student.AddChild("Badge").Add<Model>(Solids::Cuboid(Vec3{0.05f}).Build());
    badge.SetEnabled(false);
    follow.Snap();
    RunFrames();
    EXPECT_FALSE(StudentShows());

    student.transform.SetPosition({0, 0, 3});
    follow.Snap();
    RunFrames();
    EXPECT_TRUE(StudentShows());
    EXPECT_FALSE(badge.IsEnabled()) << "shown though the game had hidden it";
}

TEST_F(FollowCameraTest, PushedInToTheHeadItHidesTheStudentThoughItsFadePointIsLowerDown) {
    // As the game follows its players: round the head, hidden by nearness to the chest.
    SceneObject& chest = student.AddChild("chest", {0, 0.9f, 0});
    follow.Follow(student, student.transform, {}, chest.transform);
    student.transform.SetPosition({0, 0, kWallZ + 0.25f});
    follow.SetView(0, 0);
    follow.Snap();
    RunFrames();
    ASSERT_GT(glm::distance(Lens(), chest.transform.Position()), follow.hideWithin) << "the lens is up by the head";
    EXPECT_FALSE(StudentShows()) << "the view from inside the head";
}

/// Stands for an ability, such as riding, that the camera frames in a state of its own.
struct Mounted : CharacterAbility {
    Mounted() { cameraState = "Ride"; }
};

TEST_F(FollowCameraTest, WhileAnAbilityThatNamesAStateRunsTheCameraTakesItAndThenGoesBack) {
    follow.ChangeState("Zoom");
    Mounted& mounted = student.Add<Mounted>();
    CharacterAbility& plain = student.Add<Mounted>();
    plain.cameraState.clear();
    Raise(student, CharacterEvents::kOnAbilityActive, Ref<CharacterAbility>(plain), true);
    EXPECT_EQ(follow.StateName(), "Zoom");
    Raise(student, CharacterEvents::kOnAbilityActive, Ref<CharacterAbility>(mounted), true);
    EXPECT_EQ(follow.StateName(), "Ride");
    Raise(student, CharacterEvents::kOnAbilityActive, Ref<CharacterAbility>(mounted), false);
    EXPECT_EQ(follow.StateName(), "Zoom");
}

TEST_F(FollowCameraTest, SeatedItComesRoundBehindTheWayTheStudentFacesUnlessAWallIsCloseBehind) {
    Mounted& seated = student.Add<Mounted>();
    seated.cameraState = "Sitting";
    // Sat down facing north with her back near the wall, as on a sofa against it, seen from the side.
    student.transform.SetPosition({0, 0, kWallZ + 0.7f});
    follow.SetView(90, follow.Pitch());
    Raise(student, CharacterEvents::kOnAbilityActive, Ref<CharacterAbility>(seated), true);
    RunSeconds(4);
    EXPECT_NEAR(follow.Yaw(), 90, 1) << "the view stays out of the wall";

    Destroy(wall);
    student.transform.SetRotation(FromEuler(0, 90, 0));  // Turned to face east, seen from behind her left.
    follow.SetView(-90, follow.Pitch());
    RunSeconds(4);
    // Standing still, it has come round to behind her and a little to one side, looking east.
    EXPECT_NEAR(std::remainder(follow.Yaw() - 90, 360.0f), follow.CurrentState().besideFacing, 1);
    EXPECT_LT(Lens().x, -1);
}

TEST_F(FollowCameraTest, FramingSomeoneBeforeTheStudentItLooksAcrossAtTheTwoFromTheRoomierSide) {
    Destroy(wall);
    RunSeconds(1);

    // Someone 1.2 m east of her: the view looks across at the two from off the line between them, on the side
    // away from a wall close to the south.
    SceneObject& southWall = SceneObject::Create("South wall", {0, 1.5f, -1.2f});
    southWall.Add<Collider>(BoxShape{{8, 3, 0.2f}});
    RunFrames();
    follow.FrameWith({1.2f, 0, 0}, 55);
    RunFrames();
    EXPECT_NEAR(std::remainder(follow.Yaw() - 90, 360.0f), 55, 1);
    EXPECT_GT(Lens().z, 0) << "from the north";
}

TEST_F(FollowCameraTest, AfterAWarpItEasesUnlessToldToSnap) {
    student.transform.SetPosition({20, 0, 20});
    RunFrames();
    EXPECT_GT(glm::distance(Lens(), Vec3{20, 1.45f, 20}), 10) << "it jumped";
    follow.Snap();
    RunFrames();
    EXPECT_NEAR(glm::distance(Lens(), Vec3{20, 1.45f, 20}), follow.CurrentState().distance, 0.01f);
}

TEST_F(FollowCameraTest, StatesChangeTheFramingAndAFallenStudentIsWatchedWhereTheHeadLies) {
    student.transform.SetPosition({0, 0, 3});
    follow.ChangeState("Zoom");
    RunSeconds(2);
    EXPECT_LT(glm::distance(Lens(), Vec3{0, 1.5f, 3}), 1.6f);
    EXPECT_NEAR(lens.Get<Camera>()->fieldOfView, 45, 0.01f);
    EXPECT_THROW(follow.ChangeState("Nowhere"), std::invalid_argument);
    EXPECT_EQ(follow.StateName(), "Zoom");

    follow.ChangeState("Default");
    Raise(student, CharacterEvents::kOnDeathDetails, Vec3{}, Vec3{}, Ref<SceneObject>{});
    head.transform.SetPosition({4, 0.2f, 6});
    follow.Snap();
    RunFrames();
    EXPECT_NEAR(glm::distance(Lens(), Vec3{4, 0.9f, 6}), follow.CurrentState().distance, 0.05f);
    Raise(student, CharacterEvents::kOnRespawn);
    EXPECT_FALSE(follow.characterDied);

    // Once it has let the student go, it no longer hears of them.
    follow.Deactivate();
    Raise(student, CharacterEvents::kOnDeathDetails, Vec3{}, Vec3{}, Ref<SceneObject>{});
    EXPECT_FALSE(follow.characterDied);
}

}  // namespace
}  // namespace kiramo

namespace kiramo {
namespace {

class FollowCameraIndoors : public Schoolhouse {};

TEST_F(FollowCameraIndoors, TurningRoundAClassroomAndAStairwellTheLensIsNeverInsideAWall) {
    SceneObject& student = SceneObject::Create("Student");
    SceneObject& lens = SceneObject::Create("Camera");
    lens.Add<Camera>();
    FollowCamera& follow = lens.Add<FollowCamera>();
    follow.Follow(student, student.transform);
    // Along the classroom's back wall, out of the door, then up the stair, its landing and back.
    const Vec3 route[] = {{0.6f, 0, 7.4f}, {8.4f, 0, 7.4f}, {8.4f, 0, 0.6f},  {7.5f, 0, -1},
                          {14, 0, -1},     {14, 2, 2.9f},   {15.6f, 2, 3.9f}, {15.6f, 3.8f, 0.2f}};
    int frames = 0;
    for (int leg = 0; leg + 1 < std::ssize(route); ++leg) {
        for (float along = 0; along < 1; along += 0.02f) {
            student.transform.SetPosition(glm::mix(route[leg], route[leg + 1], along));
            follow.SetView(follow.Yaw() + 7, 40 * std::sin(frames * 0.1f) + 10);
            RunFrames();
            ++frames;
            const Vec3 at = lens.transform.Position();
            // Looking up from low down, it may pass through a desk, as it passes through all furniture.
            std::vector<Ref<Collider>> walls = Physics::InSphere(at, 0.05f);
            std::erase_if(walls, [](const Ref<Collider>& hit) { return hit->Bounds().max.y < 1; });
            ASSERT_THAT(walls, testing::IsEmpty())
                << "inside a wall at " << at.x << ", " << at.y << ", " << at.z << " on leg " << leg;
        }
    }
}

}  // namespace
}  // namespace kiramo
