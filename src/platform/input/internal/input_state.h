#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/math/math.h"

namespace kiramo {

struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, Hover, Wheel, KeyDown, KeyUp, Text, Tilt, ReleaseAll };

    Kind kind;
    int pointer = 0;
    Vec2 pixel{};
    float amount = 0;
    std::string text{};  ///< A key's name, or what was typed.
};

/// A key or a named button. It goes down and up at any time, and what it reports changes only in Publish, so that
/// everything in a frame sees the same and nothing is missed.
class PressState {
public:
    bool pressed = false;
    bool held = false;
    bool released = false;

    bool IsDown() const { return holders_ > 0; }
    void Down() { wentDown_ |= holders_++ == 0; }
    void Up() { wentUp_ |= holders_ > 0 && --holders_ == 0; }
    void Publish();

private:
    int holders_ = 0;
    bool wentDown_ = false;
    bool wentUp_ = false;
};

struct NamedAxis {
    float value = 0;
    float scale = 1;
};

template <class Value>
using ByName = std::map<std::string, Value, std::less<>>;

/// What RawInput writes and Input reads. The UI's router turns the one into the other.
struct InputState {
    std::vector<InputEvent> queue;

    ByName<PressState> keys;
    ByName<PressState> buttons;
    ByName<NamedAxis> axes;
    Vec2 pointerPosition;
    Vec2 pointerTravel;
    bool pointerHeld = false;
    float tilt = 0;
    bool typing = false;  ///< A text field has the keyboard.
};

}  // namespace kiramo
