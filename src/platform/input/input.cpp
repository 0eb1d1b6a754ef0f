/*
 * Answers questions about the player's input from the shared InputState, which only SetAxisScale
 * changes here. Buttons, keys and axes are looked up by name through Find, and DeviceAxis builds
 * its key axes on KeyHeld, so those rest at 0 while a text field is typing.
 */
#include "platform/input/input.h"

#include "platform/input/internal/input_state.h"
#include "platform/system/per_run.h"

namespace kiramo::Input {

namespace {
constexpr float kPixelsPerAxisUnit = 10;

InputState& State() {
    return Service<InputState>();
}

// An unknown name gives a default value and is not added to the map: a button reads as up, an axis
// as value 0 with scale 1.
template <class Value>
Value Find(const ByName<Value>& all, std::string_view name) {
    const auto found = all.find(name);
    return found == all.end() ? Value{} : found->second;
}

float EitherKey(std::string_view key, std::string_view other) {
    return KeyHeld(key) || KeyHeld(other) ? 1 : 0;
}
}  // namespace

bool Pressed(std::string_view button) {
    return Find(State().buttons, button).pressed;
}

bool Held(std::string_view button) {
    return Find(State().buttons, button).held;
}

bool Released(std::string_view button) {
    return Find(State().buttons, button).released;
}

float Axis(std::string_view axis) {
    const NamedAxis found = Find(State().axes, axis);
    return found.value * found.scale;
}

float AxisScale(std::string_view axis) {
    return Find(State().axes, axis).scale;
}

void SetAxisScale(std::string_view axis, float scale) {
    // Creates the axis if it has no entry yet, so a scale can be set before anything feeds it.
    State().axes[std::string(axis)].scale = scale;
}

Vec2 PointerPosition() {
    return State().pointerPosition;
}

bool PointerHeld() {
    return State().pointerHeld;
}

bool KeyPressed(std::string_view key) {
    return !State().typing && Find(State().keys, key).pressed;
}

bool KeyHeld(std::string_view key) {
    return !State().typing && Find(State().keys, key).held;
}

float DeviceAxis(Device axis) {
    switch (axis) {
        // Opposite keys cancel: D with Left gives 1 - 1 = 0, while D with Right still gives 1.
        case Device::Horizontal: return EitherKey("D", "Right") - EitherKey("A", "Left");
        case Device::Vertical: return EitherKey("W", "Up") - EitherKey("S", "Down");
        // A move of 25 pixels reads as 2.5.
        case Device::PointerX: return State().pointerTravel.x / kPixelsPerAxisUnit;
        case Device::PointerY: return State().pointerTravel.y / kPixelsPerAxisUnit;
        case Device::Tilt: return State().tilt;
    }
    return 0;
}

}  // namespace kiramo::Input
