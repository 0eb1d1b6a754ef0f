#pragma once

namespace kiramo {

/// What the town's personal vehicles sound like: the jet pack's flames lighting and dying.
void RegisterVehicleSounds();

}  // namespace kiramo
