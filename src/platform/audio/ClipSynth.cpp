/*
 * Synthesises sounds as plain vectors of floats. Generators make raw waves or noise, shaping steps
 * take a vector by value and hand it back changed, and Mix, Concat and Melody combine the parts;
 * the clip makers at the end wrap a result, or a function that will make it, in a shared clip.
 * AddTone and AddAt instead add into a buffer the caller has already sized, which they never grow.
 * Apart from Mix nothing clamps, so levels may pass 1 along the way.
 */
#include "platform/audio/ClipSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// An envelope fitted to a sound's length (its phases shrink to fit a short sound), read sample by sample.
class EnvelopeCurve {
public:
    EnvelopeCurve(const Envelope& envelope, size_t length) : total_(static_cast<double>(length)) {
        const double rate = AudioClip::kSampleRate;
        attack_ = std::max(0.0f, envelope.attack) * rate;
        decay_ = std::max(0.0f, envelope.decay) * rate;
        release_ = std::max(0.0f, envelope.release) * rate;
        const double phases = attack_ + decay_ + release_;
        // Phases longer than the sound shrink by one common factor, keeping their proportions:
        // 500, 500 and 1000 samples in a 1000-sample sound become 250, 250 and 500. After this the
        // release cannot start before the decay ends, beyond rounding.
        if (phases > total_ && phases > 0.0) {
            const double fit = total_ / phases;
            attack_ *= fit;
            decay_ *= fit;
            release_ *= fit;
        }
        sustain_ = std::clamp(envelope.sustain, 0.0f, 1.0f);
        releaseStart_ = total_ - release_;
        // Reciprocals, so reading a level multiplies instead of dividing.
        perAttack_ = attack_ > 0.0 ? 1.0 / attack_ : 0.0;
        // A phase of zero length gets a zero factor instead of a division by zero; Level() skips
        // such a phase, so the factor is never used.
        decayFall_ = decay_ > 0.0 ? (1.0 - sustain_) / decay_ : 0.0;
        perRelease_ = release_ > 0.0 ? 1.0 / release_ : 0.0;
    }

    float Level(size_t index) const {
        const double t = static_cast<double>(index);
        double level = sustain_;
        if (t < attack_)
            level = t * perAttack_;
        else if (t < attack_ + decay_)
            level = 1.0 - decayFall_ * (t - attack_);
        // The release scales the level already found, so it falls from wherever the sound stands.
        // It would reach zero one sample past the end: with a 100-sample release the last sample
        // still has 0.01 of the level.
        if (t >= releaseStart_ && release_ > 0.0) level *= (total_ - t) * perRelease_;
        return static_cast<float>(level);
    }

private:
    double total_;
    double attack_ = 0.0;
    double decay_ = 0.0;
    double release_ = 0.0;
    double sustain_ = 0.0;
    double releaseStart_ = 0.0;
    double perAttack_ = 0.0;
    double decayFall_ = 0.0;
    double perRelease_ = 0.0;
};

}  // namespace

size_t ClipSynth::SampleCount(float seconds) {
    // Rounds to the nearest sample, so 0.5 seconds gives 22050; zero or negative times give an
    // empty sound.
    return seconds <= 0.0f ? 0 : static_cast<size_t>(std::lround(seconds * AudioClip::kSampleRate));
}

float ClipSynth::Oscillator(Waveform wave, double phase) {
    // phase counts periods; only its fractional part matters
    const double t = phase - std::floor(phase);
    switch (wave) {
        case Waveform::Sine:
            return static_cast<float>(std::sin(2.0 * std::numbers::pi * t));
        case Waveform::Square:
            return t < 0.5 ? 1.0f : -1.0f;
        case Waveform::Triangle:
            // Rises from -1 at t = 0 through 0 at 0.25 to 1 at 0.5, where both halves meet, then
            // falls back. Unlike the sine it does not start at zero.
            return static_cast<float>(t < 0.5 ? 4.0 * t - 1.0 : 3.0 - 4.0 * t);
        case Waveform::Saw:
            return static_cast<float>(2.0 * t - 1.0);
    }
    return 0.0f;
}

std::vector<float> ClipSynth::Tone(Waveform wave, float hertz, float seconds, float amplitude) {
    return Sweep(wave, hertz, hertz, seconds, amplitude);
}

