#pragma once

#include <string_view>

#include "platform/math/math.h"

/// The way in for everything the player does. The window calls these, and so do tests. Events queue up and are handled,
/// in order, in the next frame. Positions are screen pixels, y up.
namespace kiramo::RawInput {

/// A finger, or the mouse with its main button down. Any `id` will do that no other pointer has at the time.
void PointerDown(int id, Vec2 pixel);
void PointerMove(int id, Vec2 pixel);
void PointerUp(int id);
/// The mouse has moved with no button down.
void Hover(Vec2 pixel);
/// Notches away from the player are positive.
void Wheel(Vec2 pixel, float notches);

/// Keys are known by their place on a US keyboard: "W", "1", "Space", "Escape", "Return", "Left Shift", "Up".
/// A key that is down already repeats, which only a text field heeds.
void KeyDown(std::string_view key);
void KeyUp(std::string_view key);
bool IsKeyName(std::string_view name);
/// What the keys spell, for the text field that has the keyboard.
void Text(std::string_view utf8);

/// How far the device leans to the right, -1..1.
void Tilt(float sideways);
/// Lets go of every pointer and key, without clicking what they were on.
void ReleaseAll();

}  // namespace kiramo::RawInput
