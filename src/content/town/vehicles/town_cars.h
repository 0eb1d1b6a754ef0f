#pragma once

#include <vector>

#include "platform/math/math.h"
#include "vehicles/cars/vehicle_tire_effects.h"

namespace kiramo {
class SceneObject;
class SystemManager;
}  // namespace kiramo

namespace kiramo::Vehicles {
struct CarDesign;
}

namespace kiramo::TownParts {

/// The room that a parked car takes up where it stands at the start, its footprint up to its roof.
struct CarFootprint {
    Vec3 center;
    Vec3 size;
    Quat rotation;
};
/// Of each of the town's parked cars: the walk mesh leaves them out, so that people walk round the cars rather than
/// through them.
std::vector<CarFootprint> ParkedCarFootprints();
/// The town's cars, parked on their spots and ready to be driven, with the car manager that parks them again, the
/// headlight spot that the driven car carries, and the repair bay at the repair shop.
void BuildTownCars(SystemManager& hub);
/// What makes a car built from `d` one of the town's: its health with the smoke and fire of its damage, the hits it
/// deals, the driver's seats for each size of body, and the sight of its body. Its seat type tells the driver's pose.
void FurnishCar(SceneObject& car, const Vehicles::CarDesign& d, VehicleTireEffects::SeatType seat);

}  // namespace kiramo::TownParts