std::vector<float> ClipSynth::Sweep(Waveform wave, float fromHertz, float toHertz, float seconds, float amplitude) {
    const size_t count = SampleCount(seconds);
    std::vector<float> out(count);
    // Accumulating the phase keeps the wave continuous while the frequency changes; the frequency
    // moves by one constant factor a sample, an exponential glide without a power per sample.
    double phase = 0.0;
    // A glide by ratio needs both ends above zero; otherwise the ratio is 1 and the pitch stays at
    // fromHertz.
    const double ratio = (fromHertz > 0.0f && toHertz > 0.0f) ? static_cast<double>(toHertz) / fromHertz : 1.0;
    // There are count - 1 steps between count samples, so the last one lands on toHertz: 100 to
    // 400 Hz over three samples gives a step of 2 and the pitches 100, 200, 400. The count check
    // also avoids dividing by zero.
    const double step = count > 1 ? std::pow(ratio, 1.0 / static_cast<double>(count - 1)) : 1.0;
    double hertz = fromHertz;
    for (size_t i = 0; i < count; ++i) {
        out[i] = amplitude * Oscillator(wave, phase);
        phase += hertz / AudioClip::kSampleRate;
        hertz *= step;
    }
    return out;
}

std::vector<float> ClipSynth::Noise(float seconds, uint32_t seed, float amplitude) {
    std::vector<float> out(SampleCount(seconds));
    // xorshift32 never leaves zero, so a zero seed is moved off it
    uint32_t state = seed ? seed : 0x9E3779B9u;
    for (float& s : out) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // Maps the 32-bit state onto -1 to 1 by dividing by 2^31 and subtracting 1: a state of
        // 2^31 gives 0, one of 3 * 2^30 gives 0.5.
        s = amplitude * (static_cast<float>(state) / 2147483648.0f - 1.0f);
    }
    return out;
}

std::vector<float> ClipSynth::Silence(float seconds) { return std::vector<float>(SampleCount(seconds), 0.0f); }

std::vector<float> ClipSynth::Shape(std::vector<float> samples, const Envelope& envelope) {
    const EnvelopeCurve curve(envelope, samples.size());
    for (size_t i = 0; i < samples.size(); ++i) samples[i] *= curve.Level(i);
    return samples;
}

namespace {

// One period of a wave at a phase in [0, 1).
template <Waveform W>
float WaveAt(double t) {
    if constexpr (W == Waveform::Sine) return static_cast<float>(std::sin(2.0 * std::numbers::pi * t));
    if constexpr (W == Waveform::Square) return t < 0.5 ? 1.0f : -1.0f;
    if constexpr (W == Waveform::Triangle) return static_cast<float>(t < 0.5 ? 4.0 * t - 1.0 : 3.0 - 4.0 * t);
    if constexpr (W == Waveform::Saw) return static_cast<float>(2.0 * t - 1.0);
    return 0.0f;
}

// The inner loop of AddTone, one copy per waveform, so a minute of notes renders in a blink.
template <Waveform W>
void AddWave(float* into, size_t length, double step, float amplitude, const EnvelopeCurve& curve) {
    double phase = 0.0;
    for (size_t i = 0; i < length; ++i) {
        // Adds to what the buffer holds, so overlapping notes sum.
        into[i] += amplitude * curve.Level(i) * WaveAt<W>(phase);
        phase += step;
        // One subtraction is enough to bring the phase back under 1, because AddTone caps step at
        // 0.5.
        if (phase >= 1.0) phase -= 1.0;
    }
}

}  // namespace

void ClipSynth::AddTone(std::vector<float>& into, size_t at, Waveform wave, float hertz, size_t length, float amplitude,
                        const Envelope& envelope) {
    // Leaving early for a start past the end also keeps the unsigned subtraction below from
    // wrapping.
    if (at >= into.size() || hertz <= 0.0f) return;
    length = std::min(length, into.size() - at);
    // Built from the cut length, so a note that meets the buffer's end still gets its release
    // there.
    const EnvelopeCurve curve(envelope, length);
    // Periods per sample, held to half a period, the highest pitch a sample rate can carry: 441 Hz
    // gives 0.01.
    const double step = std::min(0.5, hertz / static_cast<double>(AudioClip::kSampleRate));
    float* start = into.data() + at;
    switch (wave) {
        case Waveform::Sine:
            return AddWave<Waveform::Sine>(start, length, step, amplitude, curve);
        case Waveform::Square:
            return AddWave<Waveform::Square>(start, length, step, amplitude, curve);
        case Waveform::Triangle:
            return AddWave<Waveform::Triangle>(start, length, step, amplitude, curve);
        case Waveform::Saw:
            return AddWave<Waveform::Saw>(start, length, step, amplitude, curve);
    }
}

void ClipSynth::AddAt(std::vector<float>& into, size_t at, const std::vector<float>& part, float gain) {
    // Stops at whichever ends first, the part or the buffer; a start past the end adds nothing.
    for (size_t i = 0; i < part.size() && at + i < into.size(); ++i) into[at + i] += gain * part[i];
}

