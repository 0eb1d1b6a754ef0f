/*
 * Gives a gun's hits their spark and their sound, the latter at a volume worked out from the
 * mixer's effects channel at the moment of the hit.
 */
#include "conversation/weapons/town_gun.h"

#include <algorithm>

#include "characters/effects/particle_manager.h"
#include "core/settings/setting_manager.h"
#include "platform/audio/mixer.h"
#include "platform/audio/sound_source.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

namespace {}  // namespace

float TownGun::ImpactVolume() {
    const float decibels = MainMixer().Decibels(kEffectsChannel);
    // Linear in decibels, not in loudness: with silence at -80, a channel at -20 gives (-20 + 80)
    // / 80 = 0.75.
    return std::clamp((decibels - Mixer::kSilentDecibels) / -Mixer::kSilentDecibels, 0.0f, 1.0f);
}

void TownGun::OnWake() {
    Gun::OnWake();
    // Read once, so a later change of the setting does not reach a gun already awake.
    surfaceEffects = !SettingManager::MemorySaving();
}

void TownGun::ShowSpark(const Vec3& point, const Quat& rotation) {
    const Ref<ParticleManager> effects = ParticleManager::Instance();
    if (!effects) return;
    const Quat own = sparkTemplate ? sparkTemplate->transform.Rotation() : FromEuler(0, 0, 0);
    effects->MakeParticle(point, rotation * own, ParticleManager::Ptype::SparkSmoke1);
}

void TownGun::PlayImpactSound(const Vec3& point) {
    if (impactSound) PlaySoundAt(impactSound, point, ImpactVolume());
}

}  // namespace kiramo
