#include "content/sounds/character_sounds.h"

#include "platform/audio/synth.h"

namespace kiramo {

namespace {
/// Three soft bells climbing a major chord.
Samples Heal() {
    Synth synth;
    for (const auto& [note, start] : {std::pair{"C6", 0.0f}, {"E6", 0.08f}, {"G6", 0.16f}})
        synth.Add({.pitch = {NoteHertz(note)}, .start = start, .length = 0.4f, .volume = 0.3f, .halfLife = 0.09f});
    return synth.Finish();
}

/// A body going into water: a rush of noise that falls from bright to dull, and the drops that come down after it.
Samples Splash() {
    Synth synth;
    synth.Add({.wave = Wave::Noise,
               .length = 0.5f,
               .volume = 0.6f,
               .attack = 0.01f,
               .halfLife = 0.12f,
               .filter = {.kind = Filter::Kind::LowPass, .frequency = {5000, 700}}});
    synth.Add({.wave = Wave::Noise,
               .length = 0.25f,
               .volume = 0.3f,
               .halfLife = 0.05f,
               .filter = {.kind = Filter::Kind::BandPass, .frequency = {1800, 900}, .resonance = 2}});
    for (const auto& [note, start] : {std::pair{"A5", 0.18f}, {"E6", 0.27f}, {"C6", 0.36f}})
        synth.Add({.pitch = {NoteHertz(note), NoteHertz(note) * 1.3f},
                   .start = start,
                   .length = 0.08f,
                   .volume = 0.12f,
                   .halfLife = 0.02f});
    return synth.Finish();
}

/// A rider's delighted shriek: a bright "eee!" that leaps up and wavers, through a vowel of two band-passes.
Samples RideScream() {
    Synth synth;
    for (const float formant : {2800.0f, 3600.0f})
        synth.Add({.wave = Wave::Saw,
                   .pitch = {NoteHertz("A5"), NoteHertz("E6")},
                   .length = 0.7f,
                   .volume = 0.22f,
                   .attack = 0.03f,
                   .release = 0.25f,
                   .vibratoRate = 7,
                   .vibratoDepth = 0.03f,
                   .filter = {.kind = Filter::Kind::BandPass, .frequency = {formant}, .resonance = 2}});
    return synth.Finish();
}
}  // namespace

void RegisterCharacterSounds() {
    Sounds::Register("Sound_SE/se_heal", Heal);
    Sounds::Register("Sound_SE/Splash", Splash);
    Sounds::Register("Sound_VOICE/hito_ge_himei01_Short_m", RideScream);
}

}  // namespace kiramo
