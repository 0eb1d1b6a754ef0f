#include "characters/character_status.h"
#include "characters/is_rendered.h"
#include "content/kits/solids.h"
#include "npc/character_ai/character_ai.h"
#include "platform/character/character_mover.h"
#include "platform/character/path_agent_bridge.h"
#include "platform/navigation/path_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/render/model.h"
#include "platform/scene/clock.h"
#include "support/schoolhouse.h"

namespace kiramo {
namespace {

class Brains : public Schoolhouse {
protected:
    Brains() { Bake(); }

    /// A body with a brain that walks `points` once, in `mode`, with no one to see it drawn.
    CharacterAI& Walker(const Vec3& at, const std::vector<Vec3>& points, CharacterAI::PatrolMode mode) {
        SceneObject& body = SceneObject::Create("walker", at);
        body.Add<CharacterMover>();
        body.Add<PathAgent>().speed = 2;
        body.Add<PathAgentBridge>().agentAloneOffScreen = false;
        CharacterAI& brain = body.Add<CharacterAI>();
        std::vector<Ref<Transform>> route;
        for (const Vec3& point : points) route.push_back(scenery.AddChild("point", point).transform);
        brain.PatrolPoint = Record(std::move(route));
        brain.isPatrolMode = mode;
        brain.PatrolLoop = false;
        brain.Patrol = true;
        brain.Speed = 1;
        return brain;
    }
    void RunUntilDone(const CharacterAI& brain, float seconds) {
        for (const double limit = Clock::Now() + seconds; !brain.PatrolEnd && Clock::Now() < limit;) RunFrames();
    }
};

TEST_F(Brains, APointRouteIsWalkedToItsEndAndCompletes) {
    CharacterAI& brain = Walker(kYard, {kYard + Vec3{4, 0, 0}, kYard + Vec3{4, 0, 4}}, CharacterAI::PatrolMode::Point);
    RunUntilDone(brain, 20);
    EXPECT_TRUE(brain.PatrolEnd);
    EXPECT_TRUE(brain.MoveComplite);
    EXPECT_FALSE(brain.Patrol);
    EXPECT_EQ(brain.isMoveMode, CharacterAI::MoveMode::None);
    EXPECT_LE(LengthSquared(brain.GetTransform().Position() - (kYard + Vec3{4, 0, 4})), 1.6f);
}

TEST_F(Brains, AWalkMeshRouteIsWalkedByTheAgentThroughTheDoorToItsEnd) {
    CharacterAI& brain = Walker(kYard, {kDoorway + Vec3{0, 0, -1}, kInClassroom}, CharacterAI::PatrolMode::NavMesh);
    RunUntilDone(brain, 40);
    EXPECT_TRUE(brain.PatrolEnd);
    EXPECT_TRUE(brain.MoveComplite);
    EXPECT_LT(LengthSquared(brain.GetTransform().Position() - kInClassroom), 1.5f);
}

TEST_F(Brains, AWalkerHeldUpOnItsWayIsCarriedOnPastWhatHoldsItUpAndWalksByItselfAgain) {
    // A screen across the way that the walk mesh knows nothing of, too tall to pass through by the mover alone.
    const Vec3 door = kDoorway + Vec3{0, 0, -1};
    const Vec3 middle = (kYard + door) / 2.0f;
    SceneObject& screen = SceneObject::Create("screen", middle + Vec3{0, 1.25f, 0}, Facing(door - kYard));
    screen.Add<Collider>(BoxShape{{4, 2.5f, 0.2f}});
    CharacterAI& brain = Walker(kYard, {door, kInClassroom}, CharacterAI::PatrolMode::NavMesh);
    RunUntilDone(brain, 40);
    EXPECT_TRUE(brain.PatrolEnd);
    EXPECT_LT(LengthSquared(brain.GetTransform().Position() - kInClassroom), 1.5f);
    EXPECT_FALSE(brain.CarriedFrom);
    const Ref<PhysicsBody> body = brain.Object().Get<PhysicsBody>();
    EXPECT_FALSE(body->IsKinematic()) << "its own weight again";
    EXPECT_EQ(brain.Object().Get<CharacterMover>()->GetCapsuleMode(), CapsuleMode::Solid);
}

TEST_F(Brains, AHiddenWalkerPushedOffTheEndOfItsPathBeforeItsBrainLooksIsSentOnAgain) {
    CharacterAI& brain = Walker(kYard, {kInClassroom}, CharacterAI::PatrolMode::NavMesh);
    SceneObject& body = brain.Object();
    body.AddChild("Mesh").Add<Model>(Solids::Cuboid(Vec3{0.4f, 1.6f, 0.3f}).Build());
    body.Get<PathAgentBridge>()->agentAloneOffScreen = true;
    brain.CharaView(false);
    RunFrames(5);
    ASSERT_TRUE(body.Get<PathAgent>()->HasPath());
    // As an arrived agent is pushed by the crowd: its path done, but out of its point's reach.
    PathAgent& agent = *body.Get<PathAgent>();
    agent.Warp(kInClassroom + Vec3{1.5f, 0, 0.5f});
    ASSERT_FALSE(agent.HasPath());
    RunUntilDone(brain, 20);
    EXPECT_TRUE(brain.PatrolEnd);
    EXPECT_LT(LengthSquared(body.transform.Position() - kInClassroom), 1.5f);
}

TEST_F(Brains, AHiddenBodyFrozenWithItsControllerStillOnIsCarriedAlongItsWalkMeshRoute) {
    // As a body hidden while it sat is when it gets up: frozen, but its controller left on.
    CharacterAI& brain = Walker(kYard, {kDoorway + Vec3{0, 0, -1}, kInClassroom}, CharacterAI::PatrolMode::NavMesh);
    RunFrames();
    brain.Object().Get<PhysicsBody>()->SetFrozen(Freeze::All);
    brain.Object().Get<PathAgentBridge>()->SetEnabled(false);
    RunUntilDone(brain, 40);
    EXPECT_TRUE(brain.PatrolEnd);
    EXPECT_TRUE(brain.Object().Get<CharacterMover>()->IsEnabled());
    EXPECT_LT(LengthSquared(brain.GetTransform().Position() - kInClassroom), 1.5f);
}

TEST_F(Brains, AHiddenBodyThatItsBridgeHadHandedToTheAgentIsWalkedStraightOnAPointRoute) {
    CharacterAI& brain = Walker(kYard, {kDoorway + Vec3{0, 0, -1}, kInClassroom}, CharacterAI::PatrolMode::NavMesh);
    SceneObject& body = brain.Object();
    body.AddChild("Mesh").Add<Model>(Solids::Cuboid(Vec3{0.4f, 1.6f, 0.3f}).Build());  // No camera sees it.
    body.Get<PathAgentBridge>()->agentAloneOffScreen = true;
    RunFrames(5);
    CharacterMover& mover = *body.Get<CharacterMover>();
    ASSERT_FALSE(mover.IsEnabled()) << "the bridge has handed it to its agent";

    // Hidden by distance: the bridge goes off and hands it back, but a hidden body's controller stays off.
    brain.CharaView(false);
    EXPECT_FALSE(mover.IsEnabled());
    EXPECT_TRUE(body.Get<PhysicsBody>()->IsKinematic());

    // So the next task, a straight route, moves it along.
    const Vec3 from = body.transform.Position();
    const Vec3 to = from + Vec3{-6, 0, 0};
    brain.PatrolPoint = Record(std::vector{Ref<Transform>(scenery.AddChild("point", to).transform)});
    brain.isPatrolMode = CharacterAI::PatrolMode::Point;
    brain.isPatroled = -1;
    brain.PatrolEnd = false;
    brain.Patrol = true;
    RunUntilDone(brain, 10);
    EXPECT_TRUE(brain.PatrolEnd);
    EXPECT_LE(LengthSquared(body.transform.Position() - to), 1.6f);
}

TEST_F(Brains, AClassOnALoopingRouteSetsOffAtOnceFromWhereItStandsAndRunsItSpreadOut) {
    // A loop round the yard, walked straight, by seat indexes 0 to 3 who come to it side by side from one place in
    // its middle, as a class does from a doorway, near the player (each step) and far (once in many, jumping).
    const std::vector<Vec3> loop = {{-6, 0, -12}, {8, 0, -12}, {8, 0, -3}, {-6, 0, -3}};
    const Vec3 start{1, 0, -7};
    for (const bool far : {false, true}) {
        std::vector<CharacterAI*> runners;
        for (int seat = 0; seat < 4; ++seat) {
            CharacterAI& runner =
                Walker(start + Vec3{0.6f * static_cast<float>(seat), 0, 0}, loop, CharacterAI::PatrolMode::Point);
            runner.PatrolLoop = true;
            runner.idSpeed = seat;
            if (far) {
                runner.CharaView(false);
                runner.LoopControl = true;
                runner.LoopControlBai = CharacterAI::LoopControlMax;
            }
            runners.push_back(&runner);
        }
        RunFrames(1);
        // Each is off at once, for the point of its seat round the loop (far off, already there and making for the
        // next); none stays behind where they all stood.
        for (std::size_t seat = 0; seat < runners.size(); ++seat)
            EXPECT_EQ(runners[seat]->isPatroled, (static_cast<int>(seat) + (far ? 1 : 0)) % 4) << far;
        RunSeconds(far ? 0.2f : 1.5f);
        for (std::size_t seat = 0; seat < runners.size(); ++seat)
            EXPECT_GT(glm::distance(runners[seat]->GetTransform().Position(), start), 1.5f)
                << "seat " << seat << (far ? ", far" : ", near");

        // Never on one spot: near, apart as far as their bodies meet, and far, never within their own spread.
        for (int step = 0; step < (far ? 40 : 4); ++step) {
            RunSeconds(far ? 0.04f : 0.5f);
            for (std::size_t a = 0; a < runners.size(); ++a)
                for (std::size_t b = a + 1; b < runners.size(); ++b)
                    EXPECT_GT(
                        glm::distance(runners[a]->GetTransform().Position(), runners[b]->GetTransform().Position()),
                        far ? 0.25f : 0.45f)
                        << "seats " << a << " and " << b << (far ? ", far" : ", near") << ", step " << step;
        }
        for (CharacterAI* runner : runners) Destroy(runner->Object());
        RunFrames(1);
    }
}

TEST_F(Brains, ABodyThatFellOutOfTheWorldIsPutBackOnTheGroundOrTheTerrace) {
    struct Case {
        float z, height;
    };
    for (const Case& fall : {Case{400, 7.8f}, Case{300, 1}}) {
        SceneObject& body = SceneObject::Create("faller", {5, -11, fall.z});
        body.Add<CharacterMover>();
        body.Add<CharacterAI>();
        RunFrames();
        EXPECT_GT(body.transform.Position().y, fall.height - 0.5f) << fall.z;
        EXPECT_LT(body.transform.Position().y, fall.height + 0.01f) << fall.z;
    }
}

TEST(ViewDistance, FollowsWhereBodyAndPlayerAreWithTheCorrectionNeverBelowTwo) {
    using P = Places::PlaceID;
    struct Case {
        P body, player;
        float heightApart;
        int correction;
        float expected;
    };
    const Case cases[] = {
        {P::SchoolIn, P::SchoolIn, 3, 0, 0},    // another floor: hidden even straight above
        {P::SchoolIn, P::SchoolIn, 3, -20, 0},  // and the correction leaves the 0 alone
        {P::SchoolIn, P::SchoolIn, 1, 0, 18},    {P::SchoolIn, P::SchoolOut, 0, 0, 8},
        {P::SchoolGround, P::Jutaku, 0, -3, 97}, {P::Jutaku, P::Jutaku, 0, -20, 25},
        {P::Jutaku, P::SchoolIn, 0, 0, 18},      {P::SchoolOut, P::SchoolIn, 0, 0, 25},
        {P::SchoolIn, P::SchoolOut, 0, -20, 2},  // never below 2
    };
    for (const Case& c : cases) {
        const float base = CharacterAI::BaseViewDistance(c.body, c.player, c.heightApart, 45);
        const bool otherFloor = c.body == P::SchoolIn && c.player == P::SchoolIn && base == 0;
        EXPECT_EQ(CharacterAI::CorrectedViewDistance(base, c.correction, otherFloor, 45), c.expected)
            << static_cast<int>(c.body) << " " << static_cast<int>(c.player);
    }
}

TEST(TrmHosei, SpreadsSeatsOneToFifteenAndLeavesTheFirstAndOthersWhereTheyAre) {
    EXPECT_EQ(CharacterAI::TrmHoseiOffset(0), Vec3(0));
    EXPECT_EQ(CharacterAI::TrmHoseiOffset(16), Vec3(0));
    EXPECT_EQ(CharacterAI::TrmHoseiOffset(6), Vec3(-0.3f, 0, -0.3f));
    EXPECT_EQ(CharacterAI::TrmHoseiOffset(15), Vec3(0.6f, 0, -0.3f));
}

TEST(CarriedSpeed, IsFourTimesTheWalkAtLeastFourAndAtMostTen) {
    EXPECT_FLOAT_EQ(IsRendered::CarriedSpeed(1.5f), 6);
    EXPECT_FLOAT_EQ(IsRendered::CarriedSpeed(3), 10);
    EXPECT_FLOAT_EQ(IsRendered::CarriedSpeed(0.5f), 4);
    EXPECT_FLOAT_EQ(IsRendered::CarriedSpeed(0.8f), 4);
}

}  // namespace
}  // namespace kiramo
