/*
 * Checks when contacts between colliders begin, last and end, and which components are told. An
 * Ear writes its enters and exits into the shared diary, and HeardIn runs some steps, then hands
 * the diary over and empties it, so an expectation covers just what was written since the last
 * call. Tests therefore change the scene first and listen afterwards; a HeardIn whose result is
 * dropped clears away earlier meetings. Coming apart sends an exit, while a pair that is switched
 * off, ignored or destroyed ends in silence.
 */
#include "physics_fixture.h"
#include "platform/math/random.h"
#include "platform/physics/casts.h"
#include "platform/physics/contact.h"
#include "platform/physics/physics.h"
#include "platform/system/per_run.h"

namespace kiramo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

PerRun<std::vector<std::string>> diary;

/// Writes down "own verb other" for each enter and exit.
struct Ear : Component {
    // Runs after the note is written, so a handler that throws or switches its object off still
    // leaves its line in the diary.
    std::function<void()> onEnter;
    // Counts trigger and collision stays together and is not reset between calls of HeardIn.
    int stays = 0;
    Contact lastHit;

    void Note(const char* verb, const Collider& other) { diary->push_back(Object().name + verb + other.Object().name); }
    void OnTriggerEnter(const Collider& other) override {
        Note(" meets ", other);
        if (onEnter) onEnter();
    }
    void OnTriggerStay(const Collider&) override { ++stays; }
    void OnTriggerExit(const Collider& other) override { Note(" loses ", other); }
    void OnCollisionEnter(const Contact& contact) override {
        Note(" hits ", *contact.other);
        lastHit = contact;
    }
    void OnCollisionStay(const Contact&) override { ++stays; }
    void OnCollisionExit(const Contact& contact) override { Note(" leaves ", *contact.other); }
};

class PhysicsContacts : public PhysicsTest {
protected:
    static Ear& AddZone(std::string name, const Vec3& at, const ColliderShape& shape = BoxShape{Vec3{4}}) {
        Collider& zone = AddScenery(std::move(name), shape, at);
        zone.SetTrigger(true);
        return zone.Object().Add<Ear>();
    }
    // Without gravity a visitor hangs where it is put, with no floor needed.
    static PhysicsBody& AddVisitor(std::string name, const Vec3& at) {
        PhysicsBody& body = AddBody(std::move(name), kFigure, at);
        body.SetUsesGravity(false);
        return body;
    }
    std::vector<std::string> HeardIn(int steps) {
        RunSteps(steps);
        return std::exchange(*diary, {});
    }
};

TEST_F(PhysicsContacts, EnterStayAndExitReachDisabledComponentsAndSleepChangesNothing) {
    Ear& door = AddZone("door", {});
    door.SetEnabled(false);
    PhysicsBody& pupil = AddVisitor("pupil", {});
    pupil.Object().Add<Ear>();
    EXPECT_THAT(HeardIn(100), ElementsAre("door meets pupil", "pupil meets door"));
    EXPECT_TRUE(pupil.IsAsleep());
    // The first of the 100 steps brings the enter and the other 99 a stay each, even once the
    // pupil is asleep.
    EXPECT_EQ(door.stays, 99);

    pupil.SetVelocity({0, 0, 1});
    // The figure has a radius of 0.3 and must travel 2 + 0.3 = 2.3 m to clear the zone. At 1 m/s
    // and 0.02 s a step that takes 115 steps, so 114 are silent and the next two hold the exit.
    EXPECT_THAT(HeardIn(114), IsEmpty());
    EXPECT_THAT(HeardIn(2), ElementsAre("door loses pupil", "pupil loses door"));
}

TEST_F(PhysicsContacts, AStayIsHeardInEveryStepOnceSomethingComesToListenForItAndNotBefore) {
    Collider& zone = AddScenery("zone", BoxShape{Vec3{4}}, {});
    zone.SetTrigger(true);
    AddVisitor("pupil", {});
    RunSteps(10);
    // The contact is ten steps old by now; the late listener gets a stay for each of the ten that
    // follow.
    Ear& ear = zone.Object().Add<Ear>();
    RunSteps(10);
    EXPECT_EQ(ear.stays, 10);
}

