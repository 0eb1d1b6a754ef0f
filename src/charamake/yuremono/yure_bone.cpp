/*
 * Keeps what one swaying bone carries from step to step: its rest rotation from waking, its axis
 * and length from the first frame, and the two tip positions that go into StepSpringBone.
 */
#include "charamake/yuremono/yure_bone.h"

#include "charamake/yuremono/yure_manager.h"
#include "platform/scene/scene_object.h"
#include "platform/system/log.h"

namespace kiramo::Yuremono {

void YureBone::OnWake() {
    // A copy made while it swings keeps the rest of its original, not the pose it was caught in.
    if (!hasRest_) {
        localRotation = GetTransform().LocalRotation();
        hasRest_ = true;
    }
    manager = Object().GetInParents<YureManager>();
    if (!manager) Log::Error(Object().name + " : YureManagerが見つかりません。");
}

void YureBone::OnFirstFrame() {
    // `child` must be set by the first frame, since it is followed here without a test.
    const SpringRest rest = MeasureSpringRest(GetTransform(), *child);
    boneAxis = rest.axis;
    springLength = rest.length;
    // Both tips start at the child, so the first step finds no earlier motion to carry on.
    currTipPos = prevTipPos = child->Position();
    measured_ = true;
}

void YureBone::UpdateSpring(std::span<const SpringSphere> colliders) {
    const SpringSettings settings{
        .stiffness = stiffnessForce, .drag = dragForce, .pull = springForce, .tipRadius = radius};
    StepSpringBone(GetTransform(), localRotation, {boneAxis, springLength}, currTipPos, prevTipPos, settings,
                   colliders);
}

void YureBone::ResetRotation() {
    GetTransform().SetLocalRotation(localRotation);
}

}  // namespace kiramo::Yuremono
