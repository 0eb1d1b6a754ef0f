/*
 * Drives the yard's cars by their touch controls and checks how they pull away, steer, brake,
 * crash and push. CarYard starts the yard, stands the student by a car and taps Drive; a test then
 * holds pedals or wheel while time runs on, often in steps of a tenth of a second that note
 * extremes such as the highest speed. The cars start out heading east, which is 90 degrees, so
 * world x measures the way along the runway. Speeds are in metres per second, negative in reverse.
 */
#include <algorithm>
#include <cmath>

#include "content/vehicles/cars.h"
#include "platform/character/character_mover.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/render/model.h"
#include "platform/scene/find.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/car_mesh_damage.h"
#include "platform/vehicle/car_tyre_effects.h"
#include "play/playthrough.h"
#include "support/fixtures.h"
#include "yard/yard.h"

namespace kiramo {
namespace {

using namespace YardPlaces;

/// The yard, with the student got into one of its cars by the Drive button, and driving it by the touch controls.
struct CarYard {
    Playthrough play{{.registerContent = RegisterYard}};
    // Belongs to the scene that `play` runs, so it can be looked up only once `play` has been
    // built.
    CarController* car = nullptr;

    // `name` and `spot` must belong to the same car. Two metres from its middle is well within the
    // four that getting in allows.
    explicit CarYard(std::string_view name, const Vec3& spot) {
        car = FindByName(name)->Get<CarController>().Get();
        // By the driver's door, on the car's right.
        play.Place(spot + Vec3{0, 0, -2}, 90);
        play.Tap("Drive");
    }

    Transform& Body() const { return car->GetTransform(); }
    float Heading() const { return YawOf(Body().Forward()); }
    bool Lit(std::string_view lamp) const { return car->Object().FindDescendant(lamp)->IsActiveSelf(); }

    /// Turns the wheel all the way to one side, and holds it there.
    void HoldWheel(float side) {
        play.Press("Wheel");
        // The wheel is not let go here; a test that wants it back in the middle must release it.
        play.Drag("Wheel", {side * 160, 0});
    }

