#pragma once

namespace kiramo {

/// What people sound like when they are healed, fall in the water or scream with delight on a ride.
void RegisterCharacterSounds();

}  // namespace kiramo
