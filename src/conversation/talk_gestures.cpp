/*
 * Free functions that pose two people for a talk: they turn a body, aim a head, make someone stand
 * up or hold still. They keep no state of their own, and a missing component is skipped or worked
 * around.
 */
#include "conversation/talk_gestures.h"

#include <cmath>

#include "characters/character_status.h"
#include "characters/controller/sit.h"
#include "npc/character_ai/character_ai.h"
#include "platform/character/character_mover.h"
#include "platform/motion/head_aim.h"
#include "platform/scene/scene_object.h"

namespace kiramo::TalkGestures {

void FaceToward(SceneObject& body, const Vec3& point) {
    Vec3 apart = point - body.transform.Position();
    apart.y = 0;
    // A point straight above or below gives no direction, so the body keeps its facing.
    if (glm::dot(apart, apart) < 1e-8f) return;
    // Yaw 0 looks along +z; a point along +x gives 90 degrees.
    const float yaw = glm::degrees(std::atan2(apart.x, apart.z));
    const Quat turn = FromEuler(0, yaw, 0);
    if (const Ref<CharacterMover> mover = body.Get<CharacterMover>())
        mover->SetRotation(turn);
    else
        body.transform.SetRotation(turn);
}

void LookAt(CharacterStatus& looker, const CharacterStatus* target) {
    if (!looker.lookatIK) return;
    looker.lookatIK->SetEnabled(true);
    // Without a target the aim keeps its earlier one.
    if (target && target->Headtrm) looker.lookatIK->target = target->Headtrm;
}

bool IsSitting(const SceneObject& body) {
    const Ref<Sit> sit = body.Get<Sit>();
    return sit && sit->IsActive();
}

void StandUp(SceneObject& body) {
    const Ref<Sit> sit = body.Get<Sit>();
    const Ref<CharacterMover> mover = body.Get<CharacterMover>();
    if (sit && sit->IsActive() && mover) mover->TryStopAbility(*sit, true);
}

void StandStill(SceneObject& body, float seconds) {
    if (const Ref<CharacterAI> brain = body.Get<CharacterAI>()) {
        brain->StopMove(true);
        brain->StopTalkWait = seconds;
    }
}

}  // namespace kiramo::TalkGestures
