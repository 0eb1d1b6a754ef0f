/*
 * Renders sounds into one float buffer, samples_, which the calls share. Add runs each tone sample
 * by sample through oscillator, filter and envelope and mixes it in, Echo feeds the buffer back
 * into itself, and Finish or FinishLoop returns a scaled copy. Order matters: Echo repeats only
 * what was added before it, and noise tones draw in turn from one random source. Finishing leaves
 * samples_ as it was, so a recipe can go on afterwards.
 */
#include "platform/audio/synth.h"

#include <algorithm>
#include <stdexcept>

namespace kiramo {

namespace {
// The share of its loudness at which an echo counts as died away.
constexpr float kInaudible = 0.001f;

std::size_t SampleCount(float seconds) {
    // Negative times become 0 before the cast, which would otherwise wrap them to a huge count.
    return static_cast<std::size_t>(std::max(0, RoundToInt(seconds * kSampleRate)));
}

/// Even in pitch, not in hertz.
float Glide(const Hertz& hertz, float progress) {
    // Equal steps of progress multiply by equal ratios: from 220 to 880, halfway is 440, not 550.
    // An end of 0 means no glide.
    return hertz.end > 0 ? hertz.start * std::pow(hertz.end / hertz.start, progress) : hertz.start;
}

/// Rounds off a wave's jump at phase 0, which would otherwise whistle at high pitches.
float SoftenJump(float phase, float step) {
    // Within one step of the jump this runs from -1 at phase 0 back to 0, and the next line rises
    // from 0 to 1 just before it. Subtracted from a saw, both sides of the jump meet at 0.
    if (phase < step) return -(phase / step - 1) * (phase / step - 1);
    if (phase > 1 - step) return ((phase - 1) / step + 1) * ((phase - 1) / step + 1);
    return 0;
}

float Oscillate(Wave wave, float phase, float step, RandomSource& noise) {
    switch (wave) {
        case Wave::Sine: return std::sin(2 * kPi * phase);
        // The quarter shift makes it start at 0 and rise, as the sine does: phase 0.25 gives 1 and
        // 0.75 gives -1.
        case Wave::Triangle: return 1 - 4 * std::abs(Wrap(phase + 0.25f, 1) - 0.5f);
        case Wave::Square:
            // A square jumps up at phase 0 and down at 0.5, so it is softened twice, with opposite
            // signs.
            return (phase < 0.5f ? 1 : -1) + SoftenJump(phase, step) - SoftenJump(Wrap(phase + 0.5f, 1), step);
        case Wave::Saw: return 2 * phase - 1 - SoftenJump(phase, step);
        case Wave::Noise: return noise.Float(-1, 1);
    }
    return 0;
}

float Envelope(const Tone& tone, float time) {
    // A ramp of no length counts as complete, which also avoids dividing by zero.
    const auto ramp = [](float elapsed, float length) { return length > 0 ? Clamp01(elapsed / length) : 1; };
    // With a half-life of 0.05, a quarter of the volume is left after 0.1 seconds.
    const float decay = tone.halfLife > 0 ? std::exp2(-time / tone.halfLife) : 1;
    return tone.volume * decay * ramp(time, tone.attack) * ramp(tone.length - time, tone.release);
}

/// A state-variable filter, which stays steady while its frequency glides.
class FilterState {
public:
    float Pass(const Filter& filter, float progress, float input) {
        if (filter.kind == Filter::Kind::None) return input;
        // The tangent runs off to infinity at half the sample rate, so the frequency is held just
        // below it.
        const float gain = std::tan(kPi * std::min(Glide(filter.frequency, progress) / kSampleRate, 0.49f));
        const float damping = 1 / filter.resonance;
        // Solves for this sample's high output directly, from the state the last sample left, so
        // the feedback needs no delay of a sample.
        const float high = (input - (damping + gain) * band_ - low_) / (1 + gain * (damping + gain));
        const float band = gain * high + band_;
        const float low = gain * band + low_;
        band_ = band + gain * high;
        low_ = low + gain * band;
        // Scaling by the damping keeps the peak of the band level however high the resonance.
        if (filter.kind == Filter::Kind::BandPass) return band * damping;
        return filter.kind == Filter::Kind::LowPass ? low : high;
    }

private:
    float band_ = 0;
    float low_ = 0;
};

Samples WithoutClipping(Samples samples) {
    // Starting at 1 means quiet sounds are not raised; a peak of 2 halves every sample.
    float peak = 1;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    for (float& sample : samples) sample /= peak;
    return samples;
}
}  // namespace

float NoteHertz(std::string_view note) {
    const bool altered = note.size() == 3 && (note[1] == '#' || note[1] == 'b');
    // A letter's place in the string is its semitone above C: D is 2, A is 9. An empty note yields
    // npos here, so note[0] is never read.
    const std::size_t letter = note.size() == 2 || altered ? std::string_view("C D EF G A B").find(note[0]) : note.npos;
    if (letter == note.npos || note[0] == ' ' || note.back() < '0' || note.back() > '9')
        throw std::invalid_argument("\"" + std::string(note) + "\" is not a note");
    // Bb3 gives 36 + 11 - 1 = 46, which is 11 semitones below A4 at 57, so about 233 hertz.
    const int semitone = (note.back() - '0') * 12 + static_cast<int>(letter) + (!altered ? 0 : note[1] == '#' ? 1 : -1);
    constexpr int kSemitoneOfA4 = 4 * 12 + 9;
    return 440 * std::exp2(static_cast<float>(semitone - kSemitoneOfA4) / 12);
}

Synth& Synth::Add(const Tone& tone) {
    const std::size_t first = SampleCount(tone.start), count = SampleCount(tone.length);
    // Only ever grows the buffer; the new samples are zero, ready to be added to.
    samples_.resize(std::max(samples_.size(), first + count));
    FilterState filter;
    float phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const float time = static_cast<float>(i) / kSampleRate, progress = time / tone.length;
        const float vibrato = 1 + tone.vibratoDepth * std::sin(2 * kPi * tone.vibratoRate * time);
        const float step = Glide(tone.pitch, progress) * vibrato / kSampleRate;
        const float raw = Oscillate(tone.wave, phase, step, noise_);
        samples_[first + i] += filter.Pass(tone.filter, progress, raw) * Envelope(tone, time);
        // Phase is summed step by step rather than worked out from the time, so a glide or vibrato
        // bends the pitch without a jump in the wave.
        phase = Wrap(phase + step, 1);
    }
    return *this;
}

