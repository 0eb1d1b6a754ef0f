#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "characters/character_status.h"
#include "characters/ragdoll/ragdoll_generater.h"
#include "content/town/school_grounds/sports_ground_games.h"
#include "core/hub/system_manager.h"
#include "platform/character/character_mover.h"
#include "platform/character/health.h"
#include "platform/character/weapons/explosion.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/find.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/label.h"
#include "play/playthrough.h"
#include "support/town_people.h"
#include "vehicles/segway/segway_controller.h"
#include "vehicles/segway/segway_ride.h"
#include "world/minigames/bomb_enter_trigger.h"
#include "world/minigames/oodama_manager.h"
#include "world/minigames/syogaibutu_manager.h"
#include "world/minigames/syogaibutu_referee.h"

// The sports ground's two games, played by the stick and the buttons: the segway course from the coach's question to
// its finish arch, through its mines and grenades, and big-ball soccer from its kick-off pad to a goal. With
// KIRAMO_SHOTS naming a folder, the steps are written there as pictures to look at.
namespace kiramo {
namespace {

using testing::Contains;
using testing::Not;

/// The way the test rides the course: along it, and out from the middle of the lanes, weaving past the barriers on
/// their open side and clear of the mines.
struct Waypoint {
    float along, out;
};
constexpr Waypoint kWeave[] = {{0, 0},       {10, 0},      {24, 2.6f},  {28, 2.6f},  {38, -2.6f}, {42, -2.6f},
                               {68, 2.6f},   {72, 2.6f},   {85, -2.6f}, {92, -2.6f}, {112, 2.6f}, {119, 2.6f},
                               {132, -2.6f}, {139, -2.6f}, {150, 0},    {190, 2.6f}, {196, 2.6f}, {205, -2.6f},
                               {209, -2.6f}, {225, 2.6f},  {250, 2.6f}};

float OutAt(float along) {
    for (std::size_t i = 1; i < std::size(kWeave); ++i)
        if (along <= kWeave[i].along) {
            const Waypoint &a = kWeave[i - 1], &b = kWeave[i];
            return a.out + (b.out - a.out) * (along - a.along) / (b.along - a.along);
        }
    return kWeave[std::size(kWeave) - 1].out;
}

MATCHER_P(IsNearFlat, expected, "") {
    return glm::distance(Flat(arg), Flat(expected)) < 0.3f;
}

float Wrap(float degrees) {
    while (degrees > 180) degrees -= 360;
    while (degrees < -180) degrees += 360;
    return degrees;
}

class SportsGroundGamesPlay : public testing::Test {
protected:
    SportsGroundGamesPlay() : play({.draw = std::getenv("KIRAMO_SHOTS") != nullptr}) { play.NewGame(); }

    SystemManager& hub() const { return *SystemManager::Instance; }
    SceneObject& Player() const { return *hub().m_Character; }
    Vec3 Where() const { return Player().transform.Position(); }
    SegwayController& Segway() const { return *FindFirst<SegwayController>(Search::IncludeInactive); }
    SyogaibutuManager& Course() const { return *SyogaibutuManager::Instance; }
    OodamaManager& BallGame() const { return *OodamaManager::Instance; }
    static SceneObject& Coach() { return *FindByName("Coach Sakura", Search::IncludeInactive); }
    bool Riding() const { return Player().Get<SegwayRide>()->IsActive(); }
    bool Shown(const std::string& text) const { return std::ranges::count(play.Texts(), text) > 0; }
    bool ShownPart(const std::string& part) const {
        return std::ranges::any_of(play.Texts(), [&](const std::string& text) { return text.find(part) != text.npos; });
    }
    int ActiveMines() const {
        return static_cast<int>(std::ranges::count_if(
            Course().Jirai, [](const Ref<SceneObject>& mine) { return mine && mine->IsActive(); }));
    }

