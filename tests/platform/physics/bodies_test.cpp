/*
 * Puts rigid bodies through the engine's physics steps of 0.02 s and compares the outcome with
 * figures worked out by hand. Tests build floors and bodies with the fixture's helpers, give a
 * push or a velocity, run steps or frames, and read transforms and velocities back. Tests with
 * several cases call Restart before each, so anything a case needs is built after that call. Some
 * tests hang a function on an object to act inside every step.
 */
#include "physics_fixture.h"
#include "platform/math/random.h"
#include "platform/physics/casts.h"
#include "platform/physics/physics.h"
#include "platform/scene/clock.h"

namespace kiramo {
namespace {

struct EachStep : Component {
    explicit EachStep(std::function<void()> function) : act(std::move(function)) {}
    void OnPhysicsStep() override { act(); }
    std::function<void()> act;
};

class PhysicsBodies : public PhysicsTest {
protected:
    // Without gravity or angular drag a body keeps the motion it is given, so expected speeds need
    // no correction for either.
    static PhysicsBody& AddFloating(const ColliderShape& shape, const Vec3& at) {
        PhysicsBody& body = AddBody("floating", shape, at);
        body.SetUsesGravity(false);
        body.angularDrag = 0;
        return body;
    }
};

TEST_F(PhysicsBodies, EveryShapeLandsOnEveryFloorSleepsAndFallsWhenTheFloorGoes) {
    const Vec3 place{340, 0, -340};
    // The heights are those at which each shape comes to rest from a tilted drop. The figure,
    // whose centre is at 0.8 when upright, ends on its side at 0.3.
    const std::pair<ColliderShape, float> shapes[] = {{kCrate, 0.5f}, {kBall, 0.5f}, {kFigure, 0.3f}};
    for (const bool onMesh : {false, true}) {
        for (const auto& [shape, restingHeight] : shapes) {
            SCOPED_TRACE(testing::Message() << "shape " << shape.index() << ", on mesh " << onMesh);
            Restart();
            Collider& floor = onMesh ? AddScenery("tiles", Tiles(30, 0.7f), place) : AddGround();
            PhysicsBody& body = AddBody("body", shape, place + kUp * 3.0f, FromEuler(30, 20, 10));
            body.angularDrag = 2;
            RunSeconds(10);
            EXPECT_NEAR(PositionOf(body).y, restingHeight, 0.005f);
            EXPECT_TRUE(body.IsAsleep());

            // Nothing touches the sleeping body itself. It must wake because its support is gone,
            // and after 50 steps, one second, it falls at 9.81.
            floor.SetEnabled(false);
            RunSteps(50);
            EXPECT_NEAR(body.Velocity().y, -9.81f, 0.01f);
        }
    }
}

TEST_F(PhysicsBodies, AStackStandsAndWakesAsOne) {
    AddGround();
    std::vector<Ref<PhysicsBody>> stack;
    for (int level = 0; level < 5; ++level)
        stack.push_back(AddBody("crate", kCrate, Vec3(0, 0.5f + level, 0), FromEuler(0, 10.0f * level, 0)));
    RunSeconds(5);
    EXPECT_THAT(PositionOf(*stack.back()), IsNear(Vec3{0, 4.5f, 0}, 0.03f));
    EXPECT_TRUE(stack.back()->IsAsleep());

    // Only the lowest crate is moved, but the whole sleeping stack has to wake and come down by
    // one crate, so the top goes from 4.5 to 3.5.
    stack.front()->GetTransform().SetPosition({10, 0.5f, 0});
    RunSeconds(2);
    EXPECT_NEAR(PositionOf(*stack.back()).y, 3.5f, 0.03f);
}

TEST_F(PhysicsBodies, EachKindOfPushGivesTheVelocityItShould) {
    const std::pair<Push, float> cases[] = {
        {Push::Force, 0.05f}, {Push::Acceleration, 0.2f}, {Push::Impulse, 2.5f}, {Push::VelocityChange, 10}};
    for (const auto& [push, speed] : cases) {
        Restart();
        PhysicsBody& body = AddFloating(kBall, {});
        body.mass = 4;
        body.GetTransform().SetEuler({0, 90, 0});
        // A mass of 4 and a push of 10 for one step give 10 / 4 * 0.02 = 0.05 as a force, 0.2 as
        // an acceleration, 2.5 as an impulse and 10 as a velocity change. Three steps are run to
        // show that a push counts once. The quarter turn makes the body's own z the world's x.
        body.ApplyLocalForce({0, 0, 10}, push);
        RunSteps(3);
        EXPECT_THAT(body.Velocity(), IsNear(kRight * speed));
    }
}

TEST_F(PhysicsBodies, PushesOffCentreTorquesAndExplosions) {
    PhysicsBody& crate = AddFloating(kCrate, {});
    crate.mass = 6;  // An inertia of 1.
    // An impulse of 6 on a mass of 6 gives a speed of 1. Applied 0.5 from the centre it also gives
    // a turn of 3, which adds 1.5 at that point: 2.5 in all. Both are readable at once, before a
    // step has run.
    crate.ApplyForceAt({0, 0, 6}, {-0.5f, 0, 0}, Push::Impulse);
    EXPECT_THAT(crate.AngularVelocity(), IsNear(Vec3{0, 3, 0}));
    EXPECT_THAT(crate.VelocityAt({-0.5f, 0, 0}), IsNear(Vec3{0, 0, 2.5f}));
    // One step of this torque takes away 100 * 0.02 = 2 of the turn of 3. The remaining 1 radian
    // per second makes one radian in 50 steps.
    crate.ApplyTorque({0, -100, 0});
    RunSteps(50);
    EXPECT_NEAR(crate.GetTransform().Euler().y, Degrees(1), 0.1f);

    PhysicsBody &near = AddFloating(kBall, {22.5f, 0, 0}), &far = AddFloating(kBall, {20, 0, 11});
    // The distance is taken to the ball's surface and not its centre: the near ball is 2 away out
    // of 10, which leaves 8 of the 10. The far ball's surface, at 10.5, is out of reach.
    for (PhysicsBody* body : {&near, &far}) body->ApplyExplosion(10, {20, 0, 0}, 10, Push::Impulse);
    EXPECT_THAT(near.Velocity(), IsNear(Vec3{8, 0, 0}));
    EXPECT_THAT(far.Velocity(), IsNear(Vec3{}));

    near.drag = 1;
    RunSteps(50);
    // Drag of 1 over one second divides the speed by e, from 8 to about 2.94.
    EXPECT_NEAR(near.Velocity().x, 8 / std::exp(1.0f), 0.05f);
}

TEST_F(PhysicsBodies, FrozenAxesAndKinematicBodiesWithstandAHeavyBlow) {
    for (const Freeze frozen : {Freeze::All, Freeze::Position, Freeze::None}) {
        Restart();
        PhysicsBody& post = AddBody("post", kCrate, {});
        post.mass = 100;
        post.SetFrozen(frozen);
        // The case with nothing frozen makes the post kinematic instead, so each of the three has
        // a reason to stand still.
        post.SetKinematic(frozen == Freeze::None);
        PhysicsBody& car = AddFloating(kCrate, {0, 0, -2});
        car.mass = 1500;
        car.SetVelocity({0, 0, 10});
        RunSteps(20);
        EXPECT_EQ(PositionOf(post), Vec3{});
        // Two crates of side 1 touch when their centres are 1 apart, so the car may sink in by no
        // more than 0.05.
        EXPECT_LT(PositionOf(car).z, -0.95f);
    }

    PhysicsBody& seesaw = AddBody("seesaw", BoxShape{{1, 0.1f, 4}}, {20, 0, 0}, FromEuler(0, 90, 0));
    // Frozen axes are the body's own. The plank is turned a quarter, so its free x axis points
    // along the world's z, and the end under the weight can dip. The weight lies 0.3 off the
    // middle line, and would roll the plank sideways if z were not held.
    seesaw.SetFrozen(Freeze::Position | Freeze::RotationY | Freeze::RotationZ);
    AddBody("weight", kBall, {21.5f, 0.6f, 0.3f});
    RunSteps(20);
    EXPECT_EQ(PositionOf(seesaw), (Vec3{20, 0, 0}));
    EXPECT_THAT(seesaw.GetTransform().Right(), IsNear(-kForward));
    EXPECT_LT(seesaw.GetTransform().Forward().y, -0.1f);
}

TEST_F(PhysicsBodies, ChildCollidersMakeOneBodyUntilTheyGetOneOfTheirOwn) {
    AddGround();
    SceneObject& cart = SceneObject::Create("cart", {0, 2, 0});
    Collider& left = cart.AddChild("left", {-1, -1, 0}).Add<Collider>(kCrate);
    Collider& right = cart.AddChild("holder").AddChild("right", {3, -1, 0}).Add<Collider>(kCrate);
    PhysicsBody& body = cart.Add<PhysicsBody>();
    // The two equal crates are at x -1 and 3, so the centre is at 1. The right one counts although
    // another object stands between it and the body.
    EXPECT_THAT(body.CenterOfMass(), IsNear(Vec3{1, -1, 0}));
    RunSeconds(2);
    EXPECT_THAT(PositionOf(body), IsNear(Vec3{0, 1.5f, 0}, 0.01f));

    // The copy is made while both crates belong to the cart, and must go on standing on its own
    // pair whatever happens to the original.
    SceneObject& copy = Clone(cart, {0, 3, 10}, {});
    const Ref<PhysicsBody> own = right.Object().Add<PhysicsBody>();
    EXPECT_EQ(right.Body(), own);
    EXPECT_THAT(body.CenterOfMass(), IsNear(Vec3{-1, -1, 0}));
    // After 0.2 s the cart has risen by nearly 0.8, taking the left crate above 1. The right one
    // is still a child of the cart but has its own body, and so stays on the ground.
    body.SetVelocity({0, 5, 0});
    RunSteps(10);
    EXPECT_GT(PositionOf(left).y, 1);
    EXPECT_NEAR(PositionOf(right).y, 0.5f, 0.01f);

    Destroy(own);
    RunSeconds(2);
    // With its own body destroyed, the collider falls back to the nearest one above it, the
    // cart's.
    EXPECT_EQ(right.Body().Get(), &body);
    EXPECT_NEAR(copy.transform.Position().y, 1.5f, 0.01f);
}

TEST_F(PhysicsBodies, ALowCentreOfMassRightsABall) {
    AddGround();
    PhysicsBody& ball = AddBody("tumbler", kBall, {0, 0.5f, 0}, FromEuler(80, 0, 0));
    ball.SetCenterOfMass({0, -0.4f, 0});
    ball.angularDrag = 3;
    RunSeconds(5);
    EXPECT_THAT(ball.GetTransform().Up(), IsNear(kUp, 0.05f));
}

TEST_F(PhysicsBodies, SurfacesGripSlideAndBounce) {
    const Quat slope = FromEuler(25, 0, 0);
    AddScenery("slide", BoxShape{{4, 1, 40}}, {}, slope);
    // Half the slide's thickness and half the crate's make 1, so the slope's up direction is
    // exactly where the crate rests.
    PhysicsBody& rider = AddBody("rider", kCrate, slope * kUp, slope);
    rider.SetFrozen(Freeze::Rotation);
    RunSeconds(2);
    EXPECT_THAT(PositionOf(rider), IsNear(slope * kUp, 0.01f));
    ASSERT_TRUE(rider.IsAsleep());
    // Changing the surface has to wake the sleeping crate. Without friction it gains 9.81 * sin
    // 25, about 4.15, in one second.
    ColliderOf(rider).SetSurface(kFrictionless);
    RunSteps(50);
    EXPECT_NEAR(glm::length(rider.Velocity()), 9.81f * std::sin(Radians(25)), 0.05f);
    ColliderOf(rider).SetSurface(kMaxFriction);
    RunSteps(50);
    EXPECT_THAT(rider.Velocity(), IsNear(Vec3{}, 0.01f));

    // The gap between ball and wall is 1.07 and the ball covers 0.088 a step, so they meet early
    // in the thirteenth step and not on the edge of one. Half the speed must still come back.
    AddScenery("wall", kCrate, {20, 0, 2.07f});
    PhysicsBody& ball = AddFloating(kBall, {20, 0, 0});
    ColliderOf(ball).SetSurface({.bounce = 0.5f});
    ball.SetVelocity({0, 0, 4.4f});
    RunSteps(25);
    EXPECT_THAT(ball.Velocity(), IsNear(Vec3{0, 0, -2.2f}, 0.01f));
}

TEST_F(PhysicsBodies, NothingTripsOnTheSeamsOfAFloor) {
    for (const bool onMesh : {false, true}) {
        for (const auto& [shape, height] : {std::pair(kFigure, 0.8f), {kCrate, 0.5f}}) {
            for (const float speed : {0.5f, 6.0f, 64.0f}) {
                SCOPED_TRACE(testing::Message() << "shape " << shape.index() << " at " << speed << ", mesh " << onMesh);
                Restart();
                if (onMesh) AddScenery("tiles", Tiles(140, 1), {});
                // Seventy slabs side by side give as many seams. The fastest run covers about 63
                // metres along them and 13 across, so it stays on the floor.
                for (int z = 0; z < 70 && !onMesh; ++z) AddScenery("slab", BoxShape{{40, 1, 1}}, Vec3(0, -0.5f, z));
                PhysicsBody& body = AddBody("slider", shape, {0.13f, height - 0.002f, 0.1f});
                // The figure is kept upright, as otherwise it would tip over. The crate is left
                // free, so a caught edge would show as a turn or a hop.
                if (shape.index() == kFigure.index()) body.SetFrozen(Freeze::Rotation);
                ColliderOf(body).SetSurface(kFrictionless);
                const Vec3 velocity = Normalized({0.2f, 0, 1}) * speed;
                body.SetVelocity(velocity);
                const int steps = speed < 10 ? 250 : 50;
                for (int step = 0; step < steps; ++step) {
                    RunSteps();
                    // Checked after every step, because a bump that evens out later would not show
                    // in the final position.
                    ASSERT_THAT(body.Velocity(), IsNear(velocity, 0.03f)) << step;
                }
                EXPECT_NEAR(PositionOf(body).z, 0.1f + velocity.z * steps * 0.02f, 0.05f);
            }
        }
    }
}

TEST_F(PhysicsBodies, AKerbIsNoSeam) {
    AddGround();
    // The kerb begins at z 1.5 and rises 0.1 above the ground, so the crate must stop with its
    // centre at 1. Whatever lets bodies glide over seams must not let them pass a real edge,
    // however low.
    AddScenery("kerb", BoxShape{{10, 0.2f, 1}}, {0, 0, 2});
    PhysicsBody& crate = AddBody("crate", kCrate, {0, 0.5f, 0});
    crate.SetFrozen(Freeze::Rotation);
    crate.SetVelocity({0, 0, 6});
    RunSeconds(1);
    EXPECT_THAT(PositionOf(crate), IsNear(Vec3{0, 0.5f, 1}, 0.01f));
}

TEST_F(PhysicsBodies, FastMoversDoNotPassThroughThinWallsOrEachOther) {
    // In one step the long box covers 1.28 and the small ball 4, many times the thickness of any
    // wall here.
    const std::pair<ColliderShape, float> movers[] = {{BoxShape{{1.8f, 1, 4}}, 64}, {SphereShape{0.05f}, 200}};
    const ColliderShape walls[] = {BoxShape{{20, 0.02f, 20}}, Tiles(10, 2),
                                   CapsuleShape{0.05f, 9, CapsuleShape::Axis::Z}};
    for (const auto& [shape, speed] : movers) {
        // The different starts make the meeting fall at different points within a step.
        for (const float start : {10.0f, 10.4f, 10.9f, 11.7f}) {
            Restart();
            std::vector<Ref<PhysicsBody>> bodies;
            for (const ColliderShape& wall : walls) {
                const float lane = 30.0f * bodies.size();
                // Lanes are 30 apart, so the cases do not disturb one another. The turn stands the
                // flat walls up across the path and makes the capsule a pole.
                AddScenery("wall", wall, {lane, 0, 0}, FromEuler(-90, 0, 0));
                bodies.push_back(AddFloating(shape, {lane, 0, -start}));
            }
            bodies.push_back(AddFloating(shape, {-30, 0, -start}));
            // This one comes from the other side at the same speed and is not in the list, so the
            // checks below look only at its partner.
            AddFloating(shape, {-30, 0, start}).SetVelocity({0, 0, -speed});
            for (const Ref<PhysicsBody>& body : bodies) body->SetVelocity({0, 0, speed});
            RunSteps(15);
            for (const Ref<PhysicsBody>& body : bodies) {
                EXPECT_LT(PositionOf(*body).z, 0) << speed << " in lane " << PositionOf(*body).x;
                EXPECT_NEAR(body->Velocity().z, 0, 1) << speed << " in lane " << PositionOf(*body).x;
            }
        }
    }
}

TEST_F(PhysicsBodies, AThinPlateThatHasStruckAMeshFloorWithOneCornerDoesNotTumbleThrough) {
    AddScenery("tiles", Tiles(10, 30), {});
    std::vector<Ref<PhysicsBody>> plates;
    for (int i = 0; i < 100; ++i) {
        const Quat turn = AroundAxis(Random().Direction(), Random().Float(0, 180));
        plates.push_back(AddBody("plate", BoxShape{{0.3f, 0.05f, 0.4f}}, Vec3(i - 50, 1, 0), turn));
        // Lifts or lowers the plate until its lowest point is 0.025 under the floor, as if one
        // corner had just struck. At 40 a second it would then travel 0.8 in the next step, far
        // more than its own size.
        plates.back()->GetTransform().Move(-kUp * (ColliderOf(*plates.back()).Bounds().min.y + 0.025f));
        plates.back()->SetVelocity({0, -40, 0});
    }
    RunSeconds(1);
    EXPECT_EQ(std::ranges::count_if(plates, [](const Ref<PhysicsBody>& plate) { return PositionOf(*plate).y < 0; }), 0);
}

TEST_F(PhysicsBodies, AnOverlapIsUndoneNoFasterThanTheCapAndFlingsNothing) {
    AddGround();
    PhysicsBody& body = AddBody("sunk", kBall, {0, 0.1f, 0});
    // The ball starts 0.4 deep. At 0.2 a second it rises from 0.1 to 0.3 in one second. With the
    // higher cap it reaches 0.5 and must stay there, not jump.
    body.maxDepenetrationSpeed = 0.2f;
    RunSteps(50);
    EXPECT_NEAR(PositionOf(body).y, 0.3f, 0.01f);
    body.maxDepenetrationSpeed = 10;
    RunSteps(15);
    EXPECT_NEAR(PositionOf(body).y, 0.5f, 0.005f);
}

TEST_F(PhysicsBodies, ATravellingPlatformPushesAndCarriesAndDoesNotCarryItsOwnChildTwice) {
    PhysicsBody& platform = AddBody("platform", BoxShape{{8, 1, 8}}, {0, -0.5f, 0});
    platform.SetKinematic(true);
    PhysicsBody &loose = AddBody("loose", kCrate, {2, 0.5f, 0}), &child = AddBody("child", kCrate, {-2, 0.5f, 0});
    child.Object().SetParent(platform.Object());
    PhysicsBody& inTheWay = AddFloating(kBall, {0, -0.5f, 5});
    RunSeconds(2);
    // The crate must be asleep here, so that the next part shows a moving platform waking what
    // stands on it.
    ASSERT_TRUE(loose.IsAsleep());

    // A move of 0.02 a step is a speed of 1, so 100 steps make 2 metres. The child would end at z
    // 4 if it were carried both by its parent and by friction.
    platform.Object().Add<EachStep>([&] { platform.MoveTo(PositionOf(platform) + kForward * 0.02f, {}); });
    RunSteps(100);
    EXPECT_THAT(PositionOf(platform), IsNear(Vec3{0, -0.5f, 2}));
    EXPECT_THAT(PositionOf(loose), IsNear(Vec3{2, 0.5f, 2}, 0.1f));
    EXPECT_THAT(PositionOf(child), IsNear(Vec3{-2, 0.5f, 2}, 0.01f));
    // The platform's front is at z 4 and the ball's back at 4.5, so they meet half way through and
    // the ball leaves with the platform's speed.
    EXPECT_THAT(inTheWay.Velocity(), IsNear(kForward, 0.01f));
}

TEST_F(PhysicsBodies, RidersAreCarriedByATurningParentAndByACar) {
    SceneObject& cup = AddScenery("cup", BoxShape{{8, 1, 8}}, {0, -0.5f, 0}).Object();
    // Turning 1.8 degrees a step makes 90 a second and 270 in three, which takes the rider from z
    // 3 to x -3. The cup has no body, so its turning reaches the rider through the parent alone.
    cup.Add<EachStep>([&] { cup.transform.Turn({0, 1.8f, 0}); });
    PhysicsBody& rider = AddBody("rider", kFigure, {0, 0.8f, 3});
    rider.SetFrozen(Freeze::Rotation);
    rider.smoothed = true;
    rider.Object().SetParent(cup);

    PhysicsBody& car = AddFloating(BoxShape{{2, 1, 4}}, {20, 0, 0});
    PhysicsBody& driver = AddBody("driver", kFigure, {20.4f, 0.5f, 0});
    // Being kinematic, the driver does not fall, and keeps its place in the car for the whole 30
    // metres.
    driver.SetKinematic(true);
    driver.Object().SetParent(car.Object());
    car.SetVelocity({0, 0, 10});

    RunSeconds(3);
    EXPECT_THAT(PositionOf(rider), IsNear(Vec3{-3, 0.8f, 0}, 0.01f));
    EXPECT_THAT(rider.GetTransform().Forward(), IsNear(-kRight));
    EXPECT_THAT(PositionOf(driver), IsNear(Vec3{20.4f, 0.5f, 30}));
}

TEST_F(PhysicsBodies, ASmoothedBodyMovesEvenlyFromFrameToFrameWhileStepsSeeTheTruth) {
    PhysicsBody &smooth = AddFloating(kBall, {}), &plain = AddFloating(kBall, {5, 0, 0});
    smooth.smoothed = true;
    for (PhysicsBody* body : {&smooth, &plain}) body->SetVelocity({0, 0, 3});
    PhysicsBody& flier = AddFloating(kBall, {10, 0, 0});
    flier.smoothed = true;
    // Moving the transform by 0.06 a step comes to the same speed of 3 as the other two bodies
    // have, and must be smoothed just as theirs is.
    flier.Object().Add<EachStep>([&] { flier.GetTransform().Move({0, 0, 0.06f}); });
    const Ref<EachStep> check =
        smooth.Object().Add<EachStep>([&] { EXPECT_FLOAT_EQ(PositionOf(smooth).z, PositionOf(plain).z); });
    RunFrames();
    for (int frame = 0; frame < 6; ++frame) {
        const float before = PositionOf(smooth).z;
        smooth.GetTransform().Turn({0, 10, 0});
        RunFrames();
        // A frame of 1/30 s holds one or two steps of 0.06, so an unsmoothed body would move by
        // 0.06 in some frames and 0.12 in others. Smoothing has to make each of them 0.1. The turn
        // made between frames must not be undone by it.
        EXPECT_NEAR(PositionOf(smooth).z - before, 0.1f, 1e-4f);
        EXPECT_NEAR(PositionOf(flier).z, PositionOf(smooth).z, 1e-4f);
    }
    EXPECT_NEAR(smooth.GetTransform().Euler().y, 60, 0.01f);

    // The body is about to leave the plain one's side, so the comparison in each step would fail.
    check->SetEnabled(false);
    smooth.GetTransform().SetPosition({0, 50, 0});
    RunFrames();
    // The jump must show at once and not be glided through; only the body's own motion, up to 0.12
    // in a frame, is allowed for.
    EXPECT_THAT(PositionOf(smooth), IsNear(Vec3{0, 50, 0}, 0.13f));
}

TEST_F(PhysicsBodies, NumbersThatAreNotFiniteHarmNoOneAndABodyCanBePutBack) {
    Collider& ground = AddGround();
    PhysicsBody &below = AddBody("below", kCrate, {0, 0.5f, 0}), &above = AddBody("above", kCrate, {0, 1.5f, 0});
    RunSteps(5);
    below.ApplyForce(Vec3{NAN});
    below.ApplyForceAt(kUp, Vec3{INFINITY}, Push::Impulse);
    below.SetAngularVelocity(Vec3{NAN});
    above.GetTransform().SetPosition({0, NAN, 0});
    AddScenery("flat", Tiles(1, 1), {}).GetTransform().SetLocalScale({});
    AddScenery("empty", MeshPtr{}, {});
    RunSteps(20);
    // The lower crate stays put, so the bad forces and the bad turn were dropped, and its
    // neighbour's lost position did not spread to it.
    EXPECT_THAT(PositionOf(below), IsNear(Vec3{0, 0.5f, 0}, 0.01f));
    // Taken at x 3, clear of the crates, the ray must pass the scenery that has no size or no mesh
    // and find the ground.
    EXPECT_EQ(Physics::CastRay({{3, 5, 0}, -kUp}, 10).value().collider.Get(), &ground);

    above.GetTransform().SetPose({0, 3, 0}, {});
    RunSeconds(2);
    EXPECT_THAT(PositionOf(above), IsNear(Vec3{0, 1.5f, 0}, 0.02f));
}

TEST_F(PhysicsBodies, IgnoredLayersAndPairsPassThroughEachOtherUntilAllowedAgain) {
    Collider& shelf = AddScenery("shelf", BoxShape{{10, 0.2f, 10}}, {0, -0.1f, 0});
    shelf.Object().SetLayer(31);
    PhysicsBody &byLayer = AddBody("a", kBall, {-2, 0.5f, 0}), &byPair = AddBody("b", kBall, {2, 0.5f, 0});
    byLayer.Object().SetLayer(8);
    RunSeconds(2);
    Physics::IgnoreLayers(8, 31);
    RunSeconds(1);
    // A second of free fall is about 4.9 metres, so both checks at -3 leave room to spare. The
    // other ball still sleeps, as its layer is not concerned.
    EXPECT_LT(PositionOf(byLayer).y, -3);
    EXPECT_TRUE(byPair.IsAsleep());
    shelf.Ignore(ColliderOf(byPair));
    RunSeconds(1);
    EXPECT_LT(PositionOf(byPair).y, -3);

    byLayer.GetTransform().SetPosition({-2, 1, 0});
    byPair.GetTransform().SetPosition({2, 1, 0});
    // The layers are named the other way round than before, and the pair is released from the
    // ball's side though it was the shelf that was told to ignore. Both show that the order does
    // not matter.
    Physics::IgnoreLayers(31, 8, false);
    ColliderOf(byPair).StopIgnoringAll();
    RunSeconds(1);
    for (PhysicsBody* body : {&byLayer, &byPair}) EXPECT_NEAR(PositionOf(*body).y, 0.5f, 0.01f);
}

TEST_F(PhysicsBodies, AHeapFallsTheSameWayTwice) {
    const auto drop = [&] {
        // The starting places are drawn at random, so they can only match if this also puts the
        // random source back to where it began.
        Restart();
        AddScenery("tiles", Tiles(20, 2), {});
        std::vector<Ref<PhysicsBody>> bodies;
        for (int i = 0; i < 60; ++i)
            bodies.push_back(AddBody("thing", std::array{kCrate, kBall, kFigure}[i % 3],
                                     Random().InUnitSphere() * 2.0f + Vec3(0, 3 + i * 0.3f, 0)));
        RunSeconds(4);
        std::vector<Vec3> places;
        for (const Ref<PhysicsBody>& body : bodies) places.push_back(PositionOf(*body));
        return places;
    };
    const std::vector<Vec3> first = drop();
    // The places are compared exactly, with no tolerance: the same start has to give the very same
    // numbers.
    EXPECT_EQ(drop(), first);
    // The thinnest shape rests with its centre at 0.3, so anything lower would be sinking into the
    // floor or have fallen through.
    for (const Vec3& place : first) EXPECT_GT(place.y, 0.25f);
}

}  // namespace
}  // namespace kiramo
