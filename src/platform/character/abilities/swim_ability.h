#pragma once

#include "platform/character/character_ability.h"

namespace kiramo {

/// Swims at the surface of deep Water, head and shoulders out, from the moment the water is deep enough until the
/// feet find ground shallow enough to stand on or the body leaves the water.
class SwimAbility : public CharacterAbility {
public:
    SwimAbility() {
        startType = AbilityStart::Automatic;
        cameraState = "Swim";
    }

    // In the standard body's metres below the surface.
    float startDepth = 1.15f;  ///< Of the feet, at which it starts swimming.
    float floatDepth = 1.25f;  ///< Of the feet while swimming.
    float standDepth = 1.0f;   ///< Of ground under the feet that is shallow enough to stand on.
    float speedShare = 0.6f;
    /// Seconds over which the body settles at the surface.
    float settleSeconds = 0.3f;

    /// Where the feet float, in the world; 0 out of water.
    float FloatHeight() const;
    /// Whether the feet have found ground shallow enough to stand on.
    bool CanStand() const;

    bool CanStart() override;
    std::string_view StateFor(AnimationLayer layer) const override;
    bool HoldsHeight() const override { return true; }
    bool AllowsItems() const override { return false; }
    float SpeedFactor() const override { return speedShare; }
    bool MoveStep() override;
    void ShapeVelocity(Vec3& velocity) override;
};

}  // namespace kiramo
