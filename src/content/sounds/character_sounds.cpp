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
}  // namespace

void RegisterCharacterSounds() {
    Sounds::Register("Sound_SE/se_heal", Heal);
}

}  // namespace kiramo