    /// Runs on until `done` or for `seconds`, with `each` called every tenth of a second.
    template <class Done, class Each>
    void RunUntil(float seconds, Done&& done, Each&& each) {
        // `done` is asked before each step, so a condition already met takes no time. Running out
        // of time is not reported, so the caller has to check the outcome itself.
        for (float t = 0; t < seconds && !done(); t += 0.1f) {
            play.Wait(0.1f);
            each();
        }
    }
};

TEST(CarYard, TheCompactCarPullsAwaySteersBrakesAndBacksUpByItsPedalsAndWheel) {
    CarYard yard("CompactCar (White)", kCompactCar);
    yard.play.Press("GasPedal");
    yard.play.Wait(3);
    EXPECT_GT(yard.car->Speed(), 8);
    EXPECT_NEAR(yard.Heading(), 90, 2) << "it drives straight with the wheel let go";
    EXPECT_TRUE(yard.Lit("TailLamp"));
    EXPECT_FALSE(yard.Lit("BrakeLamp"));

    yard.HoldWheel(1);
    yard.play.Wait(1);
    yard.play.Release("Wheel");
    EXPECT_GT(TurnBetween(90, yard.Heading()), 30) << "the wheel to the right turns it from east toward south";

    yard.play.Release("GasPedal");
    yard.play.Press("BrakePedal");
    yard.play.Wait(0.2f);
    EXPECT_TRUE(yard.Lit("BrakeLamp"));
    EXPECT_FALSE(yard.Lit("TailLamp"));
    // The stop is watched for rather than waited out, because the pedal stays down and would go on
    // to drive the car backward.
    yard.RunUntil(
        4, [&] { return yard.car->Speed() < 0.3f; }, [] {});
    EXPECT_LT(yard.car->Speed(), 0.3f) << "it stops within four seconds";
    yard.play.Wait(3);
    EXPECT_LT(yard.car->Speed(), -1.5f) << "held on, the brake pedal backs it up";
    EXPECT_TRUE(yard.Lit("BrakeLamp")) << "backing up shows the brake lamps";
    yard.play.Release("BrakePedal");
}

TEST(CarYard, AFullLockTurnAtSpeedLeansTheCarButNeverRollsIt) {
    CarYard yard("CompactCar (White)", kCompactCar);
    yard.play.Press("GasPedal");
    yard.play.Wait(4);
    const float speed = yard.car->Speed();
    EXPECT_GT(speed, 12);
    const float startHeading = yard.Heading();
    yard.HoldWheel(1);
    // The y of the body's up vector is the cosine of its tilt: 1 when level, about 0.978 at 12
    // degrees. The smallest value seen is therefore the worst lean.
    float leastUp = 1;
    float turned = 0, last = startHeading;
    yard.RunUntil(
        5, [] { return false; },
        [&] {
            leastUp = std::min(leastUp, yard.Body().Up().y);
            // Summed in small steps, because two headings alone cannot tell 200 degrees to the
            // right from 160 to the left.
            turned += TurnBetween(last, yard.Heading());
            last = yard.Heading();
        });
    EXPECT_GT(leastUp, std::cos(Radians(12))) << "tilted at most 12 degrees";
    EXPECT_GT(turned, 180) << "it went round at least half a circle";
    for (const CarController::Wheel& wheel : yard.car->wheels) EXPECT_TRUE(wheel.wheel->IsGrounded());
}

TEST(CarYard, AtTopSpeedTheCompactCarStopsAtTheWallDentedAndRepairComesOutAgain) {
    CarYard yard("CompactCar (White)", kCompactCar);
    // Far enough from the wall to reach its top speed first.
    yard.Body().SetPosition({kRunwayWall - 500, 0, kCompactCar.z});
    yard.play.Press("GasPedal");
    float fastest = 0, farthest = 0;
    // Both halves are needed: the car may be slow at the outset too, so low speed counts as the
    // stop only within ten metres of the wall.
    yard.RunUntil(
        25, [&] { return farthest > kRunwayWall - 10 && yard.car->Speed() < 1; },
        [&] {
            fastest = std::max(fastest, yard.car->Speed());
            farthest = std::max(farthest, yard.Body().Position().x);
        });
    yard.play.Release("GasPedal");
    EXPECT_GT(fastest, yard.car->topSpeed - 1) << "it was at its top speed when it met the wall";
    EXPECT_LT(fastest, yard.car->topSpeed + 1);
    // The last body section's z is how far the nose lies ahead of the car's origin. As the car
    // heads east, it can be added straight to the origin's x.
    const float nose = Vehicles::CompactCar().body.back().z;
    EXPECT_LT(farthest + nose, kRunwayWall + 0.1f) << "its nose never went into the wall";
    EXPECT_GT(farthest + nose, kRunwayWall - 1) << "it stopped against the wall";

    CarMeshDamage& damage = *yard.car->Object().Get<CarMeshDamage>();
    ASSERT_TRUE(damage.IsDented());
    const Model& body = *damage.models.front();
    // Held on to across Repair, which must give the model another mesh: were the vertices changed
    // in place, both pointers would show the same shape and every distance would be 0.
    const MeshPtr dented = body.GetMesh();
    damage.Repair();
    const MeshPtr repaired = body.GetMesh();
    // Vertices are paired by index below, so unequal counts must end the test here.
    ASSERT_EQ(dented->vertices.size(), repaired->vertices.size());
    float deepestFront = 0, deepestBack = 0;
    for (std::size_t i = 0; i < dented->vertices.size(); ++i) {
        const Vec3& built = repaired->vertices[i].position;
        // Sorted by the built shape, not the dented one: over a metre ahead of the origin is
        // front, the rest is back. A vertex built at z 1.5 and moved 0.08 raises only
        // deepestFront.
        float& deepest = built.z > 1 ? deepestFront : deepestBack;
        deepest = std::max(deepest, glm::distance(dented->vertices[i].position, built));
    }
    EXPECT_GT(deepestFront, 0.05f) << "the nose is pushed in";
    // Exactly 0, with no tolerance: a vertex the crash did not reach must not have moved at all.
    EXPECT_EQ(deepestBack, 0) << "the back is as it was built";
    EXPECT_FALSE(damage.IsDented());
}

TEST(CarYard, TheSportsCarAtFullSpeedDoesNotPassThroughTheWallEither) {
    CarYard yard("Car_SportsCar1", kSportsCar);
    yard.Body().SetPosition({kRunwayWall - 900, 0, kSportsCar.z});
    yard.play.Press("GasPedal");
    float fastest = 0, farthest = 0;
    yard.RunUntil(
        40, [&] { return farthest > kRunwayWall - 10 && yard.car->Speed() < 1; },
        [&] {
            fastest = std::max(fastest, yard.car->Speed());
            farthest = std::max(farthest, yard.Body().Position().x);
        });
    yard.play.Release("GasPedal");
    // Times 3.6 gives kilometres per hour; 230 is about 63.9 metres per second, over six metres
    // between two looks. A car that broke through would carry `farthest` beyond the wall and fail
    // the next check.
    EXPECT_GT(fastest * 3.6f, 230);
    EXPECT_LT(farthest + Vehicles::SportsCar().body.back().z, kRunwayWall + 0.1f);
}

TEST(CarYard, TheSportsCarPassesTwoHundredAndThirtyOnTheRunway) {
    CarYard yard("Car_SportsCar1", kSportsCar);
    yard.play.Press("GasPedal");
    float fastest = 0;
    // Ends at 232, just over the 230 asked for, or 150 metres before the wall, so that no crash
    // upsets the check of how level it rides.
    yard.RunUntil(
        40, [&] { return fastest * 3.6f > 232 || yard.Body().Position().x > kRunwayWall - 150; },
        [&] { fastest = std::max(fastest, yard.car->Speed()); });
    EXPECT_GT(fastest * 3.6f, 230);
    EXPECT_GT(yard.Body().Up().y, 0.99f) << "flat on the road at that speed";
}

// CarYard is not used here because it gets in at once, and the sports car has to be moved first.
TEST(CarYard, TheOtherCarParkedHoldsItsBrakeWhenTheCompactPushesItAndTheBrakeThenBacksTheCompactAway) {
    Playthrough play{{.registerContent = RegisterYard}};
    CarController* compact = nullptr;
    CarController* sports = nullptr;
    // The cars are told apart by their lanes, the compact's having the smaller z, so this must
    // come before either is moved.
    for (const Ref<CarController>& car : FindAll<CarController>())
        (car->GetTransform().Position().z < (kCompactCar.z + kSportsCar.z) / 2 ? compact : sports) = car.Get();
    // The sports car parked across the compact's way, a few lengths ahead.
    const Vec3 parked = kCompactCar + Vec3{9, 0.1f, 0};
    // Nine metres ahead is also about 9.2 from where the student will stand, out of reach, so
    // Drive can only pick the compact.
    sports->GetTransform().SetPosition(parked);
    FindByName("Student")->Get<CharacterMover>()->SetPosition(kCompactCar + Vec3{0, 0, -2});
    play.Wait(0.5f);
    play.Tap("Drive");
    play.Press("GasPedal");
    play.Wait(4);
    // Its parking brake holds it back: pushed, it slides, slowly, rather than roll off ahead of the compact.
    EXPECT_LT(compact->Speed(), 4) << "the parked car rolls off as if it had no brake";
    play.Release("GasPedal");
    play.Press("BrakePedal");
    play.Wait(0.5f);
    // The size of the speed is checked, since a car that rolled backward would pass a plain upper
    // limit.
    EXPECT_LT(std::abs(sports->Speed()), 0.3f) << "let go of, the parked car rolls on";
    play.Wait(1.5f);
    EXPECT_LT(compact->Speed(), -1) << "the brake does not back the compact away";
    play.Release("BrakePedal");
}

}  // namespace
}  // namespace kiramo
