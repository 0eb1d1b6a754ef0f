#include "content/sounds/action_sounds.h"

#include <utility>

#include "platform/audio/synth.h"

namespace kiramo {

namespace {
/// A bouncy little tune in three, played on the black keys with a bass note on each bar, that goes round and round
/// for as long as the piano is played.
Samples PianoTune() {
    constexpr float kBeat = 0.22f;
    constexpr std::pair<const char*, int> kMelody[] = {
        {"Eb5", 0},  {"Db5", 1},  {"Gb4", 2},  {"Gb4", 4},  {"Gb4", 6},  {"Eb5", 8},  {"Db5", 9},  {"Gb4", 10},
        {"Gb4", 12}, {"Gb4", 14}, {"Eb5", 16}, {"Db5", 17}, {"Gb4", 18}, {"Db5", 20}, {"Bb4", 22}, {"Ab4", 24},
        {"Bb4", 25}, {"Ab4", 26}, {"Gb4", 28}, {"Ab4", 30}, {"Bb4", 32}, {"Db5", 34}};
    constexpr const char* kBass[] = {"Gb3", "Db3", "Gb3", "Db3", "Ab3", "Db3"};
    constexpr int kBeats = 36;
    Synth synth;
    for (const auto& [note, beat] : kMelody)
        synth.Add({.wave = Wave::Triangle,
                   .pitch = {NoteHertz(note)},
                   .start = kBeat * static_cast<float>(beat),
                   .length = kBeat * 1.8f,
                   .volume = 0.35f,
                   .attack = 0,
                   .halfLife = 0.16f,
                   .release = 0});
    for (int bar = 0; bar < kBeats / 6; ++bar)
        synth.Add({.pitch = {NoteHertz(kBass[bar])},
                   .start = kBeat * 6.0f * static_cast<float>(bar),
                   .length = kBeat * 5.5f,
                   .volume = 0.25f,
                   .attack = 0,
                   .halfLife = 0.3f,
                   .release = 0});
    // One beat of the end laid over the start, so that the tune closes its circle without a click.
    synth.Add({.pitch = {NoteHertz("Gb4")}, .start = kBeat * kBeats, .length = kBeat, .volume = 0, .attack = 0});
    return synth.FinishLoop(kBeat);
}

/// A charm taking hold: a shimmer of high bells climbing an arpeggio.
Samples Holy() {
    Synth synth;
    constexpr const char* kNotes[] = {"C6", "E6", "G6", "C7", "E7"};
    for (int i = 0; i < 5; ++i) {
        const float start = 0.06f * static_cast<float>(i);
        synth.Add(
            {.pitch = {NoteHertz(kNotes[i])}, .start = start, .length = 0.9f, .volume = 0.16f, .halfLife = 0.22f});
        synth.Add({.pitch = {2.01f * NoteHertz(kNotes[i])},
                   .start = start,
                   .length = 0.4f,
                   .volume = 0.05f,
                   .halfLife = 0.08f});
    }
    return synth.Echo(0.11f, 0.3f).Finish();
}

/// Something hard knocked over: a dull thud with a rattle on top.
Samples Hit() {
    Synth synth;
    synth.Add({.pitch = {180, 70}, .length = 0.18f, .volume = 0.6f, .attack = 0.001f, .halfLife = 0.04f});
    synth.Add({.wave = Wave::Noise,
               .length = 0.12f,
               .volume = 0.5f,
               .attack = 0.001f,
               .halfLife = 0.02f,
               .filter = {Filter::Kind::BandPass, {1800}, 1.2f}});
    return synth.Finish();
}
/// A bronze bell struck: a low strike tone and its ringing partials, dying away slowly. `pitch` is its note.
Samples Bell(const char* pitch) {
    Synth synth;
    const float f = NoteHertz(pitch);
    constexpr float kPartials[][3] = {{0.5f, 0.22f, 1.6f}, {1, 0.3f, 1.1f},   {1.19f, 0.14f, 0.8f},
                                      {1.5f, 0.1f, 0.6f},  {2, 0.08f, 0.45f}, {2.74f, 0.05f, 0.25f}};
    for (const auto& [ratio, volume, halfLife] : kPartials)
        synth.Add({.pitch = {ratio * f}, .length = 3.2f, .volume = volume, .attack = 0.002f, .halfLife = halfLife});
    synth.Add({.wave = Wave::Noise,
               .length = 0.05f,
               .volume = 0.2f,
               .attack = 0.001f,
               .halfLife = 0.01f,
               .filter = {Filter::Kind::BandPass, {2400}, 1.5f}});
    return synth.Finish();
}

/// A wall coming down: a heavy thump, a long crumbling rumble, and boards and bricks clattering down after it.
Samples HouseBreak() {
    Synth synth;
    synth.Add({.pitch = {120, 40}, .length = 0.5f, .volume = 0.8f, .attack = 0.002f, .halfLife = 0.12f});
    synth.Add({.wave = Wave::Noise,
               .length = 1.4f,
               .volume = 0.55f,
               .attack = 0.01f,
               .halfLife = 0.35f,
               .filter = {Filter::Kind::LowPass, {700}}});
    for (int i = 0; i < 6; ++i)
        synth.Add({.wave = Wave::Noise,
                   .start = 0.25f + 0.17f * static_cast<float>(i),
                   .length = 0.1f,
                   .volume = 0.35f - 0.04f * static_cast<float>(i),
                   .attack = 0.001f,
                   .halfLife = 0.025f,
                   .filter = {Filter::Kind::BandPass, {1400.0f + 300.0f * static_cast<float>(i % 3)}, 1.2f}});
    return synth.Finish();
}
/// Two palms clapped together once: a dry slap with a short, hollow ring.
Samples Clap() {
    Synth synth;
    synth.Add({.wave = Wave::Noise,
               .length = 0.09f,
               .volume = 0.7f,
               .attack = 0.001f,
               .halfLife = 0.012f,
               .filter = {Filter::Kind::BandPass, {1100}, 0.9f}});
    synth.Add({.pitch = {420, 380}, .length = 0.06f, .volume = 0.2f, .attack = 0.001f, .halfLife = 0.015f});
    return synth.Finish();
}
}  // namespace

void RegisterActionSounds() {
    Sounds::Register("Sound_SE/Piano_NekoFunjatta", PianoTune);
    Sounds::Register("Sound_SE/Holy (2)", Holy);
    Sounds::Register("Sound_SE/hit1", Hit);
    // The two claps of a prayer at the shrine, which its motion asks for.
    Sounds::Register("Sound_SE/ShrineClap", Clap);
    // The chapel's bell, as it is knocked: two strikes, one a little higher.
    Sounds::Register("Sound_VOICE/ChapelBell1", [] { return Bell("G4"); });
    Sounds::Register("Sound_VOICE/ChapelBell2", [] { return Bell("A4"); });
    Sounds::Register("Sound_SE/HouseBreak", HouseBreak);
}

}  // namespace kiramo
