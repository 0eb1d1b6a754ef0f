#pragma once

#include "platform/scene/component.h"

namespace kiramo {

class AnimationPlayer;
class CharacterAI;
class CharacterMover;
class CharacterStatus;
class Ragdoll;
class Transform;

/// The visibility switch's small relative on a character's face. A face that comes on screen while its body has
/// drifted off its character's origin (the hips more than kDrift away along x or z, as after being thrown about with
/// the controller off) puts the body back under its brain and controller; a face that shows while its brain has put
/// the body's mesh away puts the skeleton away too, so that no face floats without its body. A limp body is left
/// alone. A face that a change of clothes moves onto another body takes that body's parts.
class IsRenderedFace : public Component {
public:
    /// The hips may stray this far from the character's origin along x or z, in metres, before the body counts as
    /// drifted.
    static constexpr float kDrift = 0.5f;

    Ref<AnimationPlayer> m_Animator;  ///< The nearest among the ancestors.
    Ref<Ragdoll> RagdollG;
    Ref<CharacterAI> m_CharacterAI;
    Ref<CharacterStatus> m_CharacterStatus;
    Ref<CharacterMover> m_RigidCC;
    Ref<Transform> GrooveTrm;  ///< The hips bone of the animator's skeleton.

    /// Bones of a body that no camera sees are no longer posed.
    void AnimatorOFF();

    void OnWake() override;
    void OnShown() override;
    void OnReparented() override;

private:
    void FindCharacterParts();
    bool Drifted() const;
};

}  // namespace kiramo
