#include "platform/ui/canvas.h"

#include "platform/system/per_run.h"
#include "platform/system/screen.h"
#include "platform/ui/internal/arrangement.h"

namespace kiramo {

float Canvas::PixelsPerUnit() {
    return std::min(Screen::Size().x / kLeastWidth, Screen::Size().y / kLeastHeight);
}

void Canvas::OnEnable() {
    Service<RunningCanvases>().byAge[InstanceId()] = *this;
}

void Canvas::OnDisable() {
    Service<RunningCanvases>().byAge.erase(InstanceId());
}

}  // namespace kiramo
