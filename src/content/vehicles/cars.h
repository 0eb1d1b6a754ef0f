#pragma once

#include <string>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/math.h"

namespace kiramo {

class SceneObject;

/// The town's cars, built from one design each: a body lofted through stations from tail to nose, a glass cabin on
/// it, four wheels, lamps and the parts that drive it.
namespace Vehicles {

/// A slice across the body at one distance along it. The body is lofted through these, from tail to nose.
struct Station {
    float z = 0;       ///< Metres forward of the middle of the wheelbase.
    float bottom = 0;  ///< The underside of the body here, above the ground; higher over a wheel.
    float top = 0;     ///< The body's top: the belt line under the windows, the bonnet, the boot lid.
    float halfWidth = 0;
};

/// A slice across the cabin: the glass and roof that stand on the belt line.
struct CabinStation {
    float z = 0;
    float roof = 0;  ///< Height of the roof or of the glass here; the belt line where the glass meets the body.
};

/// How one kind of car looks and drives. The car's origin is at the bottom of its tyres, under the middle of its
/// wheelbase, and its nose points along +z. The driver sits on the right.
struct CarDesign {
    std::string name;  ///< Of the car's object: the game tells cars apart by parts of it.
    Color paint;
    Color trim = Color::Hex(0xEEF1F4);  ///< Bumpers, mirrors' caps, the handles.

    // The shape.
    std::vector<Station> body;        ///< Tail first.
    std::vector<CabinStation> cabin;  ///< Tail first.
    float beltHeight = 0.96f;
    float cabinHalfWidth = 0.74f;  ///< Where the glass meets the belt line.
    float roofHalfWidth = 0.6f;
    std::vector<float> pillars;    ///< The z of each pillar between windows, besides those at the cabin's ends.
    std::vector<float> doorEdges;  ///< The z of each seam between doors and wings.
    float headLampHeight = 0.72f;
    float tailLampHeight = 0.82f;

    // The running gear.
    float wheelBase = 2.36f;
    float track = 1.42f;  ///< Between the middles of the tyres of one axle.
    float wheelRadius = 0.3f;
    float wheelWidth = 0.2f;
    float suspensionTravel = 0.2f;
    float spring = 35000;  ///< Newtons a metre, for each wheel.
    float damper = 3000;
    float grip = 2;
    float rollInfluence = 0.15f;
    bool rearWheelDrive = false;

    // The seats: the driver's on the right, the passenger's mirrored on the left.
    Vec3 driverSeat{0.36f, 0.62f, -0.2f};  ///< The top of the cushion's middle.

    // How it drives.
    float mass = 1000;
    float topSpeed = 40;  ///< Metres a second.
    float enginePower = 70000;
    float maxDriveForce = 8000;
    float brakeForce = 16000;
    float airDrag = 0.4f;
    float downforce = 0.4f;
    float centerOfMassHeight = 0.32f;
};

/// A small white hatchback with four doors, as the town's families and the police's compact patrol car drive.
CarDesign CompactCar(const Color& paint = Color::Hex(0xF7F7F4), std::string name = "CompactCar (White)");
/// The compact's body on the running gear of a sports car, low and fast: well past 230 km/h on a long straight.
CarDesign SportsCar(const Color& paint = Color::Hex(0xE8566C), std::string name = "Car_SportsCar1");

/// A four-door saloon with a boot: the school's and the gang's cars, and the police's patrol sedan.
CarDesign Sedan(const Color& paint, std::string name);
/// A small pick-up: a tall cab over the front wheels and a flat bed behind it.
CarDesign KeiTruck(const Color& paint, std::string name);
/// A tall, boxy people carrier; the ambulance and the fire engine are built on it.
CarDesign MiniVan(const Color& paint, std::string name);

/// Fills `car` with a drivable car: its body, wheels and lamps, a PhysicsBody, and the CarController with its
/// CarInput (off until someone drives it), CarEngineAudio, CarTyreEffects, CarMeshDamage. The car and its colliders
/// are tagged "Car"; the body's colliders lie two levels below `car`, under "Body", beside a trigger by the driver's
/// door. Seats for the game: "SitPosR" (the driver's) and "SitPosL" (the passenger's), on which a seated body's
/// origin stands.
void BuildCar(SceneObject& car, const CarDesign& design);
/// A car of its own at the scene's root.
SceneObject& MakeCar(const CarDesign& design, const Vec3& position = {}, float yaw = 0);

}  // namespace Vehicles
}  // namespace kiramo
