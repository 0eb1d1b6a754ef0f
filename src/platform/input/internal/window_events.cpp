/*
 * Translates SDL window events into RawInput calls, with fingers and the left mouse button both
 * becoming pointers. Forward picks a helper by event type, and the helpers convert positions from
 * a top-left origin to screen pixels with y up. SDL can report one touch or click both as finger
 * and as mouse, so each helper drops the duplicates. FollowTextField runs the other way, from the
 * shared typing flag to SDL.
 */
#include "platform/input/internal/window_events.h"

#include "platform/input/internal/input_state.h"
#include "platform/input/raw_input.h"
#include "platform/system/per_run.h"
#include "platform/system/screen.h"

namespace kiramo::WindowEvents {

namespace {
// Finger ids are masked to 0 or more, so they never collide with this one.
constexpr int kMouse = -1;
// Screen pixels start at 0, so a hover here is over nothing; it is sent when the mouse leaves the
// window.
const Vec2 kOutside{-1, -1};

/// From fractions of the window, counted from its top left.
Vec2 ToPixel(const Vec2& fraction) {
    return Vec2{fraction.x, 1 - fraction.y} * Screen::Size();
}

Vec2 MousePixel(SDL_Window& window, int x, int y) {
    int width = 1, height = 1;
    SDL_GetWindowSize(&window, &width, &height);
    // The half aims at the pixel's middle: x 0 in a window 100 wide becomes 0.005. Fractions are
    // used because window units and screen pixels can differ on dense displays.
    return ToPixel((Vec2(x, y) + 0.5f) / Vec2(width, height));
}

void ForwardFinger(const SDL_TouchFingerEvent& finger) {
    // The mouse is also reported as a finger, and a laptop's touch pad already moves the mouse.
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(finger.touchId);
    if (finger.touchId == SDL_MOUSE_TOUCHID || device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE ||
        device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE)
        return;
    // SDL's finger ids have 64 bits; keeping the low 31 makes the cast fit without a sign.
    const int id = static_cast<int>(finger.fingerId & SDL_MAX_SINT32);
    const Vec2 pixel = ToPixel({finger.x, finger.y});
    if (finger.type == SDL_FINGERDOWN) return RawInput::PointerDown(id, pixel);
    // PointerUp carries no position, so the place where the finger lifted goes ahead as a move.
    RawInput::PointerMove(id, pixel);
    if (finger.type == SDL_FINGERUP) RawInput::PointerUp(id);
}

void ForwardButton(const SDL_MouseButtonEvent& button, SDL_Window& window) {
    if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return;
    if (button.type == SDL_MOUSEBUTTONUP) return RawInput::PointerUp(kMouse);
    RawInput::PointerDown(kMouse, MousePixel(window, button.x, button.y));
}

void ForwardMotion(const SDL_MouseMotionEvent& motion, SDL_Window& window) {
    if (motion.which == SDL_TOUCH_MOUSEID) return;
    const Vec2 pixel = MousePixel(window, motion.x, motion.y);
    if (motion.state & SDL_BUTTON_LMASK) RawInput::PointerMove(kMouse, pixel);
    RawInput::Hover(pixel);
}
}  // namespace

void Forward(const SDL_Event& event, SDL_Window& window) {
    switch (event.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return ForwardFinger(event.tfinger);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return ForwardButton(event.button, window);
        case SDL_MOUSEMOTION: return ForwardMotion(event.motion, window);
        case SDL_MOUSEWHEEL:
            return RawInput::Wheel(MousePixel(window, event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
        case SDL_KEYDOWN: return RawInput::KeyDown(SDL_GetScancodeName(event.key.keysym.scancode));
        case SDL_KEYUP: return RawInput::KeyUp(SDL_GetScancodeName(event.key.keysym.scancode));
        case SDL_TEXTINPUT: return RawInput::Text(event.text.text);
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) RawInput::ReleaseAll();
            if (event.window.event == SDL_WINDOWEVENT_LEAVE) RawInput::Hover(kOutside);
    }
}

void FollowTextField() {
    const bool typing = Service<InputState>().typing;
    // SDL is told only when the two disagree, so this can be called repeatedly.
    if (typing == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    typing ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace kiramo::WindowEvents
