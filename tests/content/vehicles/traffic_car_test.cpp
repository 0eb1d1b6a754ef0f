#include <cmath>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "content/town/streets/streets.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/transform.h"
#include "platform/vehicle/car_controller.h"
#include "support/fixtures.h"
#include "vehicles/traffic/ai_car.h"
#include "vehicles/traffic/obstacle_sensor.h"
#include "vehicles/traffic/traffic_light.h"
#include "vehicles/traffic/waypoint.h"

// A town car on a lane of its own: up a straight, round a left-hand corner, up to a light and past a person.
namespace kiramo {
namespace {

constexpr float kCornerRadius = 9;
/// Past the corner the lane runs west along this line.
constexpr float kWestLaneZ = 40 + kCornerRadius;
constexpr float kStopLineX = -30, kPersonX = -55;

class TrafficCarYard : public EngineTest {
protected:
    TrafficCarYard() {
        SceneObject::Create("Ground", {-20, -0.5f, 30}).Add<Collider>(BoxShape{{160, 1, 120}});
        std::vector<Vec3> way;
        for (float z = 0; z < 40; z += 5) way.push_back({0, 0, z});
        for (int step = 0; step <= 6; ++step) {
            const float turned = Radians(90.0f * step / 6);
            way.push_back(
                {-kCornerRadius + kCornerRadius * std::cos(turned), 0, 40 + kCornerRadius * std::sin(turned)});
        }
        for (float x = -kCornerRadius - 5; x > -100; x -= 5) way.push_back({x, 0, kWestLaneZ});
        TRFX_Waypoint* previous = nullptr;
        for (const Vec3& at : way) {
            TRFX_Waypoint& waypoint =
                SceneObject::Create(fmt::format("waypoint {}", waypoints.size()), at).Add<TRFX_Waypoint>();
            if (previous) previous->NextWaypoints.emplace_back(waypoint);
            previous = &waypoint;
            waypoints.push_back(&waypoint);
        }

        // A light without a group: it stops the lane until told otherwise.
        SceneObject& stop = SceneObject::Create("stop line", {kStopLineX - 0.8f, 0, kWestLaneZ});
        stop.Add<Collider>(BoxShape{{1.6f, 2, 3.5f}}, Vec3{0, 1, 0}).SetTrigger(true);
        light = &stop.Add<TRFX_TrafficLight>();

        car = &Streets::MakeTrafficCar(*waypoints.front(), 0);
        controller = car->Get<CarController>().Get();
        RunFrames(1);
    }

    Vec3 Position() const { return car->transform.Position(); }
    float Heading() const { return YawOf(car->transform.Forward()); }
    /// Runs until `done`, for at most `seconds`; true when it was done.
    template <class Done>
    bool RunUntil(float seconds, Done&& done) {
        for (float t = 0; t < seconds; t += 0.1f) {
            if (done()) return true;
            RunSeconds(0.1f);
        }
        return done();
    }

    std::vector<TRFX_Waypoint*> waypoints;
    TRFX_TrafficLight* light = nullptr;
    SceneObject* car = nullptr;
    CarController* controller = nullptr;
};

TEST_F(TrafficCarYard, ItKeepsToItsLaneRoundTheCornerStopsAtTheRedLightAndForAPersonAndDrivesOnWhenClear) {
    // Up the straight and round the corner, never far off the lane.
    float worst = 0;
    const bool turned = RunUntil(40, [&] {
        const Vec3 at = Position();
        const float off = at.z < 40 ? std::abs(at.x)
                          : at.x > -kCornerRadius
                              ? std::abs(glm::distance(Vec2{at.x, at.z}, Vec2{-kCornerRadius, 40}) - kCornerRadius)
                              : std::abs(at.z - kWestLaneZ);
        worst = std::max(worst, off);
        return at.x < -kCornerRadius - 6;
    });
    ASSERT_TRUE(turned) << "the car stands at " << fmt::format("{}", Position().x) << ", " << Position().z;
    EXPECT_LT(worst, 1.5f) << "metres off the lane at worst";
    EXPECT_NEAR(Heading(), -90, 8);

    // Red: it stops short of the line.
    RunSeconds(15);
    EXPECT_LT(std::abs(controller->Speed()), 0.3f);
    EXPECT_GT(Position().x, kStopLineX + 1.8f) << "its nose is past the stop line";
    EXPECT_LT(Position().x, kStopLineX + 8);

    // Green: it goes on, within the sensor's refresh.
    light->stop = false;
    EXPECT_TRUE(RunUntil(8, [&] { return Position().x < kStopLineX - 3; }));

    // A person on the lane: it stops before them, and goes on once they have gone.
    SceneObject& person = SceneObject::Create("pupil", {kPersonX, 0.9f, kWestLaneZ});
    person.Add<Collider>(CapsuleShape{0.3f, 1.6f});
    person.Add<PhysicsBody>().SetKinematic(true);
    RunSeconds(12);
    EXPECT_LT(std::abs(controller->Speed()), 0.3f);
    EXPECT_GT(Position().x, kPersonX + 2.2f) << "it has run into the person";
    person.SetActive(false);
    EXPECT_TRUE(RunUntil(8, [&] { return Position().x < kPersonX - 3; }));
}

}  // namespace
}  // namespace kiramo
