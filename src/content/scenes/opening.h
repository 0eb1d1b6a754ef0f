#pragma once

namespace kiramo {

/// The game's name under an open sky, with a line saying that there is no town yet.
void BuildOpening();

}  // namespace kiramo
