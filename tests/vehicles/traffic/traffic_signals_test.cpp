#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/game_layers.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "support/fixtures.h"
#include "vehicles/traffic/ai_car.h"
#include "vehicles/traffic/obstacle_sensor.h"
#include "vehicles/traffic/traffic_light.h"
#include "vehicles/traffic/waypoint.h"

// The junctions' lights, the stop lines they switch, and the sensor at the front of a traffic car that obeys them.
namespace kiramo {
namespace {

struct LightFixture {
    TRFX_TrafficLight* light = nullptr;
    SceneObject* green = nullptr;
    SceneObject* orange = nullptr;
    SceneObject* red = nullptr;
    SceneObject* walkGreen = nullptr;
    SceneObject* walkRed = nullptr;
    Collider* stopLine = nullptr;

    std::string Shows() const {
        std::string shown;
        for (const auto& [lamp, name] : {std::pair{green, "green"}, {orange, "orange"}, {red, "red"}})
            if (lamp->IsActiveSelf()) shown += shown.empty() ? name : std::string("+") + name;
        return shown;
    }
    bool StopLineOn() const { return stopLine->IsEnabled(); }
};

class TrafficSignals : public EngineTest {
protected:
    /// A light with a stop line across a lane at `at`, under `group`.
    static LightFixture AddLight(SceneObject& group, const std::string& name, const Vec3& at) {
        SceneObject& object = group.AddChild(name, at - group.transform.Position());
        LightFixture fixture;
        fixture.stopLine = &object.Add<Collider>(BoxShape{{3, 2, 1}}, Vec3{0, 1, 0});
        fixture.stopLine->SetTrigger(true);
        const auto lamp = [&](const char* lampName) {
            SceneObject& made = object.AddChild(lampName);
            made.SetActive(false);
            return &made;
        };
        fixture.green = lamp("green");
        fixture.orange = lamp("orange");
        fixture.red = lamp("red");
        fixture.walkGreen = lamp("walk green");
        fixture.walkRed = lamp("walk red");
        TRFX_TrafficLight& light = object.Add<TRFX_TrafficLight>();
        light.greenLights = {*fixture.green};
        light.orangeLights = {*fixture.orange};
        light.redLights = {*fixture.red};
        light.greenLightsWalk = {*fixture.walkGreen};
        light.redLightsWalk = {*fixture.walkRed};
        fixture.light = &light;
        return fixture;
    }

    /// A junction whose first set stops the lane along x = 0 and whose second stops the road across, at z = 0.
    void BuildJunction() {
        SceneObject& junction = SceneObject::Create("junction");
        northSouth = AddLight(junction, "north-south", {0, 0, -10});
        eastWest = AddLight(junction, "east-west", {-10, 0, 0});
        group = &junction.Add<TRFX_TrafficLightGroup>();
        group->trafficLightsGroup1 = {*northSouth.light};
        group->trafficLightsGroup2 = {*eastWest.light};
    }

    /// A car body with its sensor trigger ahead of it, on the layer that other sensors pass over.
    TRFX_AICarObstacleSensor& AddCar(const Vec3& at) {
        SceneObject& car = SceneObject::Create("car", at);
        car.Add<Collider>(BoxShape{{1.7f, 1.4f, 4}}, Vec3{0, 0.7f, 0});
        PhysicsBody& body = car.Add<PhysicsBody>();
        body.SetKinematic(true);
        SceneObject& front = car.AddChild("sensor", {0, 0.7f, 3});
        front.SetLayer(GameLayers::kAICollisionIgnored);
        front.Add<Collider>(BoxShape{{1.6f, 1, 2}}).SetTrigger(true);
        carBody = &body;
        return front.Add<TRFX_AICarObstacleSensor>();
    }
    void DriveTo(const Vec3& at) {
        carBody->MoveTo(at, {});
        RunFrames(2);
    }

