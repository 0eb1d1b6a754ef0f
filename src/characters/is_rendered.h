#pragma once

#include <string_view>

#include "platform/scene/component.h"

namespace kiramo {

class AnimationPlayer;
class BoneScriptAnimation;
class CharacterAI;
class CharacterHealth;
class CharacterMover;
class CharacterStatus;
class Collider;
class FallAbility;
class HeadAim;
class PathAgent;
class PathAgentBridge;
class PhysicsBody;
class Ride;
class SceneObject;
class Sit;
class Sleep;
class SwimAbility;

/// Whether the visibility switch of the character of `status` reports its body off screen; false without one.
bool OffScreen(const Ref<CharacterStatus>& status);

/// The visibility switch of a character's body. It sits on the object that carries the body's model, below the
/// character, and hears the renderer's notices that the body has come into some camera's view or left them all.
///
/// It always records whether the body is on screen (`_isRendered`), which the brain, the status record and others
/// read. With `AnimatorStop` set, a body that leaves the screen also has its animator, look and controller switched
/// off, and a body that walks on the walk mesh is frozen and carried by its agent alone, four times as fast (a speed
/// below 1 counting as 1, at most 10); all of it comes back when the body is seen again. A character that the player
/// controls is never switched off: the character switch clears `AnimatorStop` on it (`StopBecame`) and sets it again
/// on the one it leaves (`StartBecame`).
///
/// Coming back, a body held in a scripted bone pose gets its animator only, a body on a seat that switches colliders
/// off keeps its capsule off, and a body that sits, sleeps or rides keeps the gravity and constraints its ability set.
class IsRendered : public Component {
public:
    bool _isRendered = false;  ///< On screen; false until the first notice.
    /// Leaving the screen switches the character off.
    bool AnimatorStop = false;
    /// Switch the character off 2 s after waking unless it is on screen by then.
    bool StopAnimatorAfterStart = false;
    /// A car: only `_isRendered` changes.
    bool isCar = false;
    /// The character moves by its path agent.
    bool isNavMesh = false;
    /// Would hand the body to a stand-in of the dummy pool; cleared on waking, since the town hands no one over.
    bool DummyReplace = false;

    Ref<AnimationPlayer> m_Animator;
    Ref<SceneObject> m_Character;  ///< The object that carries the animator.
    Ref<CharacterMover> m_RigidbodyCC;
    Ref<CharacterStatus> m_CharaStatus;
    Ref<CharacterAI> m_CharacterAI;
    Ref<CharacterHealth> m_Health;
    Ref<Sit> m_Sit;
    Ref<Sleep> m_Sleep;
    Ref<SwimAbility> m_Swim;
    Ref<Ride> m_Ride;
    Ref<FallAbility> m_Fall;
    Ref<PhysicsBody> m_Rigidbody;
    Ref<Collider> m_CapsureCollider;
    Ref<PathAgent> m_NavMeshAgent;
    Ref<PathAgentBridge> m_NavMeshAgentBridge;
    Ref<BoneScriptAnimation> m_BoneScriptAnimation;
    Ref<HeadAim> m_LookAtIK;
    float SpdBU = 0;         ///< The agent's speed when the body left the screen.
    float TrmHoseiTime = 0;  ///< Scaled seconds since start of the last spreading correction.
    bool FallON = false;     ///< The fall ability's restoring has been seen to.

    /// Off screen, the agent carries a body this many times as fast as it walks...
    static constexpr float kCarriedPace = 4;
    /// ...counting a speed below this as this, and never faster than kCarriedMost.
    static constexpr float kCarriedLeastSpeed = 1, kCarriedMost = 10;
    /// The speed at which the agent carries an unseen body that walks at `speed`.
    static float CarriedSpeed(float speed);

    /// The character may now be switched off when it leaves the screen.
    void StartBecame();
    /// Brings the character back as if it had come on screen, and never switches it off again.
    void StopBecame();
    /// A body frozen only in its height is freed to move, with its rotation still held.
    void UnLockFreezePositionYInvoke();
    static void DebugLog(std::string_view message);
    static void DebugLogError(std::string_view message);

    void OnWake() override;
    void OnShown() override;
    void OnHidden() override;

private:
    void FindCharacterParts(SceneObject& character);
    void AnimatorStopAfterStart();
    /// The coming-on-screen handling, which StopBecame also runs.
    void Show();
    void Restore();
    void RestoreController();
    bool IsLimp() const;
    /// On a seat that switches the sitter's colliders off.
    bool SitsWithoutCollider() const;
    /// Sitting, sleeping or riding: the ability holds the body's gravity and constraints.
    bool HeldByAbility() const;
};

}  // namespace kiramo
