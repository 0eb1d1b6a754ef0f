#pragma once

#include "platform/render/overlay.h"

/// The share of input and the UI in a frame. Only the engine calls these.
namespace kiramo::UiLoop {

/// Throws MissingRequirement now, rather than at the first text, if the font is not installed.
void RequireFonts();
/// Works the controls with the queued events, and settles what Input reports for this frame.
void HandleInput();
/// What is on the canvases now. Changes nothing in the game.
Overlay Draw();

}  // namespace kiramo::UiLoop