    LightFixture northSouth, eastWest;
    TRFX_TrafficLightGroup* group = nullptr;
    PhysicsBody* carBody = nullptr;
};

TEST_F(TrafficSignals, ALightToldToStopShowsOrangeForTwoSecondsThenRedAndAtGreenLetsPeopleWait) {
    SceneObject& holder = SceneObject::Create("holder");
    const LightFixture one = AddLight(holder, "light", {});
    RunFrames(1);
    EXPECT_EQ(one.Shows(), "orange");
    EXPECT_TRUE(one.StopLineOn());
    RunSeconds(2.1f);
    EXPECT_EQ(one.Shows(), "red");
    EXPECT_TRUE(one.walkGreen->IsActiveSelf());
    EXPECT_FALSE(one.walkRed->IsActiveSelf());
    one.light->stop = false;
    RunFrames(1);
    EXPECT_EQ(one.Shows(), "green");
    EXPECT_FALSE(one.StopLineOn());
    EXPECT_FALSE(one.walkGreen->IsActiveSelf());
    EXPECT_TRUE(one.walkRed->IsActiveSelf());
    EXPECT_EQ(one.light->timeElapsed, 0);
}

TEST_F(TrafficSignals, TheTwoSetsTakeTurnsOfTenSecondsWithTwoSecondsOfBothStoppingAtEachSwitch) {
    BuildJunction();
    struct Moment {
        float at;  ///< Seconds since the start.
        const char* first;
        const char* second;
    };
    const Moment timeline[] = {
        {1.0f, "orange", "orange"},  // Every light starts stopped; the first set is released after two seconds.
        {3.0f, "green", "red"},     {9.5f, "green", "red"},
        {11.0f, "orange", "red"},  // The switch at ten seconds stops the first set at once...
        {12.5f, "red", "green"},   // ...and releases the second at twelve.
        {21.0f, "red", "orange"},   {22.5f, "green", "red"},
    };
    float now = 0;
    for (const Moment& moment : timeline) {
        RunSeconds(moment.at - now);
        now = moment.at;
        EXPECT_EQ(northSouth.Shows(), moment.first) << "at " << moment.at << " s";
        EXPECT_EQ(eastWest.Shows(), moment.second) << "at " << moment.at << " s";
    }
}

TEST_F(TrafficSignals, ACarObeysTheLightItMetFirstPassesTheStopLinesAcrossAndForgetsThemOnceClear) {
    BuildJunction();
    // Both sets held at red, so that both stop lines stay on.
    group->SetEnabled(false);
    TRFX_AICarObstacleSensor& sensor = AddCar({0, 0, -30});
    RunFrames(2);
    EXPECT_FALSE(sensor.obstacleDetected);

    DriveTo({0, 0, -13});
    EXPECT_TRUE(sensor.obstacleDetected);
    EXPECT_EQ(sensor.lastTrafficLightGroup, 1);
    // Waiting there keeps that set in mind, well beyond the memory's four seconds.
    RunSeconds(5);
    EXPECT_TRUE(sensor.obstacleDetected);
    EXPECT_EQ(sensor.lastTrafficLightGroup, 1);

    // On the junction, the stop line of the road across does not stop this car.
    DriveTo({-10, 0, -3});
    RunFrames(3);
    EXPECT_FALSE(sensor.obstacleDetected);
    EXPECT_EQ(sensor.lastTrafficLightGroup, 1);

    // Clear of stop lines for four seconds, it forgets that set and obeys the next light that it meets.
    DriveTo({30, 0, 30});
    RunSeconds(4.1f);
    EXPECT_EQ(sensor.lastTrafficLightGroup, 0);
    DriveTo({-10, 0, -3});
    EXPECT_TRUE(sensor.obstacleDetected);
    EXPECT_EQ(sensor.lastTrafficLightGroup, 2);
}

TEST_F(TrafficSignals, AnythingElseInTheWayStopsTheCarButTriggersOnTheRoadsLayerDoNot) {
    TRFX_AICarObstacleSensor& sensor = AddCar({0, 0, 0});
    SceneObject& waypoint = SceneObject::Create("waypoint", {0, 0.5f, 3});
    waypoint.SetLayer(GameLayers::kAICollisionIgnored);
    waypoint.Add<Collider>(SphereShape{1}).SetTrigger(true);
    RunFrames(3);
    EXPECT_FALSE(sensor.obstacleDetected);

    SceneObject& pupil = SceneObject::Create("pupil", {0, 0.9f, 3.5f});
    pupil.Add<Collider>(CapsuleShape{0.3f, 1.6f});
    pupil.Add<PhysicsBody>().SetUsesGravity(false);
    RunFrames(2);
    EXPECT_TRUE(sensor.obstacleDetected);
    // Leaving clears the flag; so does the refresh, for what is switched off without leaving.
    pupil.transform.SetPosition({20, 0.9f, 20});
    RunFrames(2);
    EXPECT_FALSE(sensor.obstacleDetected);
    pupil.transform.SetPosition({0, 0.9f, 3.5f});
    RunFrames(2);
    ASSERT_TRUE(sensor.obstacleDetected);
    pupil.SetActive(false);
    RunSeconds(2.1f);
    EXPECT_FALSE(sensor.obstacleDetected);
}

TEST_F(TrafficSignals, TwoCarsWaitingOnOneAnotherLetTheFirstByNameDriveOnButACarAheadStopsItAll) {
    const auto townCar = [&](const std::string& name, const Vec3& at, float yaw) -> TRFX_AICarObstacleSensor& {
        SceneObject& car = SceneObject::Create(name, at, FromEuler(0, yaw, 0));
        car.Add<Collider>(BoxShape{{1.7f, 1.4f, 4}}, Vec3{0, 0.7f, 0});
        car.Add<PhysicsBody>().SetKinematic(true);
        SceneObject& front = car.AddChild("sensor", {0, 0.7f, 3});
        front.SetLayer(GameLayers::kAICollisionIgnored);
        front.Add<Collider>(BoxShape{{1.6f, 1, 2}}).SetTrigger(true);
        TRFX_AICarObstacleSensor& sensor = front.Add<TRFX_AICarObstacleSensor>();
        // Without a car controller, only its sensor is under test.
        car.Add<TRFX_AICar>().obstacleSensor = sensor;
        return sensor;
    };
    // Nose to nose, each in the other's sensor: "a" comes first by name.
    TRFX_AICarObstacleSensor& a = townCar("TownCar a", {0, 0, 5.5f}, 180);
    TRFX_AICarObstacleSensor& b = townCar("TownCar b", {0, 0, 0}, 0);
    RunFrames(4);
    EXPECT_FALSE(a.obstacleDetected) << "the first of the two drives on";
    EXPECT_TRUE(b.obstacleDetected) << "the other waits for it";
    EXPECT_EQ(b.blockingCar.Get(), a.Object().Parent()->Get<TRFX_AICar>().Get());

    // Behind "b", which waits on nobody, "a" waits in the queue all the same.
    SceneObject& first = *a.Object().Parent();
    first.Get<PhysicsBody>()->MoveTo({0, 0, -5.5f}, FromEuler(0, 0, 0));
    RunSeconds(2.1f);
    EXPECT_TRUE(a.obstacleDetected);
    EXPECT_FALSE(b.obstacleDetected);
}

TEST_F(TrafficSignals, ATrackerRunsAheadFromWaypointToWaypointNotesBendsAndStaysPutAtADeadEnd) {
    const auto add = [](const std::string& name, const Vec3& at) {
        return &SceneObject::Create(name, at).Add<TRFX_Waypoint>();
    };
    TRFX_Waypoint* start = add("start", {0, 0, 10});
    TRFX_Waypoint* straight = add("straight", {0, 0, 20});
    TRFX_Waypoint* corner = add("corner", {0, 0, 30});
    TRFX_Waypoint* turned = add("turned", {10, 0, 30});
    start->NextWaypoints = {*straight};
    straight->NextWaypoints = {*corner};
    corner->NextWaypoints = {*turned};  // `turned` leads nowhere.

    SceneObject& car = SceneObject::Create("car");
    TRFX_WaypointTracker& tracker = car.AddChild("tracker").Add<TRFX_WaypointTracker>();
    tracker.waypointTarget = *start;
    RunFrames(1);
    EXPECT_THAT(tracker.GetTransform().Position(), IsNear(Vec3{0, 0, 10}));

    const auto reach = [&](const TRFX_Waypoint& waypoint) {
        car.transform.SetPosition(waypoint.GetTransform().Position() + Vec3{0, 0, -1.5f});
        RunFrames(1);
    };
    reach(*start);
    EXPECT_EQ(&*tracker.waypointTarget, straight);
    EXPECT_FALSE(tracker.slowWaypoint) << "straight on to the corner";
    reach(*straight);
    EXPECT_EQ(&*tracker.waypointTarget, corner);
    EXPECT_TRUE(tracker.slowWaypoint) << "the corner turns off by 45 degrees, seen from here";
    reach(*corner);
    EXPECT_EQ(&*tracker.waypointTarget, turned);
    EXPECT_FALSE(tracker.nextWaypointTarget);
    reach(*turned);
    EXPECT_EQ(&*tracker.waypointTarget, turned);
    EXPECT_THAT(tracker.GetTransform().Position(), IsNear(Vec3{10, 0, 30}));
}

}  // namespace
}  // namespace kiramo
