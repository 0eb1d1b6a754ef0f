#include "content/sounds/vehicle_sounds.h"

#include "platform/audio/synth.h"

namespace kiramo {

namespace {
/// The flames catching: a soft thump, then a rush of air that opens up and settles into a roar.
Samples FireBurst() {
    Synth synth;
    synth.Add({.pitch = {120, 55}, .length = 0.25f, .volume = 0.5f, .attack = 0.002f, .halfLife = 0.07f});
    synth.Add({.wave = Wave::Noise,
               .length = 0.7f,
               .volume = 0.55f,
               .attack = 0.01f,
               .halfLife = 0.25f,
               .release = 0.15f,
               .filter = {Filter::Kind::LowPass, {500, 2600}, 0.8f}});
    synth.Add({.wave = Wave::Noise,
               .start = 0.05f,
               .length = 0.5f,
               .volume = 0.25f,
               .attack = 0.03f,
               .halfLife = 0.2f,
               .release = 0.1f,
               .filter = {Filter::Kind::BandPass, {900, 300}, 1.4f}});
    return synth.Finish();
}

/// The flames going out: the roar falls away into a low, breathy puff.
Samples FireBoo() {
    Synth synth;
    synth.Add({.wave = Wave::Noise,
               .length = 0.6f,
               .volume = 0.5f,
               .attack = 0.005f,
               .halfLife = 0.18f,
               .release = 0.2f,
               .filter = {Filter::Kind::LowPass, {1800, 200}, 0.9f}});
    synth.Add({.pitch = {90, 45}, .length = 0.35f, .volume = 0.3f, .attack = 0.01f, .halfLife = 0.12f});
    return synth.Finish();
}
}  // namespace

void RegisterVehicleSounds() {
    Sounds::Register("Sound_SE/fireburst1", FireBurst);
    Sounds::Register("Sound_SE/fireboo1", FireBoo);
}

}  // namespace kiramo
