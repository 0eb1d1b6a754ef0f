/*
 * Wraps each call in an InputEvent and appends it to the queue in the shared InputState. Nothing
 * else is changed here, so what Input reports stays as it was until the queue is handled, in the
 * order of the calls.
 */
#include "platform/input/raw_input.h"

#include <SDL_keyboard.h>

#include "platform/input/internal/input_state.h"
#include "platform/system/per_run.h"

namespace kiramo::RawInput {

namespace {
using Kind = InputEvent::Kind;

void Queue(InputEvent event) {
    Service<InputState>().queue.push_back(std::move(event));
}
}  // namespace

void PointerDown(int id, Vec2 pixel) {
    Queue({.kind = Kind::PointerDown, .pointer = id, .pixel = pixel});
}

void PointerMove(int id, Vec2 pixel) {
    Queue({.kind = Kind::PointerMove, .pointer = id, .pixel = pixel});
}

void PointerUp(int id) {
    Queue({.kind = Kind::PointerUp, .pointer = id});
}

void Hover(Vec2 pixel) {
    Queue({.kind = Kind::Hover, .pixel = pixel});
}

void Wheel(Vec2 pixel, float notches) {
    Queue({.kind = Kind::Wheel, .pixel = pixel, .amount = notches});
}

void KeyDown(std::string_view key) {
    // The event keeps its own copy of the name, as the view may not outlive the call.
    Queue({.kind = Kind::KeyDown, .text = std::string(key)});
}

void KeyUp(std::string_view key) {
    Queue({.kind = Kind::KeyUp, .text = std::string(key)});
}

// Looks the name up as a scancode and back, and accepts it only if the same text returns: "space"
// comes back as "Space" and is refused. An unknown name comes back empty, which is why an empty
// one is ruled out first.
bool IsKeyName(std::string_view name) {
    // The look-up ignores case, and names must match exactly.
    return !name.empty() && name == SDL_GetScancodeName(SDL_GetScancodeFromName(std::string(name).c_str()));
}

void Text(std::string_view utf8) {
    Queue({.kind = Kind::Text, .text = std::string(utf8)});
}

void Tilt(float sideways) {
    Queue({.kind = Kind::Tilt, .amount = sideways});
}

void ReleaseAll() {
    Queue({.kind = Kind::ReleaseAll});
}

}  // namespace kiramo::RawInput
