#pragma once

#include "platform/character/character_ability.h"

namespace kiramo {

/// Goes under from swimming when the player presses "Crouch", and swims about below the surface: the mover's vertical
/// input takes it down or up, and left alone it drifts up. Back at the surface it stops, and swimming takes over. The
/// depth it has come down counts on where the bottom stops it, so that in water too shallow to go under the height
/// at which it floats, it lies along the bottom for as long as the way back up would take.
class DiveAbility : public CharacterAbility {
public:
    DiveAbility() {
        inputName = "Crouch";
        startType = AbilityStart::ButtonDown;
        cameraState = "Dive";
    }

    float verticalSpeed = 1.6f;  ///< Metres a second, down or up, at full input.
    float driftSpeed = 0.3f;     ///< Metres a second up, with no input.
    /// Seconds of going down at full speed that the press itself gives.
    float plungeSeconds = 0.7f;
    float speedShare = 0.5f;

    bool CanStart() override;
    std::string_view StateFor(AnimationLayer layer) const override;
    bool HoldsHeight() const override { return true; }
    bool AllowsItems() const override { return false; }
    float SpeedFactor() const override { return speedShare; }
    bool MoveStep() override;
    void ShapeVelocity(Vec3& velocity) override;

protected:
    void Started() override;

private:
    float plungeLeft_ = 0;
    float depth_ = 0;  ///< Metres below the surface that the dive has taken it, bottom or not.
};

}  // namespace kiramo