TEST_F(PhysicsContacts, ARingReportsToItsBodyTooNeverMeetsItsOwnBodyAndMaySwitchItselfOff) {
    PhysicsBody& brain = AddVisitor("brain", {});
    brain.Object().Add<Ear>();
    Ear& ring = AddZone("ring", {}, SphereShape{6});
    ring.Object().SetParent(brain.Object());
    AddScenery("seat", kCrate, {-3, 0, 0});
    // The ring is a child of the brain and counts as part of its body, so both Ears hear of the
    // seat. The brain's own figure stands inside the ring and must not be reported.
    EXPECT_THAT(HeardIn(2), ElementsAre("ring meets seat", "brain meets seat"));

    ring.onEnter = [&] { ring.Object().SetActive(false); };
    PhysicsBody& player = AddVisitor("player", {3, 0, 0});
    player.Object().Add<Ear>();
    AddVisitor("latecomer", {0, 0, 3});
    // The ring goes off while the player's meeting is being told. The rest of that meeting still
    // goes out, but the latecomer, also within 6 m, is not mentioned, and no exit follows when the
    // player moves away.
    EXPECT_THAT(HeardIn(2), ElementsAre("ring meets player", "brain meets player", "player meets ring"));
    player.GetTransform().SetPosition({30, 0, 0});
    EXPECT_THAT(HeardIn(2), IsEmpty());
}

TEST_F(PhysicsContacts, ARingThatIgnoresSceneryStillMeetsBodiesAndTriggersAndMeetsTheSceneryAgainWhenItStops) {
    PhysicsBody& brain = AddVisitor("brain", {});
    Ear& ring = AddZone("ring", {}, SphereShape{6});
    ring.Object().SetParent(brain.Object());
    Collider& reach = ColliderOf(ring);
    reach.SetIgnoresScenery(true);
    AddScenery("wall", kCrate, {-3, 0, 0});
    Transform& door = AddScenery("door", kCrate, {0, 0, 30}).GetTransform();
    AddZone("hall", {3, 0, 0});
    AddVisitor("pupil", {0, 0, 3});
    EXPECT_THAT(HeardIn(2), UnorderedElementsAre("hall meets ring", "ring meets hall", "ring meets pupil"));
    // Scenery that is moved about in play is scenery all the same.
    door.SetPosition({0, 0, -3});
    EXPECT_THAT(HeardIn(2), IsEmpty());

    // Nothing moves here, so the setting alone must make the ring look for scenery again.
    reach.SetIgnoresScenery(false);
    EXPECT_THAT(HeardIn(2), UnorderedElementsAre("ring meets door", "ring meets wall"));
}

TEST_F(PhysicsContacts, OnlyComingApartSendsAnExitAndAnyOtherEndIsFollowedByAFreshEnter) {
    Ear& zone = AddZone("zone", {});
    zone.Object().SetLayer(9);
    Collider& visitor = ColliderOf(AddVisitor("visitor", {}));
    HeardIn(1);
    // Each entry breaks the pair when given false and restores it when given true. The two ignore
    // calls take the opposite flag, hence the !on.
    const std::function<void(bool)> switches[] = {
        [&](bool on) { visitor.SetEnabled(on); },
        [&](bool on) { zone.Object().SetActive(on); },
        [&](bool on) { visitor.Ignore(ColliderOf(zone), !on); },
        [&](bool on) { Physics::IgnoreLayers(9, kDefaultLayer, !on); },
    };
    for (const auto& turn : switches) {
        turn(false);
        EXPECT_THAT(HeardIn(2), IsEmpty());
        turn(true);
        EXPECT_THAT(HeardIn(2), ElementsAre("zone meets visitor"));
    }
    // Off and on again between two steps still counts as an end, so a second enter comes with no
    // exit before it.
    visitor.SetEnabled(false);
    visitor.SetEnabled(true);
    EXPECT_THAT(HeardIn(2), ElementsAre("zone meets visitor"));
    Destroy(visitor.Object());
    EXPECT_THAT(HeardIn(3), IsEmpty());
}

