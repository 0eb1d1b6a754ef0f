#pragma once

#include <SDL.h>

namespace kiramo::WindowEvents {

/// Hands an event of the window's to RawInput, if it is one that the game cares for.
void Forward(const SDL_Event& event, SDL_Window& window);
/// Lets the desktop's input method have the keys while a text field is edited, and at no other time.
void FollowTextField();

}  // namespace kiramo::WindowEvents
