#pragma once

#include "platform/animation/skeleton.h"
#include "platform/scene/component.h"

namespace kiramo {

class AnimationPlayer;
class Collider;
class Health;
class PhysicsBody;
class SceneObject;
class Transform;

/// The anglerfish of the cookery lesson: it waits on its dish until someone's body touches it, then waddles after them,
/// crouches and leaps at their head, and sits on it. It takes a new target at most once a second, acts only while the
/// player is inside the school, and downed, rolls belly up. The lesson resets it.
class AnkouAI : public Component {
public:
    enum class Mode : int {
        None = 0,
        Idle = 1,
        Sleep = 2,
        Die = 3,
        Seach = 4,
        Chase = 5,
        Attack = 6,
        Goto = 7,
        Defend = 8,
        Guard = 9,
        Runaway = 10,
        Rotate = 11,
        JumpReady = 12,
        Jumping = 13,
        EatHead = 14,
    };
    /// The animator's integer "State".
    enum class Anime : int { Idle = 0, Walk = 1, JumpReady = 2, Jump = 3, EatHead = 4, Eat = 5 };

    Ref<SceneObject> Target;
    Mode isMode = Mode::None;
    Anime isAnime = Anime::Idle;
    float Speed = 0.2f;
    Ref<AnimationPlayer> m_Animator;
    Ref<PhysicsBody> m_Rigidbody;
    Ref<Collider> m_BoxCollider, m_SphereCollider, m_CapsuleCollider;
    Ref<Health> m_Health;
    Bone HeadBone = Bone::Head;
    Ref<Transform> Head_T;  ///< The target's head, when it has one.
    bool isDie = false;
    float DieAnimeCnt = 0;
    Ref<Transform> ParentTrm;  ///< Its dish.
    float TargetChangeWait = 0;
    bool Started = false;

    static constexpr std::string_view kStateParameter = "State";
    static constexpr float kAttackSquared = 2, kOnHeadSquared = 0.5f;
    static constexpr float kChasePace = 2, kJumpPace = 30;  ///< Times Speed, in metres a second.
    static constexpr float kRotateStep = 5;                 ///< Degrees a step.
    static constexpr float kTargetWait = 1;
    static constexpr float kBellyUpAfter = 0.5f;
    static constexpr Vec3 kBellyUpPush{0, 20, 0};
    static constexpr float kLostBelow = -10, kLostBackTo = 1;
    /// Sitting on a head, in the head bone's space.
    static constexpr Vec3 kOnHead{-0.002f, 0.195f, -0.08f}, kOnHeadTurn{100.2f, 0, 0};

    void AnimeSet(Anime aID);
    /// Alive again, waiting: no target, its sense of touch back on, walking on the spot.
    void ResetDeath();
    void RigidbodyON();
    void CheckCanAttackDistance();
    void EatHeadCheck(bool bl);
    /// Called by the leap's clip.
    void Jumping();
    void EatHeadCheckT() { EatHeadCheck(true); }

    void OnWake() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(const Collider& other) override;

private:
    Vec3 Aim() const;
    void MoveToward(const Vec3& to, float pace, float seconds);
    void StepDeath(float seconds);
};

}  // namespace kiramo
