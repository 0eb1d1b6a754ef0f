#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/animation/animation_set.h"
#include "platform/physics/casts.h"
#include "platform/physics/collider.h"
#include "platform/scene/component.h"

namespace kiramo {

class AnimationPlayer;
class CharacterAbility;
class PhysicsBody;
class Water;

/// What the capsule of a mover does to others.
enum class CapsuleMode : std::uint8_t { Solid, Trigger, Off };

/// Walks a body over the ground on a PhysicsBody and a capsule, which it adds when it wakes if the body has none, and
/// drives the body's AnimationPlayer through the parameters and states of motion_states.h.
///
/// It is given a wish by Move: so many metres a second sideways and forward, in the frame of a look rotation (the
/// camera's for the player, the world's for the AI). It turns the body toward where it goes, at `turnDegreesPerSecond`,
/// and eases its speed there. The feet keep to the ground: it climbs steps up to `stepHeight` and slopes up to
/// `maxSlopeDegrees`, rising smoothly on stairs, slides down anything steeper, falls where there is nothing, and rides
/// along with whatever moves or turns beneath it.
///
/// The body's own gravity is switched off when the mover wakes: the mover falls by its own, which SetUsesGravity
/// switches. While the body is kinematic or frozen in all ways, the mover leaves it where it is put, and measures how
/// it is carried. Abilities on the same object (see character_ability.h) take their turns through it.
class CharacterMover : public Component {
public:
    float turnDegreesPerSecond = 600;
    /// Metres a second squared, toward the velocity asked for, on the ground and in the air.
    float acceleration = 24;
    float airAcceleration = 5;
    /// Metres a second; faster wishes are cut to this.
    float maxSpeed = 6.5f;
    float stepHeight = 0.3f;  ///< Taller than this is a wall.
    float maxSlopeDegrees = 45;
    /// Metres a second squared, downward.
    float gravity = 16;
    /// How far below the feet the ground is still followed while walking: down stairs and over the tops of slopes.
    float groundSnap = 0.35f;
    float radius = 0.25f;
    float height = 1.6f;  ///< Of a standard body; the Skeleton's size scales it and the speeds.
    /// Casts for the ground see these.
    LayerSet groundLayers = LayerSet::AllBut({kIgnoreRaycastLayer});

    /// What is under the feet, as the last physics step found it.
    struct Ground {
        Ref<Collider> collider;
        Vec3 point;
        Vec3 normal{0, 1, 0};
        bool walkable = false;  ///< Not steeper than maxSlopeDegrees.
    };

    // The wish.

    /// Holds until the next call or Stop. `look` is a rotation whose yaw alone counts.
    void Move(float sideways, float forward, const Quat& look = {});
    /// Forgets the wish and the body's level velocity; a fall goes on.
    void Stop();
    /// The wish in metres a second along the body's own axes: x right, z forward.
    Vec3 RelativeInput() const;
    /// The wish as it was given, along the look rotation: for a body lying down, whose own axes point elsewhere.
    Vec3 Wish() const { return wish_; }
    /// For swimming, diving and the like: -1 down to 1 up.
    void SetVerticalInput(float input) { verticalInput_ = input; }
    float VerticalInput() const { return verticalInput_; }

    // Where the body is.

    /// Teleports, and keeps no velocity.
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    /// Throws upward, leaving the ground.
    void Launch(float upwardSpeed);

    bool IsGrounded() const { return grounded_; }
    /// Seconds since the feet last touched something; 0 on the ground.
    float AirborneSeconds() const { return airborneSeconds_; }
    const std::optional<Ground>& GroundBelow() const { return *ground_; }
    /// Metres a second, as the body last moved, carried or not.
    const Vec3& Velocity() const { return velocity_; }
    /// Whether it is going anywhere along the ground, or means to.
    bool IsMoving() const;
    /// The standard body's metres to this one's: the Skeleton's size, or 1 without one.
    float Size() const;

    // The body.

