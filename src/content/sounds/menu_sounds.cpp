/*
 * Synthesises the short sounds of the menus and the camera, with no state shared between them:
 * each function layers voices in its own Synth and returns the finished samples.
 * RegisterMenuSounds hands over the functions themselves, not their results, each under its path.
 */
#include "content/sounds/menu_sounds.h"

#include "platform/audio/synth.h"

namespace kiramo {

namespace {
Samples Click() {
    return Synth().Add({.pitch = {900, 1500}, .length = 0.08f, .volume = 0.45f, .halfLife = 0.018f}).Finish();
}

/// Two small bells, a fifth apart.
Samples Confirmation() {
    Synth synth;
    for (const auto& [note, start] : {std::pair{"A5", 0.0f}, {"E6", 0.07f}}) {
        synth.Add({.pitch = {NoteHertz(note)}, .start = start, .length = 0.35f, .volume = 0.35f, .halfLife = 0.06f});
        // A faint overtone at three times the note, 2640 Hz over A5's 880, whose shorter half-life
        // leaves the plain note ringing after the strike.
        synth.Add(
            {.pitch = {3 * NoteHertz(note)}, .start = start, .length = 0.15f, .volume = 0.08f, .halfLife = 0.02f});
    }
    return synth.Finish();
}

/// A quiz-show buzzer: a short buzz and a longer one.
Samples Refusal() {
    Synth synth;
    // The first buzz ends at 0.09 s and the second starts at 0.13, so a gap of 0.04 s separates
    // them. The two close pitches beat 165 - 156 = 9 times a second, which makes it rough.
    for (const auto& [start, length] : {std::pair{0.0f, 0.09f}, {0.13f, 0.22f}})
        for (const float hertz : {156.0f, 165.0f})
            synth.Add({.wave = Wave::Square,
                       .pitch = {hertz},
                       .start = start,
                       .length = length,
                       .volume = 0.14f,
                       .filter = {Filter::Kind::LowPass, {1400}}});
    return synth.Finish();
}

// Two clicks of filtered noise, the second lower; the first ends at 0.08 s, just before the other
// starts at 0.085.
Samples Shutter() {
    Synth synth;
    for (const auto& [start, hertz] : {std::pair{0.0f, 3800.0f}, {0.085f, 2400.0f}})
        synth.Add({.wave = Wave::Noise,
                   .start = start,
                   .length = 0.08f,
                   .volume = 1.2f,
                   .attack = 0.001f,
                   .halfLife = 0.012f,
                   .filter = {Filter::Kind::BandPass, {hertz}, 1.5f}});
    return synth.Finish();
}
}  // namespace

void RegisterMenuSounds() {
    Sounds::Register("Sound_SE/itemmodesem", Click);
    Sounds::Register("Sound_SE/se_button_enter", Confirmation);
    Sounds::Register("Sound_SE/buis", Refusal);
    Sounds::Register("Sound_SE/camerashutterm", Shutter);
}

}  // namespace kiramo
