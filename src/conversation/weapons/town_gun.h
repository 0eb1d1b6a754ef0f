#pragma once

#include <string_view>

#include "platform/character/weapons/gun.h"

namespace kiramo {

/// A gun as the town shows it. Every hit puffs the pooled spark smoke of the ParticleManager where the spark would
/// be, and sounds as loud as the effects slider lets it ("SEVolume": -80 dB silent, 0 dB full). A gun made while
/// memory saving is on fires without shells or smoke and leaves no marks or dust.
class TownGun : public Gun {
public:
    static constexpr std::string_view kEffectsChannel = "SEVolume";

    /// The share of full volume at which the effects slider plays a hit.
    static float ImpactVolume();

    void OnWake() override;

protected:
    void ShowSpark(const Vec3& point, const Quat& rotation) override;
    void PlayImpactSound(const Vec3& point) override;
};

}  // namespace kiramo
