#pragma once

namespace kiramo {

/// The town with a student in it to walk about by the on-screen controls, standing at the school gate. Scene 0 in
/// place of the game's.
void RegisterTownWalk();

}  // namespace kiramo
