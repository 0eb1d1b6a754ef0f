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

/// A siren's two notes, high and low, each held half a second, bright as a horn through a loudspeaker.
Samples Siren() {
    Synth synth;
    for (const auto& [start, hertz] : {std::pair{0.0f, 960.0f}, {0.5f, 770.0f}})
        synth.Add({.wave = Wave::Square,
                   .pitch = {hertz},
                   .start = start,
                   .length = 0.5f,
                   .volume = 0.25f,
                   .attack = 0.01f,
                   .release = 0.01f,
                   .filter = {Filter::Kind::LowPass, {2600}, 0.8f}});
    return synth.FinishLoop(0.02f);
}

/// A bump of sheet metal: a dull thud with a short clatter.
Samples Impact() {
    Synth synth;
    synth.Add({.wave = Wave::Sine, .pitch = {120, 60}, .length = 0.3f, .volume = 0.8f, .halfLife = 0.06f});
    synth.Add({.wave = Wave::Noise,
               .length = 0.25f,
               .volume = 0.5f,
               .halfLife = 0.04f,
               .filter = {Filter::Kind::BandPass, {1600}, 1.2f}});
    return synth.Finish();
}

/// Two reeds a third apart: a small car's horn.
Samples Horn() {
    Synth synth;
    for (const float hertz : {415.0f, 523.0f})
        synth.Add({.wave = Wave::Saw,
                   .pitch = {hertz},
                   .length = 0.45f,
                   .volume = 0.25f,
                   .filter = {Filter::Kind::LowPass, {1800}, 0.9f}});
    return synth.Finish();
}
}  // namespace

void RegisterCarSounds() {
    Sounds::Register(CarSounds::kSiren, Siren);
    Sounds::Register(CarSounds::kImpact, Impact);
    Sounds::Register(CarSounds::kHorn, Horn);
    Sounds::Register(CarSounds::kEngine, Engine);
    Sounds::Register(CarSounds::kSkid, Skid);
}

}  // namespace kiramo
