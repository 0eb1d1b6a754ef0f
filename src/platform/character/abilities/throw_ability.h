#pragma once

#include <string>

#include "platform/character/character_ability.h"

namespace kiramo {

/// Throws a grenade when its input ("Throw") is pressed and the Inventory holds one of `kind`: plays "Throw" on the
/// upper body and, `releaseSeconds` in, takes a copy of `grenadeTemplate` (with a Projectile) from the pool at the
/// hand and sends it toward the AimAbility's aim, or ahead, in an arc.
class ThrowAbility : public CharacterAbility {
public:
    ThrowAbility() {
        inputName = "Throw";
        startType = AbilityStart::ButtonDown;
    }

    std::string kind = "Grenade";
    Ref<SceneObject> grenadeTemplate;
    /// Where it leaves the hand; the body's chest height when empty.
    Ref<Transform> hand;
    float releaseSeconds = 0.35f;
    float throwSeconds = 0.8f;
    float speed = 9;       ///< Metres a second.
    float upward = 0.35f;  ///< How much the throw rises, as a share of its speed.

    bool IsConcurrent() const override { return true; }
    bool CanStart() override;
    std::string_view StateFor(AnimationLayer layer) const override;
    bool MoveStep() override;

protected:
    void Started() override;
    void Stopped() override;

private:
    void Release();

    float elapsed_ = 0;
    bool released_ = false;
};

}  // namespace kiramo
