#pragma once

namespace kiramo {

/// What people sound like when they are healed.
void RegisterCharacterSounds();

}  // namespace kiramo