    PhysicsBody& Body() const;
    bool UsesGravity() const { return usesGravity_; }
    void SetUsesGravity(bool usesGravity) { usesGravity_ = usesGravity; }
    Collider& Capsule() const;
    CapsuleMode GetCapsuleMode() const;
    /// A capsule made solid where it stands in something (a body that gets up from a chair at a desk, or out of a
    /// bed) passes through what it stands in, but the floor, until it is clear of it.
    void SetCapsuleMode(CapsuleMode mode);
    /// Lets the capsule pass through whatever it stands in now but the floor, until it is out of it; as a capsule
    /// made solid through SetCapsuleMode does.
    void PassThroughWhatItStandsIn();
    /// A body that has pressed against another body or a piece of furniture for a while without getting on (two
    /// walkers meeting between desks, or one caught on a desk's corner) passes through it, until it is clear of it.
    /// Nobody passes through the player's body, the one with its CharacterPlayerInput on.
    static constexpr float kPassBodiesAfterSeconds = 1;
    /// What the capsule passes through until it is clear of it.
    const std::vector<Ref<Collider>>& PassingThrough() const { return *passing_; }
    /// From the feet to the top of the head, in metres of this body. Crouching lowers it.
    void SetCapsuleHeight(float metres);
    float CapsuleHeight() const { return capsuleHeight_; }
    /// Whether the capsule could grow to `metres` tall here without meeting a ceiling.
    bool HasHeadroom(float metres) const;

    // Abilities.

    /// All on the body, in the order they were added.
    std::vector<Ref<CharacterAbility>> Abilities() const;
    template <class T>
    Ref<T> Ability() const;
    template <class T>
    bool IsAbilityActive() const {
        const Ref<T> ability = Ability<T>();
        return ability && ability->IsActive();
    }
    /// Asks its CanStart, and whether a higher ability is in the way. True once it runs. A mover switched off (a body
    /// out of sight) still starts abilities, which then hold the body by steps of their own.
    bool TryStartAbility(CharacterAbility& ability);
    /// Asks its CanStop unless `force`. True once it is idle.
    bool TryStopAbility(CharacterAbility& ability, bool force = false);
    /// Stops `ability` without asking its CanStop, where the body has it and it runs.
    void ForceStop(const Ref<CharacterAbility>& ability);
    void StopAllAbilities(bool force = true);
    /// Whether an ability that is running holds the body still.
    bool IsMovementHeld() const;
    bool IsPlayerInputBlocked() const;
    /// Whether every ability that runs lets the hands use what they hold.
    bool AllowsItems() const;

    /// Walks to a point, setting the wish aside, then turns to `rotation` and calls `arrived`.
    void WalkTo(const Vec3& position, const Quat& rotation, float minimumSpeed, std::function<void()> arrived);
    void CancelWalk();
    bool IsWalkingToPoint() const { return target_->has_value(); }

    // Generic abilities and generic animations.

    /// Stops the fall, then has the body's GenericAnimation play `baseState` and `upperBodyState` (either "" to leave
    /// that layer alone). Without a GenericAnimation it does nothing.
    void TryStartGenericAnime(std::string baseState, std::string upperBodyState, bool canHaveItem, bool canMove,
                              bool autoStop);
    void TryStopGenericAnime();
    /// Starts the first GenericAbility of that name; false if none has it or it would not start.
    bool TryStartGeneric(std::string_view genericName);
    void TryStopGeneric(std::string_view genericName);
    void TryStopAllGeneric();

    // Water.

    /// Called by Water as the capsule comes and goes.
    void EnterWater(Water& water);
    void LeaveWater(const Water& water);
    /// The water the body is in, if any.
    Ref<Water> InWater() const;

    void OnWake() override;
    void OnDisable() override;
    void OnPhysicsStep() override;

private:
    struct Target {
        Vec3 position;
        Quat rotation;
        float minimumSpeed;
        std::function<void()> arrived;
    };
    /// Where the ground under the body went in the last step, so that the body goes with it. The pose is taken in the
    /// space of the body's parent, which carries the body by itself: ground that moves only with that parent (a ride
    /// that the body has been put under) leaves nothing more to do.
    struct Carrier {
        Ref<Transform> transform;
        Mat4 lastPose;
        Ref<Transform> parent;
    };

