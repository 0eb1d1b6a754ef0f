/*
 * Scales units to pixels and keeps enabled canvases on the roll.
 */
#include "platform/ui/canvas.h"

#include "platform/scene/internal/roll.h"
#include "platform/system/per_run.h"
#include "platform/system/screen.h"

namespace kiramo {

float Canvas::PixelsPerUnit() {
    // The smaller ratio leaves room for both: 1920 x 1440 gives min(2, 2.67) = 2.
    return std::min(Screen::Size().x / kLeastWidth, Screen::Size().y / kLeastHeight);
}

void Canvas::OnEnable() {
    Service<Roll<Canvas>>().Add(*this);
}

void Canvas::OnDisable() {
    Service<Roll<Canvas>>().Remove(*this);
}

}  // namespace kiramo