    /// Turns the body that walks toward `target` by the stick, and walks until it is within `near` metres, `seconds`
    /// are up or `done` says so.
    template <class Done>
    void WalkTo(const Vec3& target, float near, float seconds, Done done) {
        for (float t = 0; t < seconds && glm::distance(Flat(Where()), Flat(target)) > near && !done(); t += 0.1f) {
            const Vec3 way = Flat(target - Where());
            // The stick is read against the camera, which follows behind: aim it the way to go, as a player would.
            const Ref<SceneObject> eye = FindByTag("MainCamera");
            const float camera = eye ? eye->transform.Euler().y : Player().transform.Euler().y;
            const float relative = Radians(Wrap(Degrees(std::atan2(way.x, way.z)) - camera));
            play.Stick({std::sin(relative), std::cos(relative)}, 0.1f);
        }
    }
    void WalkTo(const Vec3& target, float near, float seconds = 20) {
        WalkTo(target, near, seconds, [] { return false; });
    }

    /// From the south gate of the sports ground, walks up to the coach until the Talk button is hers, and asks for a
    /// run: "Segway course", then "Yes".
    void AskTheCoach() {
        const Vec3 coach = Coach().transform.Position();
        if (!Minigames_OnGround()) play.Place(coach + Vec3{0, 0, -12}, 0);
        play.Wait(0.3f);
        WalkTo(coach, 1.6f, 60);
        for (int step = 0; step < 20 && me().GiveChara.Get() != &Coach(); ++step) {
            WalkTo(coach, 1.2f, 0.2f);
            play.Wait(0.1f);
        }
        ASSERT_EQ(me().GiveChara.Get(), &Coach()) << "walking up, the player never faced the coach";
        ASSERT_THAT(play.Controls(), Contains("Talk"));
        play.Tap("Talk");
        ASSERT_THAT(play.Controls(), Contains("TalkOther"));
        play.Tap("TalkOther");
        ASSERT_TRUE(ShownPart("Ride the segway obstacle course?"));
        play.Tap("Choice1");

        play.Wait(0.5f);
    }
    bool Minigames_OnGround() const {
        const Vec3 at = Where();
        return at.x >= 15 && at.x <= 232 && at.z >= 207 && at.z <= 335;
    }
    CharacterStatus& me() const { return *hub().m_CharacterStatus; }

    /// Steps forward onto the segway, which stands just ahead, by the Action button.
    void GetOn() {
        for (int step = 0; step < 20 && !Player().Get<SegwayRide>()->m_TriggerEnter; ++step)
            WalkTo(Segway().GetTransform().Position(), 0.5f, 0.1f);
        play.Wait(0.2f);
        play.Tap("Action");
        play.Wait(0.5f);
    }

    /// Rides along the weave from wherever the segway is until `until` metres along, or the rider falls off; returns
    /// how far along it got.
    float Ride(float from, float until, const std::vector<Waypoint>& detours = {}) {
        float along = from;
        static bool blastShot = false;
        for (int frame = 0; frame < 2000 && along < until && Riding() && !Course().Goaled; ++frame) {
            const Transform& deck = Segway().GetTransform();
            // The part of the weave just ahead.
            const auto behind = [&](float at) {
                const Spot spot = TownParts::SegwayCourseSpot(at, OutAt(at));
                return glm::distance(Flat(spot.position), Flat(deck.Position())) < 3.2f ||
                       glm::dot(Flat(spot.position - deck.Position()), spot.Forward()) < 0;
            };
            while (behind(along + 3) && along < until + 10) along += 0.5f;
            float out = OutAt(along + 3);
            for (const Waypoint& detour : detours)
                if (std::abs(detour.along - (along + 3)) < 4) out = detour.out;
            const Vec3 target = TownParts::SegwayCourseSpot(along + 3, out).position;
            const Vec3 way = Flat(target - deck.Position());
            // It slides a little on its wheels: steer by the way it goes as well as the way it faces.
            const Vec3 going = Flat(Segway().rb->Velocity());
            const Vec3 facing = Flat(deck.Forward());
            const Vec3 blend = glm::length(going) > 0.8f ? Normalized(going) + Normalized(facing) : facing;
            const float heading = Degrees(std::atan2(blend.x, blend.z));
            const float turn = Wrap(Degrees(std::atan2(way.x, way.z)) - heading);
            play.Stick({std::clamp(turn / 45, -1.0f, 1.0f), std::abs(turn) > 60 ? 0.3f : 1.0f}, 0.1f);
            if (!blastShot && BlastAhead()) {
                blastShot = true;
                Shot("course grenade blast");
            }
        }
        return along;
    }

