#pragma once

#include <cstdint>

namespace kiramo {

/// Rises whenever some object comes to handle a callback that it did not, or stops handling one, so that whatever a
/// subsystem has learnt of who handles what stays true for as long as this stays the same. It only ever rises, from
/// one run of the game into the next as well.
std::uint64_t HandlersVersion();

}  // namespace kiramo
