#pragma once

namespace kiramo {
class SystemManager;
}

namespace kiramo::TownParts {

/// The town's cars, parked on their spots and ready to be driven, with the car manager that parks them again, the
/// headlight spot that the driven car carries, and the repair bay at the repair shop.
void BuildTownCars(SystemManager& hub);

}  // namespace kiramo::TownParts
