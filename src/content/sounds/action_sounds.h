#pragma once

namespace kiramo {

/// What the things one uses in the town sound like: the piano's tune.
void RegisterActionSounds();

}  // namespace kiramo