Synth& Synth::Echo(float delay, float gain) {
    // Written as a negation so that NaN is refused too.
    if (!(gain > 0 && gain < 1)) throw std::invalid_argument("an echo's gain lies between 0 and 1");
    const std::size_t gap = SampleCount(delay);
    // Counts the repeats until gain to that power is inaudible: a gain of 0.3 gives 5.74, rounded
    // up to 6.
    const auto repeats = static_cast<std::size_t>(std::ceil(std::log(kInaudible) / std::log(gain)));
    samples_.resize(samples_.size() + gap * repeats);
    // Must run forward: each sample read already holds its own echoes, so one pass yields gain,
    // gain squared and so on.
    for (std::size_t i = gap; i < samples_.size(); ++i) samples_[i] += samples_[i - gap] * gain;
    return *this;
}

Samples Synth::Finish() const {
    return WithoutClipping(samples_);
}

Samples Synth::FinishLoop(float overlap) const {
    // At most half, so that the tail and the start it is blended into never share samples.
    const std::size_t blended = std::min(SampleCount(overlap), samples_.size() / 2);
    Samples loop(samples_.begin(), samples_.end() - static_cast<std::ptrdiff_t>(blended));
    // Of 1000 samples with 100 blended, the loop keeps 900 and starts on sample 900, the one that
    // followed its last. From there it fades over to the original start.
    for (std::size_t i = 0; i < blended; ++i)
        loop[i] = Lerp(samples_[loop.size() + i], loop[i], static_cast<float>(i) / static_cast<float>(blended));
    return WithoutClipping(std::move(loop));
}

}  // namespace kiramo
