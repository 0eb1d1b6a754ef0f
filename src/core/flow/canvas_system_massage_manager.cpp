/*
 * Puts a text on the message canvas and leaves its hiding to a delayed call.
 */
#include "core/flow/canvas_system_massage_manager.h"

#include "core/utilities/invoker.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

void CanvasSystemMassageManager::OnWake() {
    Instance = this;
    textMes = Object().GetInChildren<Label>(Search::IncludeInactive);
    Object().SetActive(false);
}

void CanvasSystemMassageManager::Show(const std::string& mes, float time) {
    textMes->text = mes;
    Object().SetActive(true);
    // Held as a reference and tested when the delay ends, since the canvas may have gone with its
    // scene by then.
    const Ref<CanvasSystemMassageManager> self = this;
    Invoker::InvokeDelayed(
        [self] {
            if (self) self->Hide();
        },
        time);
}

void CanvasSystemMassageManager::Hide() {
    Object().SetActive(false);
}

}  // namespace kiramo
