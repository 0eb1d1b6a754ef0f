#pragma once

#include "platform/scene/events.h"

namespace kiramo {
class CharacterAbility;
}

/// The named events that a body with a CharacterMover hears and raises. Raise them on the body's own object.
namespace kiramo::CharacterEvents {

/// Stops (false) and resumes (true) the player's sticks and buttons on this body. Raised on a mount, it hands the
/// mount the rider's controls.
inline constexpr Event<bool> kOnAllowGameplayInput{"OnAllowGameplayInput"};
/// The body has come back to life where its respawner put it.
inline constexpr Event<> kOnRespawn{"OnRespawn"};
/// Health has run out: the force of the last blow, where it struck, and who struck it (empty for no one).
inline constexpr Event<Vec3, Vec3, Ref<SceneObject>> kOnDeathDetails{"OnDeathDetails"};
/// A blow has been taken: the amount, where it struck, its force and who struck it.
inline constexpr Event<float, Vec3, Vec3, Ref<SceneObject>> kOnHealthDamageDetails{"OnHealthDamageDetails"};
/// The feet have come down on something (true) or left it (false).
inline constexpr Event<bool> kOnGrounded{"OnCharacterGrounded"};
/// An ability on the body has started (true) or stopped (false).
inline constexpr Event<Ref<CharacterAbility>, bool> kOnAbilityActive{"OnCharacterAbilityActive"};
/// A rider has sat down in the saddle, parented to its mount's seat: raised on the rider.
inline constexpr Event<> kOnMounted{"OnRideMounted"};

}  // namespace kiramo::CharacterEvents