std::vector<float> ClipSynth::FadeEdges(std::vector<float> samples, float seconds) {
    // At most half the sound, so the two ramps never overlap. A fade of zero skips the loop and
    // with it the division; a fade of 4 gives the levels 0, 0.25, 0.5 and 0.75 from each edge
    // inwards.
    const size_t fade = std::min(SampleCount(seconds), samples.size() / 2);
    for (size_t i = 0; i < fade; ++i) {
        // The outermost sample is silent; the ramp reaches full level one sample past the fade.
        const auto level = static_cast<float>(static_cast<double>(i) / static_cast<double>(fade));
        samples[i] *= level;
        samples[samples.size() - 1 - i] *= level;
    }
    return samples;
}

std::vector<float> ClipSynth::Scaled(std::vector<float> samples, float gain) {
    for (float& s : samples) s *= gain;
    return samples;
}

std::vector<float> ClipSynth::Normalised(std::vector<float> samples, float peak) {
    float loudest = 0.0f;
    for (float s : samples) loudest = std::max(loudest, std::fabs(s));
    // All-silent or empty input goes back unchanged, as there is no peak to divide by. Otherwise a
    // loudest sample of 0.25 and a peak of 0.5 give a gain of 2.
    return loudest > 0.0f ? Scaled(std::move(samples), peak / loudest) : samples;
}

std::vector<float> ClipSynth::Decaying(std::vector<float> samples, float seconds) {
    // The factor that, multiplied in once a sample, reaches 0.001 (60 dB down) after `seconds`; a
    // longer sound keeps fading at the same rate.
    const double perSample = std::exp(std::log(0.001) / (seconds * AudioClip::kSampleRate));
    double level = 1.0;
    for (float& s : samples) {
        s *= static_cast<float>(level);
        level *= perSample;
    }
    return samples;
}

std::vector<float> ClipSynth::LowPassed(std::vector<float> samples, float cutoffHertz) {
    // The share of the gap to the input that y closes each sample: about 0.13 for a 1000 Hz
    // cutoff. A lower cutoff gives a smaller share and a duller sound.
    const double a = 1.0 - std::exp(-2.0 * std::numbers::pi * cutoffHertz / AudioClip::kSampleRate);
    double y = 0.0;
    for (float& s : samples) {
        y += a * (s - y);
        s = static_cast<float>(y);
    }
    return samples;
}

std::vector<float> ClipSynth::Mix(const std::vector<std::vector<float>>& parts) {
    size_t longest = 0;
    for (const auto& p : parts) longest = std::max(longest, p.size());
    std::vector<float> out(longest, 0.0f);
    for (const auto& p : parts)
        for (size_t i = 0; i < p.size(); ++i) out[i] += p[i];
    // Clamped only after all parts are summed, so their order does not matter: 0.8 + 0.5 - 0.6
    // gives 0.7, while clamping along the way would give 0.4.
    for (float& s : out) s = std::clamp(s, -1.0f, 1.0f);
    return out;
}

std::vector<float> ClipSynth::Concat(const std::vector<std::vector<float>>& parts) {
    std::vector<float> out;
    // Nothing is blended at the joins, so parts that do not end and begin near zero will click.
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

std::vector<float> ClipSynth::Melody(const std::vector<Note>& notes, Waveform wave, const Envelope& envelope,
                                     float amplitude) {
    std::vector<std::vector<float>> parts;
    parts.reserve(notes.size());
    for (const Note& n : notes) {
        // A rest still takes up its time as silence, which keeps the later notes in place.
        if (n.frequency <= 0.0f)
            parts.push_back(Silence(n.seconds));
        else
            parts.push_back(Shape(Tone(wave, n.frequency, n.seconds, amplitude), envelope));
    }
    return Concat(parts);
}

// Twelve notes double the frequency: 81 gives 880 Hz, 57 gives 220 Hz.
float ClipSynth::MidiToHertz(int midiNote) { return 440.0f * std::pow(2.0f, (midiNote - 69) / 12.0f); }

AudioClipPtr ClipSynth::MakeClip(std::string name, std::vector<float> samples) {
    return std::make_shared<const AudioClip>(std::move(name), std::move(samples));
}

AudioClipPtr ClipSynth::MakeDeferredClip(std::string name, size_t sampleCount, AudioClip::Renderer render) {
    return std::make_shared<const AudioClip>(std::move(name), sampleCount, std::move(render));
}

// With no length given, asking for the clip's duration also runs render.
AudioClipPtr ClipSynth::MakeClipOnFirstUse(std::string name, AudioClip::Renderer render) {
    return std::make_shared<const AudioClip>(std::move(name), std::move(render));
}

}  // namespace engine