TEST_F(PhysicsContacts, SittingDownReparentingAndABriefLayerSwapLeaveAContactAsItIs) {
    AddZone("zone", {});
    PhysicsBody& visitor = AddVisitor("visitor", {});
    // Gives the layer swap below its weight: a step taken while the visitor is on this layer would
    // end the contact.
    Physics::IgnoreLayers(kIgnoreRaycastLayer, kDefaultLayer);
    HeardIn(1);
    ColliderOf(visitor).SetTrigger(true);
    visitor.SetKinematic(true);
    visitor.Object().SetParent(SceneObject::Create("seat"));
    visitor.Object().SetLayer(kIgnoreRaycastLayer);
    // Queries see the swapped layer at once, while contacts go by the layer at the next step, when
    // it is the default again.
    EXPECT_THAT(Physics::InSphere({}, 1), IsEmpty());
    visitor.Object().SetLayer(kDefaultLayer);
    EXPECT_THAT(HeardIn(2), IsEmpty());
    visitor.GetTransform().SetPosition({9, 0, 0});
    EXPECT_THAT(HeardIn(1), ElementsAre("zone loses visitor"));
}

TEST_F(PhysicsContacts, WhatHasMovedFiresTriggersWithoutABodyAndAWarpExitsBeforeItEnters) {
    AddZone("school", {300, 0, 0});
    AddZone("home", {});
    AddScenery("floor", Tiles(4, 1), {});
    Transform& camera = AddScenery("camera", SphereShape{0.1f}, {}).GetTransform();
    // The camera is inside the home zone from the start, but neither has a body or has moved, so
    // nothing is told yet.
    EXPECT_THAT(HeardIn(2), IsEmpty());
    camera.Move({0, 0.01f, 0});
    EXPECT_THAT(HeardIn(1), ElementsAre("home meets camera"));
    camera.SetPosition({300, 0, 0});
    EXPECT_THAT(HeardIn(1), ElementsAre("home loses camera", "school meets camera"));

    Transform& sensor = AddZone("sensor", {0, 50, 0}, kBall).GetTransform();
    HeardIn(1);
    sensor.SetPosition({});
    EXPECT_THAT(HeardIn(1), ElementsAre("home meets sensor", "sensor meets home", "sensor meets floor"));
}

TEST_F(PhysicsContacts, AWanderingCrowdHearsOfExactlyWhatAnOverlapTestFinds) {
    struct Tally : Component {
        int inside = 0;
        void OnTriggerEnter(const Collider&) override { ++inside; }
        void OnTriggerExit(const Collider&) override { --inside; }
    };
    const ColliderShape shapes[] = {kBall, kFigure, BoxShape{{0.3f, 1, 5}}, Tiles(2, 1)};
    std::vector<Ref<Transform>> wanderers;
    for (int i = 0; i < 40; ++i) {
        PhysicsBody& body = AddBody("wanderer", shapes[i % 4], Random().InUnitSphere() * 6.0f);
        body.SetKinematic(true);
        wanderers.push_back(body.GetTransform());
    }
    const Vec3 size{2, 3, 8};
    Tally &ring = AddZone("ring", {}, SphereShape{3}).Object().Add<Tally>(),
          &room = AddZone("room", {}, BoxShape{size}).Object().Add<Tally>();
    // The overlap queries below leave triggers out by default, so the two zones must not count
    // each other either.
    ColliderOf(ring).Ignore(ColliderOf(room));
    wanderers.insert(wanderers.end(), {ring.GetTransform(), room.GetTransform()});

    for (int step = 0; step < 400; ++step) {
        for (const Ref<Transform>& wanderer : wanderers) {
            wanderer->Move(Random().InUnitSphere() * 0.2f);
            wanderer->Turn(Random().InUnitSphere() * 8.0f);
        }
        RunSteps();
        // The step has to run between the moves and this check, as it turns them into enters and
        // exits. Enters less exits must then equal a fresh count.
        ASSERT_EQ(ring.inside, Physics::InSphere(PositionOf(ring), 3).size()) << step;
        ASSERT_EQ(room.inside, Physics::InBox(PositionOf(room), size, room.GetTransform().Rotation()).size()) << step;
    }
    // Shows that borders were really crossed, since counts that stay at 0 would agree as well.
    EXPECT_GT(diary->size(), 100);
}

