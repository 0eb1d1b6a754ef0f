/*
 * Publishes the blackboard holder and wipes a subject by hiding the model-bearing objects under
 * its group.
 */
#include "world/lessons/school_itagaki_manager.h"

#include "platform/render/model.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

void SchoolItagakiManager::ResetAll() {
    ResetEigo();
    ResetSugaku();
    ResetKokugo();
}

void SchoolItagakiManager::Wipe(const Ref<SceneObject>& board) {
    // An unset group is passed over, so ResetAll still wipes the others.
    if (!board) return;
    for (const Ref<Model>& piece : board->GetAllInChildren<Model>())
        if (piece->Object().IsActive()) piece->Object().SetActive(false);
}

void SchoolItagakiManager::OnWake() {
    Instance = *this;
}

}  // namespace kiramo
