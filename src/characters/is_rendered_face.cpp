/*
 * Ties a face to the character above it and puts that character right when the face comes into
 * view. The parts are looked up among the ancestors on waking and again after each change of
 * parent, and showing works only with what that last lookup found.
 */
#include "characters/is_rendered_face.h"

#include <cmath>

#include "characters/character_status.h"
#include "npc/character_ai/character_ai.h"
#include "platform/animation/animation_player.h"
#include "platform/animation/skeleton.h"
#include "platform/character/character_mover.h"
#include "platform/character/ragdoll.h"
#include "platform/scene/scene_object.h"
#include "platform/system/log.h"

namespace kiramo {

void IsRenderedFace::OnWake() {
    FindCharacterParts();
}

void IsRenderedFace::OnReparented() {
    FindCharacterParts();
}

void IsRenderedFace::FindCharacterParts() {
    // Cleared first because it is set only when an animator with a skeleton is found; otherwise
    // the hips of the former body would still be measured.
    GrooveTrm = {};
    const SceneObject& self = Object();
    m_Animator = self.GetInParents<AnimationPlayer>();
    if (!m_Animator) Log::Info("Animator取得失敗");
    RagdollG = self.GetInParents<Ragdoll>();
    m_CharacterAI = self.GetInParents<CharacterAI>();
    m_CharacterStatus = self.GetInParents<CharacterStatus>();
    m_RigidCC = self.GetInParents<CharacterMover>();
    if (m_Animator)
        if (const Ref<Skeleton> skeleton = m_Animator->Object().Get<Skeleton>()) GrooveTrm = skeleton->Find(Bone::Hips);
}

void IsRenderedFace::AnimatorOFF() {
    if (m_Animator) m_Animator->posesOffScreen = false;
}

bool IsRenderedFace::Drifted() const {
    if (!GrooveTrm || !m_Animator) return false;
    // Measured in the animator's own space, so where the character stands does not count, and
    // height is ignored: hips at x 0.6 have drifted, at exactly 0.5 not.
    const Vec3 hips = m_Animator->GetTransform().PointToLocal(GrooveTrm->Position());
    return std::abs(hips.x) > kDrift || std::abs(hips.z) > kDrift;
}

void IsRenderedFace::OnShown() {
    if (RagdollG && RagdollG->IsLimp()) return;
    const Ref<CharacterAI> brain = m_CharacterAI;
    if (brain && brain->Mesh && !brain->Mesh->IsActiveSelf()) {
        if (brain->Root) brain->Root->SetActive(false);
        return;
    }
    if (!Drifted()) return;
    if (brain) brain->CharaView(true);
    if (m_RigidCC) m_RigidCC->SetEnabled(true);
}

}  // namespace kiramo
