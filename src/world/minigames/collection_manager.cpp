/*
 * Fills the collecting game's counter and switches its panel, hidden from waking until Show; 3 of
 * 10 reads as "3" and "/10".
 */
#include "world/minigames/collection_manager.h"

#include "platform/scene/scene_object.h"
#include "platform/ui/label.h"

namespace kiramo {

void CollectionManager::OnWake() {
    // This override replaces the base's wake, so it is called explicitly.
    SceneSingleton<CollectionManager>::OnWake();
    Hide();
}

void CollectionManager::Show(const std::string& title, int num, int max) {
    if (titletxt) titletxt->text = title;
    if (Numtxt) Numtxt->text = std::to_string(num);
    if (Maxtxt) Maxtxt->text = "/" + std::to_string(max);
    if (CollectionObj && !CollectionObj->IsActiveSelf()) CollectionObj->SetActive(true);
}

void CollectionManager::Hide() {
    if (CollectionObj) CollectionObj->SetActive(false);
}

}  // namespace kiramo
