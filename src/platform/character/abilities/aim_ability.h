#pragma once

#include "platform/character/character_ability.h"

namespace kiramo {

/// Holds a gun up while one is equipped and the body's abilities allow it (not in water or in a saddle): plays its aim
/// state on the upper body and turns the body toward the aim.
/// The aim is `target` when set, as for a guard or a turret's mark; on the player's body the point at the middle
/// of the main camera's view; otherwise straight ahead.
class AimAbility : public CharacterAbility {
public:
    AimAbility() { startType = AbilityStart::Automatic; }

    Ref<Transform> target;
    float turnDegreesPerSecond = 720;
    /// How far ahead the aim lies when nothing is in view.
    float reach = 60;

    /// The point that shots go toward now.
    Vec3 AimPoint() const;

    bool IsConcurrent() const override { return true; }
    bool CanStart() override;
    std::string_view StateFor(AnimationLayer layer) const override;
    bool MoveStep() override;
};

}  // namespace kiramo
