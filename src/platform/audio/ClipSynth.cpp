#include "platform/audio/ClipSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

size_t ClipSynth::SampleCount(float seconds) {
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
    // Accumulating the phase keeps the wave continuous while the frequency changes.
    double phase = 0.0;
    const double ratio = (fromHertz > 0.0f && toHertz > 0.0f) ? static_cast<double>(toHertz) / fromHertz : 1.0;
    for (size_t i = 0; i < count; ++i) {
        const double progress = count > 1 ? static_cast<double>(i) / static_cast<double>(count - 1) : 0.0;
        const double hertz = fromHertz * std::pow(ratio, progress);
        out[i] = amplitude * Oscillator(wave, phase);
        phase += hertz / AudioClip::kSampleRate;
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
        s = amplitude * (static_cast<float>(state) / 2147483648.0f - 1.0f);
    }
    return out;
}

std::vector<float> ClipSynth::Silence(float seconds) { return std::vector<float>(SampleCount(seconds), 0.0f); }

std::vector<float> ClipSynth::Shape(std::vector<float> samples, const Envelope& envelope) {
    const double rate = AudioClip::kSampleRate;
    double attack = std::max(0.0f, envelope.attack) * rate;
    double decay = std::max(0.0f, envelope.decay) * rate;
    double release = std::max(0.0f, envelope.release) * rate;
    const double total = static_cast<double>(samples.size());
    const double phases = attack + decay + release;
    if (phases > total && phases > 0.0) {
        const double fit = total / phases;
        attack *= fit;
        decay *= fit;
        release *= fit;
    }
    const double sustain = std::clamp(envelope.sustain, 0.0f, 1.0f);
    const double releaseStart = total - release;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double t = static_cast<double>(i);
        double level = sustain;
        if (t < attack)
            level = t / attack;
        else if (t < attack + decay)
            level = 1.0 - (1.0 - sustain) * (t - attack) / decay;
        if (t >= releaseStart && release > 0.0) level *= (total - t) / release;
        samples[i] *= static_cast<float>(level);
    }
    return samples;
}

std::vector<float> ClipSynth::Mix(const std::vector<std::vector<float>>& parts) {
    size_t longest = 0;
    for (const auto& p : parts) longest = std::max(longest, p.size());
    std::vector<float> out(longest, 0.0f);
    for (const auto& p : parts)
        for (size_t i = 0; i < p.size(); ++i) out[i] += p[i];
    for (float& s : out) s = std::clamp(s, -1.0f, 1.0f);
    return out;
}

std::vector<float> ClipSynth::Concat(const std::vector<std::vector<float>>& parts) {
    std::vector<float> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

std::vector<float> ClipSynth::Melody(const std::vector<Note>& notes, Waveform wave, const Envelope& envelope,
                                     float amplitude) {
    std::vector<std::vector<float>> parts;
    parts.reserve(notes.size());
    for (const Note& n : notes) {
        if (n.frequency <= 0.0f)
            parts.push_back(Silence(n.seconds));
        else
            parts.push_back(Shape(Tone(wave, n.frequency, n.seconds, amplitude), envelope));
    }
    return Concat(parts);
}

float ClipSynth::MidiToHertz(int midiNote) { return 440.0f * std::pow(2.0f, (midiNote - 69) / 12.0f); }

AudioClipPtr ClipSynth::MakeClip(std::string name, std::vector<float> samples) {
    return std::make_shared<const AudioClip>(std::move(name), std::move(samples));
}

}  // namespace engine
