#pragma once

#include "platform/character/character_ability.h"
#include "platform/physics/casts.h"

namespace kiramo {

class Interactable;

/// Uses the nearest Interactable in reach and in front of the body when the player presses "Action", and is done.
class InteractAbility : public CharacterAbility {
public:
    InteractAbility() {
        inputName = "Action";
        startType = AbilityStart::ButtonDown;
    }

    /// How far to either side of straight ahead something may be.
    float maxDegreesOffFront = 75;
    CastFilter filter{.triggers = true};

    /// What it would use now, if anything.
    Ref<Interactable> Target() const;

    bool IsConcurrent() const override { return true; }
    bool CanStart() override { return bool(Target()); }
    bool MoveStep() override;

protected:
    void Started() override;
};

}  // namespace kiramo
