/*
 * Applies a set of switches to a placed character once and then turns itself off. OnWake finds the
 * parts to act on, OnFirstFrame puts the brain on hold, and the single run of OnFrame does the
 * rest, leaving the slower steps to delayed calls. Each part may be missing, in which case its
 * switch has no effect.
 */
#include "characters/character_freeze_on_start.h"

#include "characters/is_rendered.h"
#include "npc/character_ai/character_ai.h"
#include "platform/animation/animation_player.h"
#include "platform/character/character_mover.h"
#include "platform/character/foot_placement.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/surface.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

void CharacterFreezeOnStart::OnWake() {
    SceneObject& self = Object();
    m_Animator = self.Get<AnimationPlayer>();
    m_Rigidbody = self.Get<PhysicsBody>();
    m_RigidbodyCC = self.Get<CharacterMover>();
    m_CharacterAI = self.Get<CharacterAI>();
    m_IsRendered = self.GetInChildren<IsRendered>(Search::IncludeInactive);
    for (const Ref<Collider>& collider : self.GetAll<Collider>())
        if (collider->ShapeAs<CapsuleShape>()) {
            // The first capsule on the body is the one used; further ones are left as they are.
            m_CapsuleCollider = collider;
            break;
        }
}

Ref<Collider> CharacterFreezeOnStart::Capsule() const {
    // A controller that wakes after this gives its body the capsule then.
    if (m_CapsuleCollider) return m_CapsuleCollider;
    return m_RigidbodyCC ? Ref<Collider>(m_RigidbodyCC->Capsule()) : Ref<Collider>{};
}

void CharacterFreezeOnStart::OnFirstFrame() {
    if (AIOFF && m_CharacterAI) m_CharacterAI->loopWait = kAIWaitSteps;
}

void CharacterFreezeOnStart::OnFrame() {
    if (RigidbodyFreeze && m_Rigidbody) m_Rigidbody->SetFrozen(Freeze::All);
    if (RigidbodyCCOFF && m_RigidbodyCC) m_RigidbodyCC->SetEnabled(false);
    if (AIOFF)
        CallLater("AI_OFFInvoke", kAIOffSeconds, [this] {
            if (!m_CharacterAI) return;
            // The wait set in OnFirstFrame is taken back before the brain goes off, so it isn't
            // left behind on a brain that is switched on again.
            m_CharacterAI->loopWait = 0;
            m_CharacterAI->SetEnabled(false);
        });
    if (IsRenderOFF)
        CallLater("IsRenderOFFInvoke", kIsRenderOffSeconds, [this] {
            if (m_IsRendered) m_IsRendered->SetEnabled(false);
        });
    if (MeshON && m_CharacterAI && m_CharacterAI->Mesh) m_CharacterAI->Mesh->SetActive(true);
    if (m_Animator) m_Animator->SetEnabled(!AnimatorOFF);
    if (ColliderONAfterStart)
        CallLater("CoiiderONInvoke", kColliderOnSeconds, [this] {
            // Looked up when the call runs, not when it is queued, so a capsule made in between is
            // found.
            if (const Ref<Collider> capsule = Capsule()) capsule->SetEnabled(true);
        });
    if (GenericAnimeON && m_RigidbodyCC) {
        // Comes after the AnimatorOFF step on purpose: the generic animation needs the animator
        // running even when that switch is set.
        if (m_Animator) m_Animator->SetEnabled(true);
        m_RigidbodyCC->TryStartGenericAnime(GenericAnimeBase, GenericAnimeUpper, false, true, false);
    }
    if (CharacterIK_OFF)
        if (const Ref<FootPlacement> feet = Object().Get<FootPlacement>()) feet->SetEnabled(false);
    if (MaxFriction)
        if (const Ref<Collider> capsule = Capsule()) capsule->SetSurface(kMaxFriction);
    // Ends the per-frame work after one pass, so the delayed calls above are queued once.
    SetEnabled(false);
}

}  // namespace kiramo
