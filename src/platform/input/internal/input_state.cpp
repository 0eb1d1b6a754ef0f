/*
 * Publishes and clears the changes gathered since the last call; a tap already over still reads as
 * held once.
 */
#include "platform/input/internal/input_state.h"

#include <utility>

namespace kiramo {

void PressState::Publish() {
    pressed = std::exchange(wentDown_, false);
    released = std::exchange(wentUp_, false);
    held = pressed || IsDown();
}

}  // namespace kiramo
