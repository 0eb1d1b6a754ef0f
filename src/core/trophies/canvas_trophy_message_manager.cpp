/*
 * Shows a text by switching the toast's whole object on, and leaves it to a delayed Hide to switch
 * it off again.
 */
#include "core/trophies/canvas_trophy_message_manager.h"

#include "platform/ui/label.h"

namespace kiramo {

void CanvasTrophyMessageManager::OnWake() {
    SceneSingleton::OnWake();
    Hide();
}

void CanvasTrophyMessageManager::Show(const std::string& mes, float time) {
    if (textMes) textMes->text = mes;
    Object().SetActive(true);
    CallLater("Hide", time, [this] { Hide(); });
}

void CanvasTrophyMessageManager::Hide() {
    Object().SetActive(false);
}

}  // namespace kiramo
