#pragma once

#include <string_view>

#include "platform/math/math.h"

/// What the player is doing in this frame, paused or not. It changes once a frame, before any OnFrame: ask for
/// "pressed" and "released" there, since a frame may have no physics step, or several.
namespace kiramo::Input {

/// Named buttons, which TouchButton feeds. A tap shorter than a frame is pressed, held and released in one frame.
bool Pressed(std::string_view button);
bool Held(std::string_view button);
bool Released(std::string_view button);

/// Named axes, which TouchStick, LookPad, SteeringWheel and Pedal feed: the sum of what those on screen give, times
/// the axis's scale. Exactly 0 at rest.
float Axis(std::string_view axis);
/// 1 at first. A scale lasts through scene changes.
float AxisScale(std::string_view axis);
void SetAxisScale(std::string_view axis, float scale);

// The devices themselves, whatever is on screen.

/// The first of the fingers that are down, or the mouse; with neither, where one last was. In screen pixels.
Vec2 PointerPosition();
bool PointerHeld();

/// Both are false while a text field has the keyboard. RawInput has the names.
bool KeyPressed(std::string_view key);
bool KeyHeld(std::string_view key);

enum class Device {
    Horizontal,  ///< -1, 0 or 1, from A and D or the arrow keys.
    Vertical,    ///< From S and W or the arrow keys.
    PointerX,    ///< How far the held pointer has moved in this frame, in tens of pixels.
    PointerY,
    Tilt,  ///< -1..1; 0 on a desktop.
};
float DeviceAxis(Device axis);

}  // namespace kiramo::Input