    float Step() const;
    void EnsureBodyParts();
    void ShapeCapsule();
    bool CanMoveItself() const;
    void RideCarrier();
    void FindGround();
    /// The top of what the feet are inside, straight above them, within the capsule's height; none where they are in
    /// nothing, or it is higher.
    std::optional<CastHit> TopOfWhatTheFeetAreIn(const Vec3& feet) const;
    /// Counts the time the body wishes to walk and does not get on (`moved`, metres a second in the last step); after a
    /// while it passes through the bodies it presses against.
    void PassBodiesInTheWay(const Vec3& moved);
    /// Lets what the capsule has come clear of meet it again.
    void LeaveWhatItPassedThrough();
    bool PassesThrough(const Collider& collider) const;
    /// Whether the collider belongs to this body: whether its Body is the mover's.
    bool IsOnBody(const Collider& collider) const;
    /// The capsule itself, or a collider of the same body.
    bool IsOwn(const Collider& collider) const;
    /// Whether the player plays `body` now.
    static bool IsPlayed(const SceneObject& body);
    void StartPassing(Collider& other, Collider& capsule);
    void StartAutomaticAbilities(const std::vector<Ref<CharacterAbility>>& abilities);
    /// The level velocity wished for, in the world.
    Vec3 WishedVelocity(std::vector<Ref<CharacterAbility>>& active);
    void TurnToward(const Vec3& direction);
    std::vector<Ref<CharacterAbility>> ActiveAbilities() const;
    static bool HoldsHeight(const std::vector<Ref<CharacterAbility>>& active);
    Vec3 NextVelocity(const Vec3& wished, bool heightHeld);
    void Settle(bool wasGrounded);
    void Animate(const std::vector<Ref<CharacterAbility>>& active);
    void PlayAbilityStates(const CharacterAbility& ability, bool restart);
    Ref<AnimationPlayer> Player() const;

    Vec3 wish_;  ///< Metres a second along the look rotation's yaw.
    Quat look_;
    float verticalInput_ = 0;
    bool usesGravity_ = true;
    float capsuleHeight_ = 0;  ///< 0 until it wakes.
    NotCloned<Ref<PhysicsBody>> body_;
    NotCloned<Ref<Collider>> capsule_;
    NotCloned<std::optional<Target>> target_;
    NotCloned<std::optional<Ground>> ground_;
    NotCloned<std::optional<Carrier>> carrier_;
    NotCloned<std::vector<Ref<Water>>> waters_;
    NotCloned<std::vector<Ref<Collider>>> passing_;
    NotCloned<std::array<std::string, kAnimationLayers.size()>> playing_;
    NotCloned<int> starts_;
    NotCloned<std::vector<Vec3>> steepRises_;  ///< Level directions in which steep ground rises beside the feet.
    NotCloned<std::optional<Vec3>> lastPosition_;
    /// The abilities on the object, gathered when its components were last added or removed.
    mutable NotCloned<std::vector<Ref<CharacterAbility>>> abilities_;
    mutable NotCloned<std::optional<std::uint32_t>> abilitiesVersion_;
    Vec3 velocity_;
    float groundHeight_ = 0;  ///< Of the ground's plane under the middle of the feet.
    bool grounded_ = false;
    bool sliding_ = false;   ///< On ground too steep to stand on.
    bool launched_ = false;  ///< Rising from a launch, and not to be caught by the ground yet.
    float airborneSeconds_ = 0;
    float blockedSeconds_ = 0;
    float yawRate_ = 0;  ///< Degrees a second, positive to the right.
};

template <class T>
Ref<T> CharacterMover::Ability() const {
    return Object().Get<T>();
}

}  // namespace kiramo
