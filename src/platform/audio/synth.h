#pragma once

#include <string_view>

#include "platform/audio/sound.h"
#include "platform/math/random.h"

namespace kiramo {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

/// A pitch or a filter's frequency. With an `end`, it glides there over the length of the tone.
struct Hertz {
    float start = 440;
    float end = 0;
};

/// The frequency of a note such as "A4", "F#5" or "Bb3".
float NoteHertz(std::string_view note);

struct Filter {
    enum class Kind { None, LowPass, BandPass, HighPass };

    Kind kind = Kind::None;
    Hertz frequency{};
    float resonance = 0.7f;  ///< Higher rings more. A saw through two sharp band-passes makes a vowel.
};

/// One layer of a sound. Times are in seconds.
struct Tone {
    Wave wave = Wave::Sine;
    Hertz pitch{};
    float start = 0;
    float length = 0.2f;
    float volume = 0.5f;
    float attack = 0.004f;   ///< Fading in.
    float halfLife = 0;      ///< Dying away like something struck; 0 holds the tone.
    float release = 0.02f;   ///< Fading out at the end.
    float vibratoRate = 0;   ///< Hertz.
    float vibratoDepth = 0;  ///< As a share of the pitch.
    Filter filter{};
};

/// Makes a sound by adding tones together. The same recipe always gives the same samples.
///
///     Synth().Add({.pitch = {NoteHertz("E6")}, .length = 0.3f, .halfLife = 0.05f}).Echo(0.08f, 0.3f).Finish()
class Synth {
public:
    Synth& Add(const Tone& tone);
    /// Repeats everything so far every `delay` seconds, each time `gain` (below 1) as loud, until it has died away.
    Synth& Echo(float delay, float gain);

    /// Turned down as a whole if it would clip.
    Samples Finish() const;
    /// For a loop: the last `overlap` seconds are blended into the first, so that there is no seam. Give its tones no
    /// attack and no release.
    Samples FinishLoop(float overlap) const;

private:
    Samples samples_;
    RandomSource noise_;
};

}  // namespace kiramo
