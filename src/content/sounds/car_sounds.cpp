#include "content/sounds/car_sounds.h"

#include "platform/audio/synth.h"

namespace kiramo {

namespace {
constexpr float kLoopSeconds = 1;

/// A small engine ticking over: a low buzz with its firing pulse on top, muffled as if heard through the bonnet.
/// Played faster, it climbs into the whine of a car at speed.
Samples Engine() {
    Synth synth;
    const Filter muffle{Filter::Kind::LowPass, {900}, 0.8f};
    synth.Add({.wave = Wave::Saw,
               .pitch = {55},
               .length = kLoopSeconds,
               .volume = 0.5f,
               .attack = 0,
               .release = 0,
               .filter = muffle});
    synth.Add({.wave = Wave::Square,
               .pitch = {110},
               .length = kLoopSeconds,
               .volume = 0.2f,
               .attack = 0,
               .release = 0,
               .vibratoRate = 6,
               .vibratoDepth = 0.01f,
               .filter = muffle});
    synth.Add({.wave = Wave::Noise,
               .length = kLoopSeconds,
               .volume = 0.08f,
               .attack = 0,
               .release = 0,
               .filter = {Filter::Kind::BandPass, {300}, 1.5f}});
    return synth.FinishLoop(0.1f);
}

/// Rubber sliding over asphalt: a high, wavering squeal over a hiss.
Samples Skid() {
    Synth synth;
    synth.Add({.wave = Wave::Triangle,
               .pitch = {1250},
               .length = kLoopSeconds,
               .volume = 0.25f,
               .attack = 0,
               .release = 0,
               .vibratoRate = 9,
               .vibratoDepth = 0.03f});
    synth.Add({.wave = Wave::Noise,
               .length = kLoopSeconds,
               .volume = 0.3f,
               .attack = 0,
               .release = 0,
               .filter = {Filter::Kind::BandPass, {2400}, 2}});
    return synth.FinishLoop(0.1f);
}
}  // namespace

void RegisterCarSounds() {
    Sounds::Register(CarSounds::kEngine, Engine);
    Sounds::Register(CarSounds::kSkid, Skid);
}

}  // namespace kiramo
