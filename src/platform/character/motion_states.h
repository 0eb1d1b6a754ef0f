#pragma once

#include <string_view>

/// The names by which the character controller drives a body's AnimationPlayer. A body's AnimationSet must have every
/// parameter below and every state that its abilities ask for; a state that is asked for and missing is a fault.
namespace kiramo::MotionStates {

// Parameters that the controller writes in every step.
/// Speeds are in the standard body's metres (see Skeleton::Size), so that the feet of a small body keep pace too.
inline constexpr std::string_view kForward = "Forward";        ///< Metres a second along the body's facing.
inline constexpr std::string_view kHorizontal = "Horizontal";  ///< Metres a second toward the body's right.
inline constexpr std::string_view kYaw = "Yaw";                ///< Degrees a second of turning, positive to the right.
inline constexpr std::string_view kGrounded = "Grounded";      ///< 1 while the feet are on something.
inline constexpr std::string_view kHeight = "Height";          ///< Metres a second upward: for rising and falling.

// Base-layer states.
inline constexpr std::string_view kMovement = "Movement";  ///< Standing, walking and running, blended by kForward.
inline constexpr std::string_view kTurn = "Turn";          ///< Turning on the spot, blended by kYaw.
inline constexpr std::string_view kCrouch = "Crouch";      ///< Crouched still and crouched walking, by kForward.
inline constexpr std::string_view kJump = "Jump";          ///< The take-off, held at its top.
inline constexpr std::string_view kFall = "Fall";          ///< Looping while in the air.
inline constexpr std::string_view kLand = "Land";          ///< Once, on touching down after a fall.
inline constexpr std::string_view kSwim = "Swim";          ///< At the surface: treading water to swimming, by kForward.
inline constexpr std::string_view kDive = "Dive";          ///< Under water, by kForward.
inline constexpr std::string_view kRide = "Ride";          ///< Astride a mount, still to galloping, by kForward.
inline constexpr std::string_view kSit = "Sit_Movement";   ///< Seated on a chair.
inline constexpr std::string_view kLie = "bed_01";         ///< Lying on the back, asleep.
inline constexpr std::string_view kGetUp = "getup_A2";     ///< Getting up from lying face up.
inline constexpr std::string_view kGetUpFaceDown = "GetUpFaceDown";  ///< Getting up from lying face down.
/// Taking a thing that someone hands over: on the upper body alone while seated, else on both layers.
inline constexpr std::string_view kTakeHandedItem = "Get01";
inline constexpr std::string_view kFireDamage = "Fire Damage";
inline constexpr std::string_view kPickUp = "PickUp";  ///< Bending down to take something, then standing.
inline constexpr std::string_view kKick = "Kick";

// Upper-body states.
inline constexpr std::string_view kPunch = "Punch";
inline constexpr std::string_view kAimPistol = "AimPistol";
inline constexpr std::string_view kAimRifle = "AimRifle";
inline constexpr std::string_view kThrow = "Throw";
inline constexpr std::string_view kReload = "Reload";

// Additive states: a flinch over whatever is playing.
inline constexpr std::string_view kFrontDamage = "Front Damage";
inline constexpr std::string_view kBackDamage = "Back Damage";

// Named events that the clips raise on the body.
inline constexpr std::string_view kOnFootstep = "OnFootstep";  ///< Event<int>: 0 the left foot, 1 the right.
inline constexpr std::string_view kOnMeleeHit = "OnMeleeHit";  ///< When a punch or kick lands.
inline constexpr std::string_view kOnKickAttackStart = "OnKickAttackStart";
inline constexpr std::string_view kOnKickAttackEnd = "OnKickAttackEnd";
inline constexpr std::string_view kOnDamageComplete = "OnAnimatorDamageVisualizationComplete";
inline constexpr std::string_view kOnPickedUp = "OnPickedUp";  ///< The moment the hand reaches the item.
inline constexpr std::string_view kOnGetUpEnd = "OnGetUpEnd";

}  // namespace kiramo::MotionStates
