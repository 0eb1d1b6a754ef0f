/*
 * Passes its own hold on to a named button of the input state.
 */
#include "platform/ui/touch_button.h"

#include "platform/input/internal/input_state.h"
#include "platform/system/per_run.h"

namespace kiramo {

void TouchButton::OnHeld(bool held) {
    ByName<PressState>& buttons = Service<InputState>().buttons;
    // Releases the name kept at the press, since `button` may have changed meanwhile.
    if (!held) return buttons[*heldButton_].Up();
    *heldButton_ = button;
    buttons[button].Down();
}

}  // namespace kiramo
