/*
 * Picks a template body by sex and skeleton layout, any sex but 1 counting as a boy, and applies a
 * fixed pose.
 */
#include "characters/ragdoll/ragdoll_manager.h"

#include "characters/ragdoll/ragdoll_generater.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

void RagdollManager::OnWake() {
    Instance = this;
}

Ref<SceneObject> RagdollManager::For(int sex, bool altRig) const {
    if (altRig) return sex == 1 ? RagdollGirlAltRig : RagdollBoyAltRig;
    return sex == 1 ? RagdollGirl : RagdollBoy;
}

void PoseSet::OnFirstFrame() {
    mRagdollG = Object().Get<RagdollGenerater>();
}

void PoseSet::OnFrame() {
    if (mType == Type::Drive && mRagdollG) mRagdollG->PoseDrive();
    // Runs whether or not a pose was applied, so nothing is retried.
    SetEnabled(false);
}

}  // namespace kiramo
