/*
 * Builds a small coaster of cars, path followers and seats, takes it through start, stop, reset
 * and restart, and checks the pace rule on its own. The ride component leads: playing sets the
 * followers going and locks the seats, stopping leads to a reset that puts the cars back on their
 * start poses, and a hold counted in frames has to run out before the next departure.
 */
#include "world/fairground/coaster.h"

#include <gtest/gtest.h>

#include "characters/controller/seats.h"
#include "platform/motion/path_follower.h"
#include "platform/motion/spline_path.h"
#include "platform/scene/scene_object.h"
#include "support/fixtures.h"

// The coaster's run: out along its path, held at the station for 100 car-frames at the end, off again 5 s later.
namespace kiramo {
namespace {

// The cars stand 2 apart from z 2 backward, so car 2 starts at -2 and car 5 at -8. The path begins
// ahead of them at z 3.
class CoasterTest : public EngineTest {
protected:
    CoasterTest() {
        // Lives until the constructor returns, so the whole coaster is put together within its
        // scope; SetUp runs the first frame after it has gone.
        const Assembly assembly;
        SceneObject& root = SceneObject::Create("JetCoaster");
        SplinePath& path =
            root.AddChild("Path").Add<SplinePath>(std::vector<SplinePath::Waypoint>{{{0, 0, 3}}, {{0, 0, 40}}});
        ride = root.Add<YuenchiWayPointEvent>();
        for (int car = 0; car < YuenchiWayPointEvent::kCars; ++car) {
            SceneObject& body = root.AddChild("Car", {0, 0, 2.0f - 2.0f * static_cast<float>(car)});
            PathFollower& follower = body.Add<PathFollower>();
            follower.path = path;
            follower.speed = 10;
            follower.SetEnabled(false);
            ride->JetBoat[car] = body;
            SitObject& seat = body.AddChild("coaster seat").Add<SitObject>();
            ride->RideSeats.push_back(seat);
        }
    }
    void SetUp() override { RunFrames(1); }
    Vec3 CarAt(int car) const { return ride->JetBoat[car]->transform.Position(); }
    bool Moving(int car) const { return ride->JetBoat[car]->Get<PathFollower>()->IsUnderWay(); }

    Ref<YuenchiWayPointEvent> ride;
};

TEST_F(CoasterTest, TheCarsAreHeldAtTheStationForSeventeenFramesAndLeaveFiveSecondsLater) {
    ride->JetCoasterPlay();
    RunSeconds(1);
    ASSERT_TRUE(Moving(0));
    EXPECT_TRUE(ride->RideSeats[3]->StandLocked) << "nobody gets off on the way";
    const Vec3 out = CarAt(2);

    ride->OnJetCoasterStop();
    RunFrames(1);  // The reset comes after the frame's own work...
    EXPECT_TRUE(ride->JetBoatPositionResetMove);
    EXPECT_FALSE(Moving(0));
    EXPECT_FALSE(ride->RideSeats[3]->StandLocked);
    RunFrames(1);
    EXPECT_THAT(CarAt(2), IsNear(Vec3{0, 0, -2})) << "back on its start pose, from " << out.z;
    RunFrames(15);  // ...and the hold counts 6 a frame to 100.
    // Sixteen counted frames make 96, still under 100; the next makes 102 and ends the hold.
    EXPECT_TRUE(ride->JetBoatPositionResetMove);
    RunFrames(1);
    EXPECT_FALSE(ride->JetBoatPositionResetMove);
    EXPECT_EQ(ride->JetBoatPositionReadyCnt, 102);

    RunSeconds(4.9f);
    EXPECT_FALSE(Moving(5));
    RunSeconds(0.2f);
    EXPECT_TRUE(Moving(5)) << "moving onto the path first, from where it stands";
    EXPECT_GT(CarAt(5).z, -8.0f);
    EXPECT_LT(CarAt(5).z, 3.0f);
}

TEST_F(CoasterTest, AResetAfterACountedHoldEndsOnItsFirstFrame) {
    ride->JetCoasterReset();
    RunFrames(17);
    ASSERT_FALSE(ride->JetBoatPositionResetMove);
    JetCoasterReset& reset = SceneObject::Create("Reset").Add<JetCoasterReset>();
    reset.m_YuenchiWayPointEvent = ride;
    reset.JReset(3);
    // A hold counted from 0 would stand at 6 after one frame; the 102 left from the earlier hold
    // is already past 100.
    RunFrames(1);
    EXPECT_FALSE(ride->JetBoatPositionResetMove);
}

TEST(CoasterPaceRule, EvenOnTheLiftsAndAsFastAsTheDropMakesItElsewhere) {
    CoasterPace pace;
    // Between 10 and 30 along the path the pace is a fixed 3, whatever the height.
    pace.stretches = {{10, 30, 3}};
    pace.gravity = 8;
    EXPECT_FLOAT_EQ(pace.PaceAt(-1, 0, 0, 3), pace.startSpeed) << "onto the path";
    EXPECT_FLOAT_EQ(pace.PaceAt(20, 12, 0, 3), 3) << "on the chain";
    EXPECT_FLOAT_EQ(pace.PaceAt(40, 18, 18, 3), 3) << "over the crest";
    // Four below the crest of 18, sqrt(9 + 64) is about 8.54. At -100 the same sum gives about
    // 43.6, which is capped; at 30, above the crest, 9 - 192 is negative and the least speed takes
    // over.
    EXPECT_NEAR(pace.PaceAt(50, 14, 18, 3), std::sqrt(9 + 2 * 8 * 4.0f), 1e-4f);
    EXPECT_FLOAT_EQ(pace.PaceAt(60, -100, 18, 3), pace.mostSpeed);
    EXPECT_FLOAT_EQ(pace.PaceAt(60, 30, 18, 3), pace.leastSpeed) << "never stalls";
}

}  // namespace
}  // namespace kiramo