    void Shot(const std::string& name) { ShotIfAsked(play, "sports " + name); }
    /// A grenade's blast is going off a few metres ahead of the rider.
    bool BlastAhead() const {
        const Transform& deck = Segway().GetTransform();
        for (const Ref<Explosion>& blast : FindAll<Explosion>()) {
            const Vec3 way = blast->GetTransform().Position() - deck.Position();
            if (glm::length(way) < 9 && glm::dot(Normalized(Flat(way)), Flat(deck.Forward())) > 0.7f) return true;
        }
        return false;
    }

    Playthrough play;
};

TEST_F(SportsGroundGamesPlay, TheCoachStartsARunThatIsRiddenThroughEveryArchToTheFinishAndStartsOverOnAsking) {
    AskTheCoach();
    // She has put the player behind the segway, lifted the start bar and laid out the course.
    EXPECT_EQ(Course().Checked, 0);
    EXPECT_FALSE(Course().Baria[0]->IsActiveSelf()) << "the start bar is lifted";
    EXPECT_TRUE(Course().Baria[1]->IsActiveSelf());
    EXPECT_EQ(ActiveMines(), static_cast<int>(Course().Jirai.size()));
    EXPECT_LT(glm::distance(Flat(Where()), Flat(Segway().GetTransform().Position())), 2);
    EXPECT_FALSE(Course().CheckPoint[0]->IsActiveSelf()) << "the first arch shows once the player rides";
    Shot("course start");

    GetOn();
    ASSERT_TRUE(Riding());
    EXPECT_TRUE(Course().CheckPoint[0]->IsActiveSelf());
    Shot("course on the segway");

    // Through the first two arches, then into a mine on purpose: it goes off and throws the rider down.
    float along = Ride(0, 50);
    EXPECT_EQ(Course().Checked, 2);
    EXPECT_TRUE(Course().CheckPoint[2]->IsActiveSelf());
    EXPECT_FALSE(Course().CheckPoint[0]->IsActiveSelf());
    const int mines = ActiveMines();
    along = Ride(along, 70, {{57, -1.5f}});
    EXPECT_FALSE(Riding()) << "the mine did not throw the rider off";
    EXPECT_EQ(ActiveMines(), mines - 1);
    EXPECT_FALSE(Segway().RidingCharacter);
    play.Wait(0.3f);
    Shot("course mine");
    // Down for a moment, then up again and back on.
    play.Wait(5);
    EXPECT_FALSE(Player().Get<RagdollGenerater>()->isRagDoll);
    EXPECT_GT(Player().Get<Health>()->CurrentHealth(), 0);
    GetOn();
    ASSERT_TRUE(Riding());
    EXPECT_TRUE(Course().CheckPoint[2]->IsActiveSelf()) << "the arch to pass next shows again";

    // The grenades drop along the stretch ahead, every three seconds.
    along = Ride(along, 120);
    EXPECT_GE(Course().Checked, 3);
    Shot("course grenades");
    along = Ride(along, 250);
    EXPECT_TRUE(Course().Goaled);
    EXPECT_EQ(Course().Checked, static_cast<int>(Course().CheckPoint.size()));
    play.Wait(0.2f);
    EXPECT_TRUE(ShownPart("Course cleared! Time:"));
    Shot("course finish");

    // A little later the course stands ready again, and the coach starts it over: the segway comes back to its spot.
    play.Wait(SyogaibutuReferee::kFinishedSeconds + 0.5f);
    EXPECT_FALSE(Course().Goaled);
    EXPECT_EQ(Course().Checked, 0);
    play.Tap("Action");
    play.Wait(0.5f);
    ASSERT_FALSE(Riding());
    const Vec3 finished = Segway().GetTransform().Position();
    AskTheCoach();
    EXPECT_GT(glm::distance(finished, Segway().GetTransform().Position()), 20);
    EXPECT_EQ(Course().Checked, 0);
    EXPECT_EQ(ActiveMines(), static_cast<int>(Course().Jirai.size())) << "the mine that went off is laid again";
    GetOn();
    EXPECT_TRUE(Riding());
    EXPECT_TRUE(Course().CheckPoint[0]->IsActiveSelf());
    Shot("course again");
}

TEST_F(SportsGroundGamesPlay, WalkingOntoTheStartPadBehindTheSegwayStartsTheCourseOnce) {
    const Vec3 pad = Course().StartTrigger->transform.Position();
    play.Place({pad.x, 0, 204}, 0);
    play.Wait(0.5f);
    WalkTo({pad.x, 0, 220}, 0.5f);
    ASSERT_EQ(Course().Checked, 0) << "armed on the ground";
    EXPECT_TRUE(Course().Baria[0]->IsActiveSelf()) << "the start bar is down before a run";
    WalkTo(pad, 0.3f, 10, [&] { return !Course().StartTrigger->IsActiveSelf(); });
    play.Wait(0.2f);
    EXPECT_FALSE(Course().StartTrigger->IsActiveSelf());
    EXPECT_FALSE(Course().Baria[0]->IsActiveSelf());
    EXPECT_THAT(Where(), IsNearFlat(Course().StartPoint[0]->transform.Position()));
    Shot("course start pad");
    GetOn();
    EXPECT_TRUE(Riding());
    EXPECT_TRUE(Course().CheckPoint[0]->IsActiveSelf());
}

TEST_F(SportsGroundGamesPlay, AWarpASaveOrASwitchOfCharacterMidRunLeavesNoFault) {
    AskTheCoach();
    GetOn();
    Ride(0, 20);
    ASSERT_EQ(Course().Checked, 1);
    // A warp from the menu, mid-run.
    play.Tap("Setting");
    play.Wait(0.1f);
    play.Tap("School gate");
    play.Wait(1);
    EXPECT_FALSE(Riding());
    EXPECT_EQ(Course().Checked, -1);
    for (const Ref<SceneObject>& arch : Course().CheckPoint) EXPECT_FALSE(arch->IsActiveSelf());
    for (const Ref<SceneObject>& barrier : Course().Baria) EXPECT_FALSE(barrier->IsActiveSelf());
    // Back on the ground it is armed afresh.
    play.Tap("Setting");
    play.Wait(0.1f);
    play.Tap("Sports ground");
    play.Wait(1);
    EXPECT_EQ(Course().Checked, 0);

    // Saved mid-run, then played as the other of the pair, who is elsewhere in the town, and back.
    AskTheCoach();
    GetOn();
    Ride(0, 20);
    ASSERT_EQ(Course().Checked, 1);
    play.Tap("Save");
    play.Wait(2);
    EXPECT_EQ(Course().Checked, 1) << "saving leaves the run as it is";
    const int played = hub().m_CharaNum;
    play.Tap("Setting");
    play.Tap(played == 0 ? "Chara1" : "Chara0");
    play.TapIfShown("Back");
    play.Wait(1);
    ASSERT_NE(hub().m_CharaNum, played);
    if (!Minigames_OnGround()) {
        EXPECT_EQ(Course().Checked, -1);
    }
    play.Tap("Setting");
    play.Tap(played == 0 ? "Chara0" : "Chara1");
    play.TapIfShown("Back");
    play.Wait(1);
    ASSERT_EQ(hub().m_CharaNum, played);
    EXPECT_GE(Course().Checked, 0) << "back on the ground, the course stands again";
    const Vec3 back = Where();
    play.Stick({0, 1}, 1);
    EXPECT_GT(glm::distance(Flat(back), Flat(Where())), 0.5f) << "the player cannot move";
    play.Wait(4);
}

TEST_F(SportsGroundGamesPlay, AMatchStartsOnTheKickOffPadIsWonByPushingTheBigBallIntoAGoalAndIsPlayedAgain) {
    OodamaReferee& referee = *OodamaReferee::Instance;
    SceneObject& ball = *BallGame().Ball;
    const Vec3 pad = BallGame().StartTrigger->transform.Position();
    // From outside the ground, south of the track, on foot beside the stand, across the track and up to the pad.
    play.Place({108.5f, 0, 204}, 0);
    play.Wait(0.5f);
    EXPECT_FALSE(hub().m_CanvasScore->IsActive());
    WalkTo({108.5f, 0, 236}, 0.5f, 30);
    WalkTo(pad, 0.1f, 30, [&] { return referee.InMatch(); });
    play.Wait(0.3f);
    ASSERT_TRUE(referee.InMatch()) << "stepping onto the pad starts a match; the player is at " << Where().x << ", "
                                   << Where().z;
    EXPECT_TRUE(Shown("0 - 0"));
    EXPECT_TRUE(ShownPart("Kick-off!"));
    EXPECT_THAT(Where(), IsNearFlat(BallGame().StartPoint[0]->transform.Position()));
    Shot("ball kick-off");

    // Pushed east into the goal that scores for side A: from behind the ball, through it toward the goal.
    const Vec3 goal{172.5f + 1, 0, 269};
    for (float t = 0; t < 90 && !BallGame().Goaled; t += 0.1f) {
        const Vec3 at = Flat(ball.transform.Position());
        const Vec3 toGoal = Normalized(Flat(goal) - at);
        const Vec3 across{toGoal.z, 0, -toGoal.x};
        const Vec3 rel = Flat(Where()) - at;
        const float behind = -glm::dot(rel, toGoal), aside = glm::dot(rel, across);
        Vec3 target;
        if (behind < 0.9f)  // In front of it or level with it: round it, clear of its side.
            target = at + across * (aside < 0 ? -2.2f : 2.2f) - toGoal * 1.2f;
        else if (std::abs(aside) > 0.35f)  // Behind it but off the line: onto the line.
            target = at - toGoal * 1.5f;
        else  // On the line behind it: through it toward the goal.
            target = at + toGoal * 2.0f;
        WalkTo(target, 0.1f, 0.1f);
        if (t > 4 && t < 4.15f) Shot("ball pushed");
    }
    ASSERT_TRUE(BallGame().Goaled) << "the ball never went in; it is at " << ball.transform.Position().x << ", "
                                   << ball.transform.Position().z;
    play.Wait(0.2f);
    EXPECT_TRUE(Shown("1 - 0"));
    EXPECT_TRUE(ShownPart("GOAL!!"));
    EXPECT_THAT(Where(), IsNearFlat(BallGame().StartPoint[0]->transform.Position())) << "back on the start place";
    Shot("ball goal");

    // A few seconds on the score goes, and the ball is back on the centre spot.
    play.Wait(OodamaReferee::kScoreSeconds + 0.5f);
    EXPECT_FALSE(referee.InMatch());
    EXPECT_FALSE(hub().m_CanvasScore->IsActive());
    EXPECT_LT(glm::distance(Flat(ball.transform.Position()), Flat(Vec3{122.5f, 0, 269})), 0.2f);
    Shot("ball over");

    // Another match from the pad.
    WalkTo(pad, 0.1f, 30, [&] { return referee.InMatch(); });
    play.Wait(0.3f);
    EXPECT_TRUE(referee.InMatch());
    EXPECT_TRUE(Shown("0 - 0"));
    // Walked off the ground, it ends at once.
    play.Tap("Setting");
    play.Wait(0.1f);
    play.Tap("School gate");
    play.Wait(1);
    EXPECT_FALSE(referee.InMatch());
    EXPECT_FALSE(hub().m_CanvasScore->IsActive());
}

}  // namespace
}  // namespace kiramo
