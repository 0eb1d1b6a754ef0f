/*
 * Builds each car design on flat ground, lets it settle, and checks its stance, collider layout,
 * seats, wheels, lamps and triangle count. One test walks both designs in turn and removes each
 * car before making the next, so a failure message carries the design's name where the position or
 * the count is at fault.
 */
#include "content/vehicles/cars.h"

#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/render/model.h"
#include "platform/scene/find.h"
#include "platform/vehicle/car_controller.h"
#include "support/fixtures.h"

namespace kiramo {
namespace {

class CarsTest : public EngineTest {
protected:
    // A box one unit high centred at -0.5 has its top at y = 0, the height the car's origin is
    // measured against.
    CarsTest() { SceneObject::Create("Ground", {0, -0.5f, 0}).Add<Collider>(BoxShape{{50, 1, 50}}); }
};

TEST_F(CarsTest, EachCarStandsOnItsTyresWithItsCollidersTwoLevelsDownAndItsDriverOnTheRight) {
    for (const Vehicles::CarDesign& design : {Vehicles::CompactCar(), Vehicles::SportsCar()}) {
        SceneObject& car = Vehicles::MakeCar(design);
        // The car needs time to come to rest on its wheels before its height means anything.
        RunSeconds(2);
        EXPECT_EQ(car.tag, "Car");
        EXPECT_NEAR(car.transform.Position().y, 0, 0.02f) << design.name << ": its origin is at the tyres' feet";
        int colliders = 0;
        for (const Ref<Collider>& collider : car.GetAllInChildren<Collider>()) {
            ++colliders;
            EXPECT_EQ(collider->Object().tag, "Car") << collider->Object().Path();
            // The collider's grandparent must be the car itself; comparing the addresses of the
            // transforms tests identity, not equal poses.
            EXPECT_EQ(&collider->Object().Parent()->Parent().Get()->transform, &car.transform)
                << collider->Object().Path();
        }
        EXPECT_EQ(colliders, 3) << "the lower body, the cabin and the door";
        EXPECT_GT(car.FindChild("SitPosR")->transform.LocalPosition().x, 0.2f);
        EXPECT_LT(car.FindChild("SitPosL")->transform.LocalPosition().x, -0.2f);
        const CarController& controller = *car.Get<CarController>();
        EXPECT_EQ(controller.passengerSeat.Get(), car.FindChild("SitPosL").Get());
        for (const CarController::Wheel& wheel : controller.wheels) {
            ASSERT_TRUE(wheel.wheel->model);
            // With the ground at 0, a wheel whose centre is one radius up just touches it.
            EXPECT_NEAR(wheel.wheel->model->Position().y, design.wheelRadius, 0.02f) << "no wheel floats or sinks";
        }
        for (const char* lamp : {"HeadLamp", "TailLamp", "BrakeLamp"}) EXPECT_TRUE(car.FindDescendant(lamp)) << lamp;

        int triangles = 0;
        // Inactive models count as well, so parts that start hidden cannot slip past the triangle
        // limits.
        for (const Ref<Model>& model : car.GetAllInChildren<Model>(Search::IncludeInactive))
            triangles += static_cast<int>(model->GetMesh()->indices.size() / 3);
        EXPECT_GT(triangles, 1500) << design.name;
        EXPECT_LT(triangles, 3200) << design.name;
        Destroy(car);
        // Gives the removal a frame to take effect before the next design is built on the same
        // ground.
        RunFrames(1);
    }
}

}  // namespace
}  // namespace kiramo
