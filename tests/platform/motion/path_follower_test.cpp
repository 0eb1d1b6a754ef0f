/*
 * Sends a walker along named spline paths and checks where it is, which way it faces and which
 * events it raises. The fixture logs waypoint numbers and the finish in one list, so the order of
 * the two kinds of event can be compared directly. Each test sets its options after Follow returns
 * and before the follower starts or its first frame runs.
 */
#include "platform/motion/path_follower.h"

#include "support/fixtures.h"

namespace kiramo {
namespace {

using testing::ElementsAre;
using Loop = PathFollower::Loop;
using Ends = SplinePath::Ends;

class PathFollowing : public EngineTest {
protected:
    // Cannot be mistaken for a waypoint, whose numbers start at 0.
    static constexpr int kFinished = -1;

    /// At 3 m/s: 0.1 m a frame.
    PathFollower& Follow(std::vector<SplinePath::Waypoint> waypoints, Ends ends = Ends::Open) {
        // The follower looks the path up by name, so the path has to exist first.
        SceneObject::Create("route").Add<SplinePath>(std::move(waypoints), ends);
        PathFollower& follower = SceneObject::Create("walker").Add<PathFollower>();
        follower.path = SplinePath::Find("route");
        follower.speed = 3;
        follower.reachedWaypoint.Listen(follower, [this](int waypoint) { events.push_back(waypoint); });
        follower.finished.Listen(follower, [this] { events.push_back(kFinished); });
        return follower;
    }

    std::vector<int> events;
};

TEST_F(PathFollowing, ItWalksOntoThePathThenThroughEveryWaypointAtAnEvenPaceFacingItsWay) {
    const std::vector<SplinePath::Waypoint> route = {{{0, 0, 6}}, {{0, 0, 8}}, {{10, 2, 20}}, {{14, 2, 18}}};
    PathFollower& follower = Follow(route);
    Transform& walker = follower.GetTransform();
    follower.movesOntoPath = follower.startsOnFirstFrame = true;
    // The event must fire while the walker stands exactly on the waypoint, even when that falls
    // between two frames.
    follower.reachedWaypoint.Listen(follower,
                                    [&](int i) { EXPECT_THAT(walker.Position(), IsNear(route[i].position)); });

    // Six metres to reach the first waypoint plus the path, at ten frames a metre. Rounding down
    // keeps each checked frame a full step; the short last step falls in the extra frames after
    // the loop.
    const int frames = static_cast<int>((6 + follower.path->Length()) * 10);
    for (int frame = 0; frame < frames; ++frame) {
        const Vec3 before = walker.Position();
        RunFrames();
        ASSERT_NEAR(glm::distance(walker.Position(), before), 0.1f, 0.002f) << frame;
        // The path also climbs, but the walker stays level, so its facing is compared with the
        // flat direction of travel.
        ASSERT_LT(AngleBetween(walker.Forward(), Flat(walker.Position() - before)), 5) << frame;
    }
    RunFrames(5);
    EXPECT_THAT(events, ElementsAre(0, 1, 2, 3, kFinished));
    EXPECT_THAT(walker.Position(), IsNear(route.back().position));
    EXPECT_FALSE(follower.IsUnderWay());
}

TEST_F(PathFollowing, EachLoopModeVisitsTheWaypointsInItsOwnOrder) {
    const std::tuple<Loop, Ends, std::vector<int>> cases[] = {
        {Loop::Once, Ends::Joined, {0, 1, 2, kFinished}},       {Loop::Repeat, Ends::Open, {0, 1, 2, 0, 1, 2, 0}},
        {Loop::Repeat, Ends::Joined, {0, 1, 2, 0, 1, 2, 0}},    {Loop::BackAndForth, Ends::Open, {0, 1, 2, 1, 0}},
        {Loop::BackAndForth, Ends::Joined, {0, 1, 2, 2, 1, 0}},
    };
    for (const auto& [loop, ends, expected] : cases) {
        // Clears the last case's scene, so that "route" names one path again.
        Restart();
        PathFollower& follower = Follow({{{0, 0, 0}}, {{5, 0, 0}}, {{5, 0, 5}}}, ends);
        follower.loop = loop;
        // One second a pass takes the place of the set speed, at which the path would last over
        // three seconds.
        follower.secondsForPath = 1;
        follower.Start();
        // Two passes and a little more. Repeat therefore shows 0 a third time. On a joined path
        // the turn comes back at waypoint 0 without reporting it, which is why 2 appears twice in
        // a row there.
        RunSeconds(2.1f);
        EXPECT_EQ(std::exchange(events, {}), expected);
    }
}

TEST_F(PathFollowing, PausingOrDisablingHoldsItAndStoppingEndsItSilently) {
    // Waypoint 1 lies halfway between two steps of 0.1 m, so the pause has to cut the step short
    // at 1.05.
    PathFollower& follower = Follow({{{0, 0, 0}}, {{0, 0, 1.05f}}, {{0, 0, 30}}});
    const auto reached = [&] { return follower.GetTransform().Position().z; };
    follower.reachedWaypoint.Listen(follower, [&](int waypoint) { waypoint == 1 ? follower.Pause() : void(); });
    follower.Start();
    RunSeconds(1);
    EXPECT_NEAR(reached(), 1.05f, 0.01f);
    follower.Resume();
    follower.SetEnabled(false);
    RunSeconds(1);
    follower.SetEnabled(true);
    RunSeconds(1);
    // Of the two seconds since resuming, the disabled one does not count: 1.05 + 3 = 4.05.
    EXPECT_NEAR(reached(), 4.05f, 0.01f);

    follower.Stop();
    // Resuming undoes a pause but not a stop, and the list below shows that the stop raised no
    // finish.
    follower.Resume();
    RunSeconds(10);
    EXPECT_NEAR(reached(), 4.05f, 0.01f);
    EXPECT_THAT(events, ElementsAre(0, 1));

    follower.Start();
    // A follower whose path is gone gives up instead of holding on to it.
    Destroy(follower.path->Object());
    RunFrames(2);
    EXPECT_FALSE(follower.IsUnderWay());
}

TEST_F(PathFollowing, ACarOnATrackGoesOverALoopUpsideDownWithoutAJerk) {
    std::vector<SplinePath::Waypoint> track;
    for (int i = 0; i < 12; ++i) {
        // Each up points at the centre of a circle of radius 5 and the waypoint lies opposite, so
        // the seventh car position is at the top, upside down.
        const Vec3 up = AroundAxis(kRight, -30.0f * i) * kUp;
        track.push_back({-up * 5.0f, up});
    }
    PathFollower& follower = Follow(track, Ends::Joined);
    follower.orientation = PathFollower::Orientation::OnTrack;
    follower.Start();
    const Transform& car = follower.GetTransform();
    while (follower.IsUnderWay()) {
        const Quat before = car.Rotation();
        RunFrames();
        // A circle of about 31.4 m at 0.1 m a frame is some 1.15 degrees a frame. A flip near the
        // top would far exceed 2.
        ASSERT_LT(AngleBetween(car.Rotation(), before), 2);
        ASSERT_THAT(car.Position() + car.Up() * 5.0f, IsNear(Vec3{}, 0.1f));
    }
}

TEST_F(PathFollowing, APathThatCannotBeFollowedIsRefused) {
    EXPECT_THROW(Follow({{kUp}}), std::invalid_argument);
    // A joined path closes itself, so repeating the first point at the end is refused.
    EXPECT_THROW(Follow({{kUp}, {kRight}, {kUp}}, Ends::Joined), std::invalid_argument);
}

}  // namespace
}  // namespace kiramo
