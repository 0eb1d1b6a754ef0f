#pragma once

#include <string>

#include "platform/scene/component.h"

namespace kiramo {

class AnimationPlayer;
class CharacterAI;
class CharacterMover;
class Collider;
class IsRendered;
class PhysicsBody;

/// On a character placed in the scene to stand, sit or lie where it is put: on its first frame it freezes the body
/// by its switches, in the order they are listed, and then switches itself off. The brain, the visibility switch and
/// the capsule follow a moment later, once the body has settled into place.
class CharacterFreezeOnStart : public Component {
public:
    bool RigidbodyFreeze = true;        ///< The rigid body is frozen in every way.
    bool RigidbodyCCOFF = true;         ///< The controller is switched off.
    bool AIOFF = true;                  ///< The brain waits, then is switched off after kAIOffSeconds.
    bool AnimatorOFF = true;            ///< The animator is off exactly while this is set.
    bool IsRenderOFF = false;           ///< The visibility switch is switched off after kIsRenderOffSeconds.
    bool MeshON = false;                ///< The brain's mesh is shown.
    bool ColliderONAfterStart = false;  ///< The capsule comes on after kColliderOnSeconds.
    /// The animator plays these as a generic animation, with nothing in hand and free to move, until stopped.
    bool GenericAnimeON = false;
    std::string GenericAnimeBase, GenericAnimeUpper;
    bool CharacterIK_OFF = false;  ///< The feet are no longer placed on the ground.
    bool MaxFriction = false;      ///< The capsule grips whatever it stands on.

    Ref<AnimationPlayer> m_Animator;
    Ref<PhysicsBody> m_Rigidbody;
    Ref<CharacterMover> m_RigidbodyCC;
    Ref<CharacterAI> m_CharacterAI;
    Ref<IsRendered> m_IsRendered;  ///< Among the children.
    Ref<Collider> m_CapsuleCollider;

    /// The brain's steps stand still meanwhile, until it is switched off.
    static constexpr int kAIWaitSteps = 100;
    static constexpr float kAIOffSeconds = 1, kIsRenderOffSeconds = 1.1f, kColliderOnSeconds = 1;

    void OnWake() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    Ref<Collider> Capsule() const;
};

}  // namespace kiramo
