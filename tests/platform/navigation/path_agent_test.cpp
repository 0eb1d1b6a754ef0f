/*
 * Walks agents about a baked schoolhouse and checks where they go, how fast, and what stops them.
 * The fixture bakes the mesh before each test, Spawn and Send put every agent they make into one
 * list, and RunToArrival runs frames until nobody in that list has a destination left. Expected
 * times come from path length divided by speed plus a small allowance, so a detour or a stall
 * fails as surely as a wrong end point.
 */
#include "platform/navigation/path_agent.h"

#include "platform/math/random.h"
#include "platform/navigation/path_obstacle.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/clock.h"
#include "support/schoolhouse.h"

namespace kiramo {
namespace {

class PathAgents : public Schoolhouse {
protected:
    PathAgents() { Bake(); }

    // The agent is also kept in the list, which is how RunToArrival and NarrowestGap come to
    // include it.
    PathAgent& Spawn(const Vec3& position) {
        return *agents.emplace_back(SceneObject::Create("walker", position).Add<PathAgent>());
    }
    PathAgent& Send(const Vec3& from, const Vec3& to) {
        PathAgent& agent = Spawn(from);
        EXPECT_TRUE(agent.SetDestination(to));
        return agent;
    }
    static Vec3 Where(const Component& component) { return component.GetTransform().Position(); }

    /// Runs until all have arrived, which must be within the time given.
    void RunToArrival(
        float seconds, const std::function<void()>& eachFrame = [] {}) {
        const auto underWay = [](const Ref<PathAgent>& agent) { return agent->Destination().has_value(); };
        // The callback is the loop's last clause, so it runs after each frame and sees the new
        // positions. The ASSERT leaves only this method: a caller that must stop as well has to
        // check for the failure itself.
        for (const double limit = Clock::Now() + seconds; std::ranges::any_of(agents, underWay); eachFrame()) {
            ASSERT_LT(Clock::Now(), limit);
            RunFrames();
        }
    }
    float NarrowestGap() const {
        // With fewer than two agents there is no pair to measure and the 1000 comes back, which
        // passes any lower limit.
        float gap = 1000;
        for (const auto& a : agents)
            for (const auto& b : agents)
                if (a != b) gap = std::min(gap, glm::distance(Where(*a), Where(*b)));
        return gap;
    }

