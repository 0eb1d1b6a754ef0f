/*
 * Keeps one state, emits `changed` only when it flips, and hides the mark of the opposite state.
 */
#include "platform/ui/toggle.h"

#include "platform/scene/scene_object.h"

namespace kiramo {

void Toggle::SetOn(bool on) {
    if (std::exchange(on_, on) != on) changed.Emit(on);
}

std::optional<Rect> Toggle::ArrangePart(const SceneObject& child, const Rect& rect, const Placement&) const {
    if (&child == (on_ ? offMark : onMark).Get()) return {};
    return rect;
}

}  // namespace kiramo
