/*
 * Drives the sports ground's obstacle course and ball game by moving a plain player object on and
 * off the ground, stepping frames, and reading the managers' public state. The fixture owns the
 * hub, through which player, score panel and score label are shared; MakeCourse hangs a ready
 * course on it. Frames do the arming and putting away, while progress is pushed in by direct calls
 * such as CheckAdd, Goal and GameStart. The referees sit beside their managers on the same object
 * and add the timing, so their tests step whole seconds. A few cases need no stage and call plain
 * functions.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/hub/system_manager.h"
#include "platform/character/weapons/projectile.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/find.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/label.h"
#include "support/fixtures.h"
#include "vehicles/segway/segway_start_trigger.h"
#include "world/minigames/bomb_enter_trigger.h"
#include "world/minigames/course_box.h"
#include "world/minigames/oodama_manager.h"
#include "world/minigames/syogaibutu_manager.h"
#include "world/minigames/syogaibutu_referee.h"

// The sports ground's two games on a bare stage: a hub whose player is a plain object, and the courses' pieces as
// empty objects that are switched on and off.
namespace kiramo {
namespace {

// Both have x within 15 to 232; only z differs. 250 lies inside the box's 207 to 335, while 180
// falls short of it, so moving between the two crosses one edge.
const Vec3 kOnGround{100, 0, 250}, kOffGround{100, 0, 180};

class MinigamesTest : public EngineTest {
protected:
    // The player starts off the ground, so nothing is armed until a test moves it. The score panel
    // starts inactive, so finding it active later proves that a game showed it.
    MinigamesTest() : hub(SceneObject::Create("SystemManager").Add<SystemManager>()) {
        SceneObject& player = SceneObject::Create("Player", kOffGround);
        player.tag = "Player";
        hub->m_Character = player;
        SceneObject& panel = SceneObject::Create("CanvasScore");
        hub->m_CanvasScore = panel;
        hub->m_CanvasScoreText = panel.Add<Label>();
        panel.SetActive(false);
    }
    // Goes through the hub's own reference, so the test moves the very object that the managers
    // look up there.
    void PlayerAt(const Vec3& at) { hub->m_Character->transform.SetPosition(at); }
    Vec3 PlayerPosition() const { return hub->m_Character->transform.Position(); }

    // The component lives on the "Course" root and its pieces are children, except the grenade,
    // which stands apart. Call it once per test: the referee and the start pad are given no
    // reference to the course.
    SyogaibutuManager& MakeCourse(int checkpoints, int bombPoints) {
        SceneObject& root = SceneObject::Create("Course");
        SyogaibutuManager& course = root.Add<SyogaibutuManager>();
        course.StartTrigger = root.AddChild("Start");
        // GameStart puts the player here, so 103, 0, 228 is the position the start tests expect.
        course.StartPoint.push_back(root.AddChild("StartPoint 00", {103, 0, 228}));
        // Entry 0 is the start bar, which GameStart lifts; entry 1 stays standing. The order in
        // the list therefore matters.
        for (int i = 0; i < 2; ++i) course.Baria.push_back(root.AddChild("Baria " + std::to_string(i)));
        for (int i = 0; i < 3; ++i) course.Jirai.push_back(root.AddChild("Jirai " + std::to_string(i)));
        // The number of gates sets the finish: Goaled turns true once Checked reaches it, at 5 of
        // 5 or 2 of 2.
        for (int i = 0; i < checkpoints; ++i) {
            SceneObject& gate = root.AddChild("CheckPoint " + std::to_string(i));
            gate.Add<SyogaibutuCheckPoint>();
            course.CheckPoint.push_back(gate);
        }
        // Points stand 5 apart at height 3. Passing 0 leaves the list empty, which keeps grenades
        // out of tests about something else.
        for (int i = 0; i < bombPoints; ++i)
            course.BombPoint.push_back(root.AddChild("BombPoint", {110 + 5.0f * i, 3, 228}).transform);
        // Serves as the pattern for thrown grenades. It is kept inactive, and its one-second fuse
        // is shorter than the three seconds between volleys, so two volleys are not in the air
        // together.
        SceneObject& grenade = SceneObject::Create("Grenade");
        grenade.Add<Collider>(SphereShape{0.1f});
        grenade.Add<PhysicsBody>();
        grenade.Add<Projectile>().fuseSeconds = 1;
        grenade.SetActive(false);
        course.Bomb = grenade;
        // Comes after the lists are filled, so the reset has the pieces to act on.
        course.ResetObj();
        return course;
    }
    // An emptied reference counts as not shown instead of being followed, so lists holding a
    // destroyed mine can still be compared. It reads each piece's own switch, not its parent's.
    static std::vector<bool> Shown(const std::vector<Ref<SceneObject>>& list) {
        std::vector<bool> shown;
        for (const Ref<SceneObject>& object : list) shown.push_back(object && object->IsActiveSelf());
        return shown;
    }
    // Counts over the whole scene, so the result covers every volley still in the air, not just
    // the latest.
    static int FlyingGrenades() {
        int flying = 0;
        for (const Ref<Projectile>& grenade : FindAll<Projectile>())
            if (grenade->IsFlying()) ++flying;
        return flying;
    }

    Ref<SystemManager> hub;
};

// The edges themselves belong to the ground: x = 15 with z = 207 is in, and so is x = 232 with z =
// 335, while 14.99 or 335.1 is out. Heights of 40 and -3 make no difference.
TEST(CourseBox, HoldsTheSportsGroundWithItsEdgesAndAnyHeight) {
    const struct {
        Vec3 at;
        bool in;
    } cases[] = {
        {{15, 0, 207}, true},       {{232, 40, 335}, true},    {{120, -3, 270}, true},    {{14.99f, 0, 250}, false},
        {{232.01f, 0, 250}, false}, {{120, 0, 206.9f}, false}, {{120, 0, 335.1f}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(Minigames::InCourseBox(c.at), c.in) << c.at.x << ", " << c.at.z;
}

// Arguments are checkpoints passed and points available; the pair gives the first and last index,
// both included. The rows fit a first of 2 * (passed - 1) and a last of 6 * passed, capped at the
// last point: 3 passed of 20 gives 4 to 18, and 5 of 21 gives 8 to 20, since 30 is beyond the end.
TEST(Course, AVolleyDropsFromTheStretchAheadOfTheCheckpointsPassed) {
    using Range = std::pair<int, int>;
    EXPECT_EQ(SyogaibutuManager::VolleyPoints(1, 10), (Range{0, 6}));
    EXPECT_EQ(SyogaibutuManager::VolleyPoints(2, 10), (Range{2, 9}));
    EXPECT_EQ(SyogaibutuManager::VolleyPoints(3, 20), (Range{4, 18}));
    EXPECT_EQ(SyogaibutuManager::VolleyPoints(5, 21), (Range{8, 20}));
}

// Checked doubles as the state: -1 means put away, 0 armed with nothing passed, and above that the
// number of checkpoints passed, which is also the index of the next gate to show.
TEST_F(MinigamesTest, TheCourseArmsOnTheGroundShowsEachCheckpointInTurnAndFinishes) {
    SyogaibutuManager& course = MakeCourse(5, 0);
    RunFrames(2);
    EXPECT_EQ(course.Checked, -1);
    EXPECT_THAT(Shown(course.Baria), testing::Each(false));

    PlayerAt(kOnGround);
    RunFrames(1);
    EXPECT_EQ(course.Checked, 0);
    EXPECT_THAT(Shown(course.Baria), testing::Each(true));
    EXPECT_THAT(Shown(course.Jirai), testing::Each(true));
    EXPECT_THAT(Shown(course.CheckPoint), testing::Each(false));

    // On the segway the checkpoint to pass shows; off it, it hides again.
    course.SegwayRide(true);
    EXPECT_EQ(Shown(course.CheckPoint), (std::vector<bool>{true, false, false, false, false}));
    course.SegwayRide(false);
    EXPECT_THAT(Shown(course.CheckPoint), testing::Each(false));
    course.SegwayRide(true);

    // Through the first: it hides, and the second shows.
    course.CheckPoint[0]->Get<SyogaibutuCheckPoint>()->OnTriggerEnter(course.CheckPoint[0]->Add<Collider>(BoxShape{}));
    EXPECT_EQ(course.Checked, 1);
    EXPECT_EQ(Shown(course.CheckPoint), (std::vector<bool>{false, true, false, false, false}));
    // One gate was passed through its trigger, so four direct calls bring the count from 1 to 5,
    // the number of gates.
    for (int i = 1; i < 5; ++i) course.CheckAdd();
    EXPECT_EQ(course.Checked, 5);
    EXPECT_TRUE(course.Goaled);
    // Finished, getting on or off changes nothing.
    const std::vector<bool> finished = Shown(course.CheckPoint);
    course.SegwayRide(false);
    EXPECT_EQ(Shown(course.CheckPoint), finished);
}

// Progress is not remembered across a departure: Checked goes from 2 to -1 on leaving and to 0,
// not 2, on return.
TEST_F(MinigamesTest, LeavingTheGroundPutsTheCourseAwayAndComingBackArmsItAfresh) {
    SyogaibutuManager& course = MakeCourse(5, 0);
    PlayerAt(kOnGround);
    RunFrames(1);
    course.SegwayRide(true);
    course.CheckAdd();
    course.CheckAdd();
    // Asserted so that the later reset is known to start from real progress; with Checked still 0,
    // coming back to 0 would prove nothing.
    ASSERT_EQ(course.Checked, 2);

    PlayerAt(kOffGround);
    RunFrames(1);
    EXPECT_EQ(course.Checked, -1);
    EXPECT_FALSE(course.Goaled);
    EXPECT_THAT(Shown(course.Baria), testing::Each(false));
    EXPECT_THAT(Shown(course.Jirai), testing::Each(false));
    EXPECT_THAT(Shown(course.CheckPoint), testing::Each(false));

    PlayerAt(kOnGround);
    RunFrames(1);
    EXPECT_EQ(course.Checked, 0);
    EXPECT_THAT(Shown(course.Baria), testing::Each(true));
}

// The expected counts follow from three times: volleys three seconds apart, a fuse of one second,
// and the moment at which each count is taken.
TEST_F(MinigamesTest, GrenadesDropEveryThreeSecondsOnceTheFirstCheckpointIsPassed) {
    SyogaibutuManager& course = MakeCourse(5, 10);
    PlayerAt(kOnGround);
    // Longer than one interval, so the volley timer has expired by the time the first checkpoint
    // is passed.
    RunSeconds(4);
    EXPECT_EQ(FlyingGrenades(), 0) << "no volley before the first checkpoint";
    // The timer ran down meanwhile, so the first volley comes at once: points 0 to 6.
    course.CheckAdd();
    RunFrames(2);
    EXPECT_EQ(FlyingGrenades(), 7);
    RunSeconds(2);
    EXPECT_EQ(FlyingGrenades(), 0) << "their fuses have burnt";
    // About 3.2 seconds after the first volley, so the second is some 0.2 seconds old and its
    // grenades, with a one-second fuse, are still flying.
    RunSeconds(1.2f);
    EXPECT_EQ(FlyingGrenades(), 7);
    // Further on, the stretch moves ahead: points 2 to 9.
    course.CheckAdd();
    // The third volley is due about six seconds after the first and has again just been dropped.
    // Points 2 to 9 inclusive make eight grenades.
    RunSeconds(3.1f);
    EXPECT_EQ(FlyingGrenades(), 8);
}

// The list keeps its emptied entry, so the other mines hold their indices and the result reads
// true, false, true.
TEST_F(MinigamesTest, AMineThatWentOffAndIsGoneIsSkippedWhenTheCourseIsArmedOrPutAway) {
    SyogaibutuManager& course = MakeCourse(2, 0);
    PlayerAt(kOnGround);
    RunFrames(1);
    Destroy(course.Jirai[1]);
    // Lets the destruction take effect, so that the reference reads empty before the course is put
    // away.
    RunFrames(1);
    ASSERT_FALSE(course.Jirai[1]);
    PlayerAt(kOffGround);
    RunFrames(1);
    PlayerAt(kOnGround);
    RunFrames(1);
    // Frames have already put away and armed the course around the gap; these calls take the same
    // two steps directly, and Refresh must leave the surviving mines shown.
    course.Hide();
    course.Refresh();
    EXPECT_EQ(Shown(course.Jirai), (std::vector<bool>{true, false, true}));
}

TEST_F(MinigamesTest, GameStartLiftsTheStartBarAndPlacesThePlayerWithoutAnyStudents) {
    SyogaibutuManager& course = MakeCourse(3, 0);
    PlayerAt(kOnGround);
    RunFrames(1);
    // No roster in this town, and more start points than anyone to stand on them: the player is placed all the same.
    SceneObject& spare = SceneObject::Create("StartPoint 01", {90, 0, 222});
    // Makes two start points for one player. The spare lies elsewhere, so the position check shows
    // that the player is given the first entry.
    course.StartPoint.push_back(spare);
    course.GameStart();
    EXPECT_FALSE(course.StartTrigger->IsActiveSelf());
    // Starting the game is not progress: the count stays at 0 until a checkpoint is passed.
    EXPECT_EQ(course.Checked, 0);
    EXPECT_EQ(Shown(course.Baria), (std::vector<bool>{false, true}));
    EXPECT_THAT(PlayerPosition(), IsNear(Vec3{103, 0, 228}));
}

TEST_F(MinigamesTest, OnlyThePlayerComingOntoTheStartPadStartsTheCourse) {
    SyogaibutuManager& course = MakeCourse(2, 0);
    SceneObject& pad = SceneObject::Create("SegwayStartTrigger");
    SegwayStartTrigger& start = pad.Add<SegwayStartTrigger>();
    PlayerAt(kOnGround);
    RunFrames(1);
    // Switched on explicitly, so that finding it off at the end can only come from the start.
    course.StartTrigger->SetActive(true);
    SceneObject& passer = SceneObject::Create("Student");
    passer.tag = "Character 1";
    start.OnTriggerEnter(passer.Add<Collider>(BoxShape{}));
    EXPECT_TRUE(course.StartTrigger->IsActiveSelf()) << "a student walking over it starts nothing";
    EXPECT_THAT(PlayerPosition(), IsNear(kOnGround));
    // The pad was told nothing about the course, so it has to find it by itself once the player's
    // collider comes in.
    start.OnTriggerEnter(hub->m_Character->Add<Collider>(BoxShape{}));
    EXPECT_FALSE(course.StartTrigger->IsActiveSelf());
    EXPECT_THAT(PlayerPosition(), IsNear(Vec3{103, 0, 228}));
}

TEST_F(MinigamesTest, TheRefereeTimesARunAndPutsAFinishedCourseAwayWhereItIsArmedAgain) {
    SyogaibutuManager& course = MakeCourse(2, 0);
    SyogaibutuReferee& referee = course.Object().Add<SyogaibutuReferee>();
    PlayerAt(kOnGround);
    RunFrames(1);
    course.CheckAdd();
    RunSeconds(2);
    // The two stepped seconds follow the first checkpoint directly. The tolerance of 0.1 absorbs
    // the rounding to whole frames.
    EXPECT_NEAR(referee.RunSeconds(), 2, 0.1f);
    course.CheckAdd();
    RunFrames(1);
    ASSERT_TRUE(course.Goaled);
    EXPECT_EQ(course.Checked, 2);
    // The finished course stays up for kFinishedSeconds before it is put away; the extra 0.2
    // carries the test past that point and leaves a frame for arming, hence 0 and not -1.
    RunSeconds(SyogaibutuReferee::kFinishedSeconds + 0.2f);
    EXPECT_FALSE(course.Goaled);
    EXPECT_EQ(course.Checked, 0) << "armed again, the player being still on the ground";

    // Asked to start over mid-run, it is back at the start with everything standing and the start bar lifted.
    course.CheckAdd();
    RunFrames(1);
    // No frame follows, so the checks below require Restart to do its whole work within the call.
    referee.Restart();
    EXPECT_EQ(course.Checked, 0);
    EXPECT_FALSE(course.Goaled);
    EXPECT_THAT(Shown(course.Jirai), testing::Each(true));
    EXPECT_EQ(Shown(course.Baria), (std::vector<bool>{false, true}));
    EXPECT_THAT(PlayerPosition(), IsNear(Vec3{103, 0, 228}));
}

// Mines and spots are paired by index. Mine 2 is gone, so the new one must stand at spot 2, x =
// 120 + 3 * 2 = 126.
TEST_F(MinigamesTest, TheRefereeLaysAMineAgainWhereOneWentOff) {
    SyogaibutuManager& course = MakeCourse(2, 0);
    SyogaibutuReferee& referee = course.Object().Add<SyogaibutuReferee>();
    SceneObject& mine = SceneObject::Create("Mine template");
    mine.Add<Collider>(BoxShape{{0.5f, 0.2f, 0.5f}});
    // The template is inactive, so the copy has to be switched on after it is made, which the
    // IsActive check confirms.
    mine.SetActive(false);
    referee.JiraiTemplate = mine;
    for (int i = 0; i < 3; ++i)
        referee.JiraiSpots.push_back(SceneObject::Create("Jirai spot", {120 + 3.0f * i, 0, 228}).transform);
    Destroy(course.Jirai[2]);
    RunFrames(1);
    referee.Restart();
    ASSERT_TRUE(course.Jirai[2]);
    EXPECT_TRUE(course.Jirai[2]->IsActive());
    EXPECT_THAT(course.Jirai[2]->transform.Position(), IsNear(Vec3{126, 0, 228}));
}

// The layer alone decides: two like boxes fall from the same place, and only the one on layer 8
// sets the mine off.
TEST_F(MinigamesTest, AMineGoesOffOnceForWhatRunsIntoItOnItsLayersAndIsGoneLater) {
    SceneObject& mine = SceneObject::Create("Mine", {0, 0, 0});
    mine.Add<Collider>(BoxShape{{0.5f, 0.2f, 0.5f}}, Vec3{0, 0.1f, 0});
    BombEnterTrigger& bomb = mine.Add<BombEnterTrigger>();
    bomb.m_AttackLayer = {8};
    const auto drop = [](int layer) -> SceneObject& {
        SceneObject& box = SceneObject::Create("Falling", {0, 0.6f, 0});
        box.SetLayer(layer);
        box.Add<Collider>(BoxShape{{0.3f, 0.3f, 0.3f}});
        box.Add<PhysicsBody>();
        return box;
    };
    SceneObject& harmless = drop(0);
    RunSeconds(1);
    EXPECT_TRUE(mine.IsActive()) << "not on a layer that sets it off";
    // Cleared away so that the second box is the one that meets the mine.
    Destroy(harmless);
    drop(8);
    RunSeconds(1);
    EXPECT_FALSE(mine.IsActiveSelf());
    EXPECT_FALSE(bomb.IsEnabled());
    // A Ref turns empty when its object is destroyed, so it can be asked afterwards; the plain
    // reference `mine` must not be used by then.
    const Ref<SceneObject> kept = mine;
    // The mine went off at some moment in the second before, so a full kGoneSeconds from here is
    // enough.
    RunSeconds(BombEnterTrigger::kGoneSeconds);
    EXPECT_FALSE(kept);
}

TEST_F(MinigamesTest, OnlyTheFirstGoalCountsUntilTheGameIsReset) {
    SceneObject& root = SceneObject::Create("Ball game");
    OodamaManager& game = root.Add<OodamaManager>();
    game.StartTrigger = root.AddChild("Start");
    game.StartPoint.push_back(root.AddChild("StartPoint 00", {116, 0, 269}));
    // Switched off by hand, so that finding it on after a frame shows the manager made it ready.
    game.StartTrigger->SetActive(false);
    PlayerAt(kOnGround);
    RunFrames(1);
    EXPECT_TRUE(game.StartTrigger->IsActiveSelf()) << "ready while the player is on the ground";
    game.GameStart();
    EXPECT_FALSE(game.StartTrigger->IsActiveSelf());
    EXPECT_TRUE(hub->m_CanvasScore->IsActiveSelf());
    EXPECT_THAT(PlayerPosition(), IsNear(Vec3{116, 0, 269}));

    // Moves the player off the start point again, so the later position check proves that the goal
    // brought it back.
    PlayerAt(kOnGround);
    // Side 1 scores first, giving "0 - 1". Goaled then blocks the next two calls until Hide clears
    // it together with the score.
    game.Goal(1);
    game.Goal(0);
    game.Goal(1);
    EXPECT_EQ(hub->m_CanvasScoreText->text, "0 - 1");
    EXPECT_TRUE(game.Goaled);
    EXPECT_THAT(PlayerPosition(), IsNear(Vec3{116, 0, 269}));
    game.Hide();
    EXPECT_EQ(game.scoreB, 0);
    game.Goal(0);
    EXPECT_EQ(hub->m_CanvasScoreText->text, "1 - 0");
    game.Goal(7);
    EXPECT_EQ(game.ScoreText(), "1 - 0");
}

// A match can end in three ways, tried in turn on one referee: a goal, the time limit, or the
// player leaving. Each ending must leave it ready for the next StartMatch.
TEST_F(MinigamesTest, AMatchIsDecidedByItsGoalOrItsTimeAndEndsOffTheGround) {
    SceneObject& root = SceneObject::Create("Ball game");
    OodamaManager& game = root.Add<OodamaManager>();
    OodamaReferee& referee = root.Add<OodamaReferee>();
    game.StartTrigger = root.AddChild("Start");
    game.StartPoint.push_back(root.AddChild("StartPoint 00", {116, 0, 269}));
    SceneObject& goal = root.AddChild("Goal A");
    goal.Add<SoccerGoalTrigger>();
    referee.Goals.push_back(goal);
    PlayerAt(kOnGround);
    RunFrames(1);
    EXPECT_FALSE(goal.IsActiveSelf()) << "no goal outside a match";

    referee.StartMatch();
    ASSERT_TRUE(referee.InMatch());
    EXPECT_TRUE(goal.IsActiveSelf());
    EXPECT_EQ(hub->m_CanvasScoreText->text, "0 - 0");
    game.Goal(0);
    RunSeconds(1);
    // A restart here would set the score back to 0, so scoreA still being 1 shows that the call
    // was ignored.
    referee.StartMatch();  // A touch of the start during the match is not heard.
    EXPECT_EQ(game.scoreA, 1);
    EXPECT_TRUE(hub->m_CanvasScore->IsActiveSelf());
    // With the second already run since the goal, this outlasts the time for which the score stays
    // up.
    RunSeconds(OodamaReferee::kScoreSeconds);
    EXPECT_FALSE(referee.InMatch());
    EXPECT_FALSE(hub->m_CanvasScore->IsActiveSelf());
    EXPECT_FALSE(goal.IsActiveSelf());
    EXPECT_EQ(game.scoreA, 0);

    // Again, left to run out of time.
    game.TimeLimit = 2;
    referee.StartMatch();
    // Both waits are needed: the two-second limit has to run out, and then the result is shown for
    // kScoreSeconds before the match closes.
    RunSeconds(2.1f + OodamaReferee::kScoreSeconds);
    EXPECT_FALSE(referee.InMatch());

    // And once more, walked away from.
    referee.StartMatch();
    RunFrames(1);
    PlayerAt(kOffGround);
    RunFrames(1);
    // Leaving ends the match within a frame, with no time spent showing the score.
    EXPECT_FALSE(referee.InMatch());
    EXPECT_FALSE(hub->m_CanvasScore->IsActiveSelf());
}

TEST_F(MinigamesTest, EndPutsEitherGameAwayAndSwitchesItsManagerOffForGood) {
    SyogaibutuManager& course = MakeCourse(2, 0);
    PlayerAt(kOnGround);
    RunFrames(1);
    course.CheckAdd();
    course.End();
    EXPECT_EQ(course.Checked, -1);
    // End switches off the manager's own object, so it gets no more frames and cannot arm again
    // although the player still stands on the ground.
    EXPECT_FALSE(course.Object().IsActiveSelf());
    EXPECT_THAT(Shown(course.Jirai), testing::Each(false));
    RunFrames(2);
    EXPECT_EQ(course.Checked, -1) << "no longer armed on the ground";

    SceneObject& root = SceneObject::Create("Ball game");
    OodamaManager& game = root.Add<OodamaManager>();
    // No start point or start trigger was given to this game, so Goal and End must cope with both
    // being absent.
    game.Goal(1);
    game.End();
    EXPECT_EQ(game.scoreB, 0);
    EXPECT_FALSE(game.Goaled);
    EXPECT_FALSE(root.IsActiveSelf());
}

// ShoveFor takes the walker's place, the ball's centre and the walker's velocity. The direction is
// taken along the ground: a centre 0.75 higher does not lessen the z part, which equals push for a
// walker standing still.
TEST(BigBall, IsShovedAwayFromWhoeverWalksIntoItHarderTheFasterTheyCome) {
    const OodamaBall ball;
    const Vec3 still = ball.ShoveFor({0, 0, -1}, {0, 0.75f, 0}, {});
    EXPECT_NEAR(still.z, ball.push, 1e-4f);
    const Vec3 running = ball.ShoveFor({0, 0, -1}, {0, 0.75f, 0}, {0, 0, 3});
    // Only speed towards the ball counts: at 3 straight at it the shove more than triples and
    // gains some lift.
    EXPECT_GT(running.z, still.z * 3);
    EXPECT_GT(running.y, 0);
    // Walking away from it, or beside it, adds nothing.
    EXPECT_NEAR(ball.ShoveFor({0, 0, -1}, {0, 0.75f, 0}, {0, 0, -3}).z, ball.push, 1e-4f);
    // The walker stands to the side, so the shove points along x, while the velocity runs along z
    // and brings it no closer.
    EXPECT_NEAR(ball.ShoveFor({-1, 0, 0}, {0, 0.75f, 0}, {0, 0, 3}).x, ball.push, 1e-4f);
}

}  // namespace
}  // namespace kiramo
