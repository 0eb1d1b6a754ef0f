#pragma once

namespace kiramo {

/// Opens a window, lets `registerContent` set the game up, and plays from scene 0 until the window is closed.
/// Returns the program's exit code; a game that cannot start says why on standard error.
int PlayOnDesktop(const char* title, void (*registerContent)());

}  // namespace kiramo