TEST_F(PhysicsContacts, ACrashTellsBothCarsTheSpeedBeforeTheImpactEvenAParkedOne) {
    // Body and Ear sit on the car and the collider on its child, so a note names the car as its
    // own side and a hull as the other.
    const auto addCar = [](const std::string& name, const Vec3& at) -> Ear& {
        SceneObject& car = SceneObject::Create(name, at);
        car.AddChild(name + " hull").Add<Collider>(BoxShape{{2, 1, 4}});
        car.Add<PhysicsBody>().SetUsesGravity(false);
        return car.Add<Ear>();
    };
    for (const float speed : {2.0f, 10.0f, 64.0f}) {
        Restart();
        // Hulls 4 m long with their centres 5.01 m apart leave a gap of 1.01 m. At 64 m/s a step
        // of 0.02 s covers 1.28 m, so the fastest racer closes it within a single step.
        Ear &parked = addCar("parked", {}), &racer = addCar("racer", {0, 0, -5.01f});
        parked.Object().Get<PhysicsBody>()->SetKinematic(true);
        racer.Object().Get<PhysicsBody>()->SetVelocity({0, 0, speed});
        ASSERT_THAT(HeardIn(40), ElementsAre("parked hits racer hull", "racer hits parked hull"));

        // The velocity is the other side's as seen from the own: the racer nears the parked car at
        // +speed, and from the racer the parked car nears at -speed. Normals point from the other
        // car to the own one.
        EXPECT_THAT(parked.lastHit.relativeVelocity, IsNear(kForward * speed));
        EXPECT_THAT(racer.lastHit.relativeVelocity, IsNear(-kForward * speed));
        EXPECT_THAT(racer.lastHit.points.at(0).normal, IsNear(-kForward));
        EXPECT_THAT(parked.lastHit.points.at(0).normal, IsNear(kForward));
        EXPECT_NEAR(racer.lastHit.points.at(0).position.z, -2, 0.05f);
        EXPECT_EQ(racer.lastHit.OtherObject().name, "parked");
        EXPECT_EQ(racer.lastHit.own->Object().name, "racer hull");
    }
}

TEST_F(PhysicsContacts, StandingOnAPlatformIsOneCollisionThroughSleepSittingAndReparenting) {
    Ear& platform = AddScenery("platform", Tiles(8, 1), {}).Object().Add<Ear>();
    PhysicsBody& rider = AddBody("rider", kFigure, {0, 1, -3});
    // Kept upright and without friction, the rider slides over several tiles, and passing from one
    // to the next must not count as a new hit.
    rider.SetFrozen(Freeze::Rotation);
    ColliderOf(rider).SetSurface(kFrictionless);
    rider.SetVelocity({0, 0, 2});
    EXPECT_THAT(HeardIn(100), ElementsAre("platform hits rider"));
    rider.SetVelocity({});
    rider.Object().SetParent(platform.Object());
    EXPECT_THAT(HeardIn(100), IsEmpty());
    for (const bool kinematic : {true, false}) {
        rider.SetKinematic(kinematic);
        EXPECT_THAT(HeardIn(5), IsEmpty());
    }
    // 210 steps have run by now. Apart from a few before the landing, each must have brought a
    // stay, also while the rider slept or was kinematic.
    EXPECT_GT(platform.stays, 190);

    rider.SetVelocity({0, 3, 0});
    EXPECT_THAT(HeardIn(50), ElementsAre("platform leaves rider", "platform hits rider"));
    // As a trigger the rider is no longer held up and falls through. The collision ends without a
    // "leaves", and the pair starts over as a trigger contact with its own enter and exit.
    ColliderOf(rider).SetTrigger(true);
    EXPECT_THAT(HeardIn(50), ElementsAre("platform meets rider", "platform loses rider"));
}

TEST_F(PhysicsContacts, AHandlerMayCloneCastAndThrow) {
    Ear& zone = AddZone("zone", {});
    PhysicsBody& visitor = AddVisitor("visitor", {});
    visitor.Object().Add<Ear>();
    zone.onEnter = [&] {
        // The clone is 20 m off, outside the zone, and a query must find it while the handler is
        // still running.
        Clone(visitor.Object(), {20, 0, 0}, {});
        EXPECT_EQ(Physics::InSphere({20, 0, 0}, 1).size(), 1);
        // Using an empty Ref throws. The fault is recorded under the handler's name, and the
        // visitor's Ear still gets its call.
        Ref<Collider>()->SetTrigger(true);
    };
    EXPECT_THAT(HeardIn(2), ElementsAre("zone meets visitor", "visitor meets zone"));
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("OnTriggerEnter")));
}

}  // namespace
}  // namespace kiramo
