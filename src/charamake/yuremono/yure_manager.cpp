/*
 * Gathers a model's bones and colliders into lists on waking, and steps the bones from those lists
 * late in the frame. Only OnWake calls Gather, so parts added below the object afterwards are not
 * picked up. The references can go empty when a part is destroyed, so they are tested before use.
 */
#include "charamake/yuremono/yure_manager.h"

#include "charamake/yuremono/yure_bone.h"
#include "charamake/yuremono/yure_collider.h"
#include "core/hub/system_manager.h"
#include "platform/scene/scene_object.h"

namespace kiramo::Yuremono {

void YureManager::OnWake() {
    Gather();
    SystemManager::YureManagers->push_back(*this);
}

void YureManager::Gather() {
    springBones.clear();
    colliders.clear();
    Object().Walk(Search::IncludeInactive, [this](const SceneObject& object) {
        for (const Ref<YureBone>& bone : object.GetAll<YureBone>()) springBones.push_back(bone);
        for (const Ref<YureCollider>& collider : object.GetAll<YureCollider>()) colliders.push_back(collider);
        return true;
    });
}

bool YureManager::CheckDisable() const {
    for (const Ref<YureBone>& bone : springBones)
        if (!bone) return false;
    return true;
}

void YureManager::StopYure() {
    for (const Ref<YureBone>& bone : springBones)
        if (bone) bone->ResetRotation();
    SetEnabled(false);
}

void YureManager::OnLateFrame() {
    if (!ON) {
        StopYure();
        return;
    }
    placed_->clear();
    // Centres are read anew each step because the colliders move with the model, and before the
    // stepping, so that every bone meets the same set.
    for (const Ref<YureCollider>& collider : colliders)
        if (collider) placed_->push_back({collider->GetTransform().Position(), collider->radius});
    // A bone that has gone (a lock cut off, a ribbon taken away) leaves the others swaying.
    for (const Ref<YureBone>& bone : springBones)
        if (bone && bone->IsMeasured()) bone->UpdateSpring(*placed_);
}

}  // namespace kiramo::Yuremono
