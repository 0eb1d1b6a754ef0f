/*
 * Holds the drawing area's size and insets for the run. SafeArea works its corners out from them
 * at each call, so the setters may come in either order.
 */
#include "platform/system/screen.h"

#include "platform/system/per_run.h"

namespace kiramo::Screen {

namespace {
struct State {
    Vec2 size{1};
    Vec2 nearInsets;
    Vec2 farInsets;
};
PerRun<State> state;
}  // namespace

Vec2 Size() {
    return state->size;
}

Rect SafeArea() {
    return {state->nearInsets, state->size - state->farInsets};
}

void SetSize(int width, int height) {
    // Neither side falls below 1: 0 by 600 becomes 1 by 600.
    state->size = glm::max(Vec2(width, height), Vec2{1});
}

void SetSafeInsets(const Vec2& leftAndBottom, const Vec2& rightAndTop) {
    state->nearInsets = leftAndBottom;
    state->farInsets = rightAndTop;
}

}  // namespace kiramo::Screen
