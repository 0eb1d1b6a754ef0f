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
}  // namespace

void RegisterCharacterSounds() {
    Sounds::Register("Sound_SE/se_heal", Heal);
    Sounds::Register("Sound_SE/Splash", Splash);
}

}  // namespace kiramo