    std::vector<Ref<PathAgent>> agents;
};

TEST_F(PathAgents, AWalkFromSettingOffToArriving) {
    PathAgent& agent = Spawn(kYard);
    agent.speed = 2;
    agent.acceleration = 4;
    agent.stoppingDistance = 1;
    EXPECT_EQ(agent.Status(), PathStatus::Complete);
    EXPECT_FALSE(agent.HasPath());

    agent.SetDestination(kYard + kRight * 10.0f);
    EXPECT_TRUE(agent.IsPathPending());
    // Six frames of 1/30 s are 0.2 s, so an acceleration of 4 gives a speed of 0.8, with about 0.1
    // of the 10 metres walked.
    RunFrames(6);
    EXPECT_TRUE(agent.HasPath() && !agent.IsPathPending());
    EXPECT_THAT(agent.Velocity(), IsNear(kRight * 0.8f));
    EXPECT_THAT(agent.DesiredVelocity(), IsNear(kRight * 2.0f));
    EXPECT_THAT(agent.GetTransform().Forward(), IsNear(kRight));
    EXPECT_NEAR(agent.RemainingDistance(), 9.9f, 0.05f);

    // Nine metres remain to be walked in all, as the agent stops 1 short. Half a second each to
    // speed up and slow down covers 1 metre and the other 8 take 4 s: 5 s together, of which 0.2
    // have passed.
    RunToArrival(5.2f, [&] { EXPECT_LT(agent.Velocity().x, 2.01f); });
    EXPECT_THAT(Where(agent), IsNear(kYard + kRight * 9.0f, 0.03f));
    EXPECT_FALSE(agent.HasPath());
    EXPECT_EQ(agent.Velocity(), Vec3{});
}

TEST_F(PathAgents, TheBodyKeepsToTheStepsAtAnySpeedAndFrameRate) {
    // The first pair names its type, and the bare braces after it take theirs from that.
    for (const auto& [speed, frameSeconds] : {std::pair(1.5f, 1 / 30.0), {10, 1 / 30.0}, {10, 0.2}}) {
        PathAgent& agent = Send(kInClassroom, kGallery);
        agent.speed = speed;
        const double limit = Clock::Now() + Navigation::FindPath(kInClassroom, kGallery).Length() / speed + 1.2;
        while (agent.Destination() && Clock::Now() < limit) {
            engine->RunFrame(frameSeconds);
            const Vec3 at = Where(agent);
            if (at.x < 13.3f || at.x > 16.3f || at.z <= 0 || at.z >= 3) continue;
            // Treads are 0.3 deep and risers 0.2 high. Up to x 14.8 the stair climbs as z grows,
            // beyond it the second flight climbs back. At z 1.35 the floor gives 4, so the height
            // is 1.0 on the first flight and 3.2 on the second. The slow walk may be out by a
            // whole riser, the fast ones by a quarter of one.
            const float steps = std::floor(at.z / 0.3f);
            ASSERT_NEAR(at.y, at.x < 14.8f ? 0.2f * (steps + 1) : 4 - 0.2f * steps, speed < 2 ? 0.2f : 0.05f);
        }
        EXPECT_THAT(Where(agent), IsNear(kGallery, 0.03f)) << speed;
        agent.SetEnabled(false);
    }
}

TEST_F(PathAgents, EachWayOfHaltingHoldsTheBodyStill) {
    // Where the path is kept, going on must set the body moving again. Where it is lost, Resume or
    // switching on must not, since there is nowhere left to go. The second case shows that a new
    // destination ends a stop without Resume.
    const struct {
        std::function<void(PathAgent&)> halt, goOn;
        bool keepsPath;
    } kCases[] = {
        {&PathAgent::Stop, &PathAgent::Resume, true},
        {&PathAgent::Stop, [&](PathAgent& a) { a.SetDestination(kGallery); }, true},
        {[](PathAgent&) { Clock::SetTimeScale(0); }, [](PathAgent&) { Clock::SetTimeScale(1); }, true},
        {&PathAgent::ClearPath, &PathAgent::Resume, false},
        {[](PathAgent& a) { a.SetEnabled(false); }, [](PathAgent& a) { a.SetEnabled(true); }, false},
        {[&](PathAgent& a) { EXPECT_TRUE(a.Warp(kInClassroom + kUp)); }, &PathAgent::Resume, false},
    };
    for (const auto& [halt, goOn, keepsPath] : kCases) {
        PathAgent& agent = Send(kYard, kGallery);
        RunFrames(15);
        halt(agent);
        // Read after the halt, so that the jump made by Warp does not count as movement. Warp is
        // given a point one metre up, and the height check further down shows that it leaves the
        // body on the floor.
        const Vec3 halted = Where(agent);
        RunFrames(10);
        EXPECT_EQ(Where(agent), halted);
        EXPECT_EQ(agent.HasPath(), keepsPath);
        goOn(agent);
        RunFrames(10);
        EXPECT_EQ(Where(agent) != halted, keepsPath);
        EXPECT_NEAR(Where(agent).y, 0, 1e-3f);
        agent.SetEnabled(false);
    }
}

TEST_F(PathAgents, ABodyThatIsMovedByOthersIsFollowedAndKeepsItsDestination) {
    const Vec3 outsideTheWall{3, 0, -0.4f}, insideTheWall{3, 0, 0.4f};
    PathAgent& agent = Send(outsideTheWall, kYard);
    // At speed 0 the agent goes nowhere by itself, so any change in its next position comes from
    // following the body. The last two places differ only in height, which tests that the right
    // floor is picked.
    agent.speed = 0;
    for (const Vec3& place : {insideTheWall, kGallery, Flat(kGallery)}) {
        agent.GetTransform().SetPosition(place);
        RunFrames();
        EXPECT_THAT(agent.NextPosition(), IsNear(place, 0.05f));
        EXPECT_NEAR(agent.RemainingDistance(), Navigation::FindPath(place, kYard).Length(), 0.01f);
    }
    agent.GetTransform().SetPosition({100, 0, 0});
    RunFrames();
    EXPECT_EQ(agent.Status(), PathStatus::Invalid);
    // No destination is given again: the arrival below shows that the first one outlived the time
    // spent off the mesh.
    agent.SetNextPosition(kInClassroom);
    agent.speed = 5;
    RunToArrival(6);
    EXPECT_THAT(Where(agent), IsNear(kYard, 0.03f));
}

TEST_F(PathAgents, ABodyPushedIntoTheWallOfAShutShedStaysOutsideButOneCarriedIntoItIsFollowed) {
    // A shed in the yard with no door: the mesh inside it is a piece of its own.
    Solid({20, 0, -12}, {26, 3, -11.8f});
    Solid({20, 0, -8.2f}, {26, 3, -8});
    Solid({20, 0, -12}, {20.2f, 3, -8});
    Solid({25.8f, 0, -12}, {26, 3, -8});
    // The fixture baked before the shed was built, so the mesh has to be made again with its
    // walls.
    Bake();
    // The wall's inner face is at z -11.8, so -11.75 is just through it, while -10 is midway
    // between the two long walls.
    const Vec3 alongTheWall{23, 0, -12.4f}, inTheWall{23, 0, -11.75f}, inTheShed{23, 0, -10};
    PathAgent& agent = Send(alongTheWall, kYard);
    agent.speed = 0;
    RunFrames();
    // Pushed into the wall, nearer the floor inside than its own: it keeps to the yard and its way.
    agent.GetTransform().SetPosition(inTheWall);
    RunFrames();
    EXPECT_LT(agent.NextPosition().z, -12.1f);
    EXPECT_EQ(agent.Status(), PathStatus::Complete);
    agent.speed = 3;
    RunToArrival(8);
    EXPECT_THAT(Where(agent), IsNear(kYard, 0.05f));

    // Put down inside by whatever carried it there, it is inside, and can only come as near as the walls let it.
    EXPECT_TRUE(agent.SetDestination(kYard + Vec3{0, 0, 1}));
    // The agent had arrived and so had no destination, which is why it was given a new one before
    // being moved.
    agent.GetTransform().SetPosition(inTheShed);
    RunFrames();
    EXPECT_THAT(agent.NextPosition(), IsNear(inTheShed, 0.05f));
    EXPECT_EQ(agent.Status(), PathStatus::Partial);
}

TEST_F(PathAgents, ItCanSteerAControllerWithoutTouchingTheBody) {
    PathAgent& agent = Send(kYard, kInClassroom);
    agent.movesBody = agent.turnsBody = false;
    // With nobody moving the body, the agent's own position must wait beside it and not run ahead
    // along the path.
    RunSeconds(2);
    EXPECT_EQ(Where(agent), kYard);
    EXPECT_THAT(agent.NextPosition(), IsNear(kYard, 0.2f));

    // The order matters: the body moves first, then its new place is reported back. The velocity
    // is set to zero each time, so the walk must not rely on speed carried over from the frame
    // before.
    RunToArrival(9, [&] {
        agent.GetTransform().Move(agent.DesiredVelocity() * Clock::Delta());
        agent.SetNextPosition(Where(agent));
        agent.SetVelocity({});
    });
    EXPECT_THAT(Where(agent), IsNear(kInClassroom, 0.15f));
    EXPECT_EQ(agent.GetTransform().Rotation(), Quat{});
}

TEST_F(PathAgents, ABodyWiderThanTheClearanceIsSteeredThroughTheDoorAndCarriedBackFrozen) {
    struct Controller : Component {
        void OnPhysicsStep() override {
            Object().Get<PhysicsBody>()->SetVelocity(Object().Get<PathAgent>()->DesiredVelocity());
        }
    };
    PathAgent& agent = Send(kYard, kInClassroom);
    agent.movesBody = agent.turnsBody = false;
    // Raised by 0.8, half of its 1.6, the capsule has its foot at the agent's position.
    Collider& capsule = agent.Object().Add<Collider>(CapsuleShape{0.3f, 1.6f}, kUp * 0.8f);
    PhysicsBody& body = agent.Object().Add<PhysicsBody>();
    body.SetFrozen(Freeze::Rotation);
    body.smoothed = true;
    Controller& controller = agent.Object().Add<Controller>();
    RunToArrival(10);
    EXPECT_THAT(Where(agent), IsNear(kInClassroom, 0.2f));

    // Now the roles are swapped: nothing sets the body's velocity any more and the agent moves it.
    // Freezing holds a body against physics, but must not hold it against its agent.
    controller.SetEnabled(false);
    capsule.SetEnabled(false);
    body.SetFrozen(Freeze::All);
    agent.movesBody = true;
    agent.speed = 10;
    agent.SetDestination(kGallery);
    RunToArrival(5);
    RunFrames(3);
    EXPECT_THAT(Where(agent), IsNear(kGallery, 0.03f));
}

TEST_F(PathAgents, OffTheMeshOrWithoutOneItIsHarmless) {
    mesh.SetEnabled(false);
    PathAgent &early = Spawn(kYard), &lost = Spawn({NAN, 0, 0}), &seated = Spawn(Desk(0) + kUp * 0.4f);
    EXPECT_FALSE(early.SetDestination(kGallery));
    EXPECT_EQ(early.Status(), PathStatus::Invalid);
    RunFrames(2);

    mesh.SetEnabled(true);
    EXPECT_TRUE(early.SetDestination(kGallery));
    EXPECT_FALSE(lost.IsOnMesh());
    // The warp reports failure as no mesh is near, yet it still puts the body at the place given,
    // which also replaces the NAN. The position check below relies on that.
    EXPECT_FALSE(lost.Warp({0, 50, 0}));
    // A second agent is put exactly where the seated one would stand, and must not push it off its
    // desk.
    Spawn(seated.NextPosition());
    RunFrames(10);
    EXPECT_EQ(Where(seated), Desk(0) + kUp * 0.4f);
    EXPECT_EQ(Where(lost), (Vec3{0, 50, 0}));

    mesh.SetEnabled(false);
    const Vec3 stranded = Where(early);
    RunFrames(5);
    EXPECT_EQ(Where(early), stranded);
    EXPECT_TRUE(early.Corners().empty());
}

TEST_F(PathAgents, ADestinationGivenInEveryStepIsStillReached) {
    struct Chaser : Component {
        Vec3 goal, drift;
        void OnPhysicsStep() override { Object().Get<PathAgent>()->SetDestination(goal += drift * Clock::Delta()); }
    };
    // Standing, strolling, fleeing faster than a path can be dragged, and drifting in through the classroom's wall.
    const std::pair<Vec3, Vec3> kGoals[] = {
        {kGallery, {}}, {kGallery, {-0.3f, 0, 0}}, {{-8, 0, -12}, {2.5f, 0, 0}}, {{4, 0, -0.8f}, {0, 0, 0.15f}}};
    for (const auto& [goal, drift] : kGoals) {
        PathAgent& agent = Spawn(kYard);
        Chaser& chaser = agent.Object().Add<Chaser>();
        chaser.goal = goal;
        chaser.drift = drift;
        // In 13 s the strolling goal drifts 3.9 metres and the fleeing one 32.5, from x -8 to
        // 24.5. The last goes from z -0.8 to 1.15, so the agent starts for a point in the yard and
        // must finish by way of the door.
        RunSeconds(13);
        EXPECT_THAT(Where(agent), IsNear(chaser.goal, 0.5f));
        agent.Object().SetActive(false);
    }
}

TEST_F(PathAgents, OneThatABarrierHoldsUpGoesOnWhenItIsLifted) {
    const Vec3 justInside{7.5f, 0, 1};
    PathAgent& agent = Send(kYard, justInside);
    RunSeconds(1);
    SceneObject& barrier = SceneObject::Create("barrier", kDoorway);
    barrier.Add<PathObstacle>(PathObstacle::Kind::Barrier).size = {1.5f, 2, 0.2f};
    RunSeconds(5);
    EXPECT_EQ(agent.Status(), PathStatus::Partial);
    // The barrier is 0.2 deep, so its near face is at z -0.1, and the agent waits a clearance
    // short of that.
    EXPECT_THAT(Where(agent), IsNear(Vec3{7.5f, 0, -0.35f}, 0.2f));

    Destroy(barrier);
    // The agent is told nothing: it has to notice by itself that the way is open and finish the
    // path it was given.
    RunToArrival(2);
    EXPECT_THAT(Where(agent), IsNear(justInside, 0.03f));
}

TEST_F(PathAgents, TheyStepRoundOneAnotherAndRoundACarriedObstacle) {
    const Vec3 far = kYard + kRight * 12.0f;
    // This agent carries an obstacle on its own object, which must not make it try to step round
    // itself.
    Send(kYard, far).Object().Add<PathObstacle>(PathObstacle::Kind::Carried);
    Send(far, kYard);
    RunToArrival(4.5f, [&] { ASSERT_GT(NarrowestGap(), 0.5f); });

    const auto& player =
        SceneObject::Create("player", kYard + kRight * 6.0f).Add<PathObstacle>(PathObstacle::Kind::Carried);
    // The player stands at 6 metres, on the straight line from 12 back to 2. A failed ASSERT in
    // the callback ends only that call, and the run goes on.
    agents[0]->SetDestination(kYard + kRight * 2.0f);
    RunToArrival(4, [&] { ASSERT_GT(glm::distance(Where(*agents[0]), Where(player)), 0.55f); });
}

TEST_F(PathAgents, AClassLeavesItsRoomInOrder) {
    // The division is between whole numbers and makes two rows of eight: seat 11 is sent 3 metres
    // along and 1.5 back.
    for (int seat = 0; seat < 16; ++seat)
        Send(Desk(seat) + Vec3{0.8f, 0, 0}, kGallery - Vec3{seat % 8, 0, seat / 8 * 1.5f}).speed = 1.5f;
    int frames = 0, crushed = 0;
    RunToArrival(45, [&] {
        ++frames;
        crushed += NarrowestGap() < 0.35f;
    });
    // Fewer than one frame in fifty may be crowded: of 900 frames, at most 17.
    EXPECT_LT(crushed, frames / 50);
}

TEST_F(PathAgents, CrowdsThatMeetInADoorwayOrOnAStairGetPastAndSpreadOutOnArriving) {
    for (int seat = 0; seat < 8; ++seat) {
        Send(Desk(seat) + Vec3{0.8f, 0, 0}, kGallery);
        Send(kGallery - Vec3{seat, 0, 0}, Desk(seat) + Vec3{0.8f, 0, 0});
        Send(kYard + Vec3{seat, 0, 0}, Desk(seat + 8) + Vec3{0.8f, 0, 0});
    }
    SceneObject::Create("player", kDoorway).Add<PathObstacle>(PathObstacle::Kind::Carried);
    RunToArrival(40);
    // Eight agents were sent to the very same point, so they need a moment after arriving to move
    // apart.
    RunSeconds(1);
    EXPECT_GT(NarrowestGap(), 0.45f);
}

TEST_F(PathAgents, NoneIsCaughtWhereTheSquaresOfTheMeshMeet) {
    // Far from the origin, where rounding is coarse, and with everything lined up with the seams.
    const Vec3 corner{-375, 0, -375};
    constexpr float kSide = 110, kHalfASquare = 9.6f;
    SceneObject& field = Solid(corner - kUp, corner + Vec3{kSide, 0, kSide});
    RandomSource random(1);
    const auto anywhere = [&] { return corner + Vec3{random.Int(1, 11), 0, random.Int(1, 11)} * kHalfASquare; };
    std::vector<Ref<SceneObject>> solids{field};
    for (int wall = 0; wall < 40; ++wall) {
        // Each wall starts 0.25 beyond its point and is 8 long, so it ends before the next point
        // at 9.6 and stands on none.
        const Vec3 start = anywhere() + Vec3{0.25f, 0, 0.25f};
        solids.push_back(Solid(start, start + (wall % 2 ? Vec3{8, 2, 0.2f} : Vec3{0.2f, 2, 8})));
    }
    mesh.Bake(solids);
    for (int trip = 0; trip < 400; ++trip) {
        const Vec3 from = anywhere(), to = anywhere();
        const WalkPath path = Navigation::FindPath(from, to);
        if (path.status != PathStatus::Complete) continue;
        // Send has already added the agent to the list, behind the one destroyed on the trip
        // before. Assigning a new list drops both entries and leaves just the live one for
        // RunToArrival. A path of 80 metres is then allowed 80 / 8 * 1.2 + 2 = 14 s.
        agents = {Send(from, to)};
        agents[0]->speed = 8;
        ASSERT_NO_FATAL_FAILURE(RunToArrival(path.Length() / 8 * 1.2f + 2)) << trip;
        Destroy(agents[0]->Object());
    }
}

}  // namespace
}  // namespace kiramo
