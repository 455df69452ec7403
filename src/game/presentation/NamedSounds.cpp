// The game's sounds, synthesised at start-up: soft chimes and pops for the effects, filtered noise
// for the splash and the rattle, a filtered buzz for the chaser's shout, and a looping tune.

#include "game/presentation/NamedSounds.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/audio/ClipSynth.h"

namespace game {

namespace {

using engine::AudioClip;
using engine::ClipSynth;
using engine::Envelope;
using engine::Note;
using engine::Waveform;

using Samples = std::vector<float>;

constexpr double kRate = AudioClip::kSampleRate;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// A struck sound: at once at full level, then straight down to silence over its length.
const Envelope kStrike{0.002f, 10.0f, 0.0f, 0.01f};
// A plucked note: quick attack, a short fall to a soft body, a release so notes never click.
const Envelope kPluck{0.004f, 0.1f, 0.45f, 0.04f};
// A held note: eased in and out.
const Envelope kSoft{0.01f, 0.08f, 0.7f, 0.08f};

Samples Scaled(Samples samples, float gain) {
    for (float& s : samples) s *= gain;
    return samples;
}

// Brings the loudest sample to `peak`, so filtered sounds of unknown level sit with the others.
Samples Normalised(Samples samples, float peak) {
    float loudest = 0.0f;
    for (float s : samples) loudest = std::max(loudest, std::fabs(s));
    return loudest > 0.0f ? Scaled(std::move(samples), peak / loudest) : samples;
}

// Fades exponentially, losing about 60 dB over `seconds`.
Samples Decaying(Samples samples, float seconds) {
    const double perSample = std::exp(std::log(0.001) / (seconds * kRate));
    double level = 1.0;
    for (float& s : samples) {
        s *= static_cast<float>(level);
        level *= perSample;
    }
    return samples;
}

// A one-pole low-pass: dulls noise into a rumble or a wash.
Samples LowPassed(Samples samples, float cutoffHertz) {
    const double a = 1.0 - std::exp(-kTwoPi * cutoffHertz / kRate);
    double y = 0.0;
    for (float& s : samples) {
        y += a * (s - y);
        s = static_cast<float>(y);
    }
    return samples;
}

// A resonant band-pass (peak gain 1): a vowel's formant, or the ring of a rattling box.
Samples BandPassed(const Samples& in, float centreHertz, float q) {
    const double w0 = kTwoPi * centreHertz / kRate;
    const double alpha = std::sin(w0) / (2.0 * q);
    const double a0 = 1.0 + alpha;
    const double b0 = alpha / a0, b2 = -alpha / a0, a1 = -2.0 * std::cos(w0) / a0, a2 = (1.0 - alpha) / a0;
    Samples out(in.size());
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (size_t i = 0; i < in.size(); ++i) {
        const double y = b0 * in[i] + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = in[i];
        y2 = y1;
        y1 = y;
        out[i] = static_cast<float>(y);
    }
    return out;
}

// Pulses the level `rate` times a second between 1 - depth and 1.
Samples Tremolo(Samples samples, float rate, float depth) {
    for (size_t i = 0; i < samples.size(); ++i) {
        const double wobble = 0.5 * (1.0 + std::cos(kTwoPi * rate * static_cast<double>(i) / kRate));
        samples[i] *= static_cast<float>(1.0 - depth * wobble);
    }
    return samples;
}

Samples Delayed(Samples samples, float seconds) { return ClipSynth::Concat({ClipSynth::Silence(seconds), samples}); }

// A bell-like note: a triangle with a quiet octave sine above it, struck and left to ring.
Samples Bell(float hertz, float seconds, float amplitude) {
    Samples body = ClipSynth::Tone(Waveform::Triangle, hertz, seconds, amplitude);
    Samples shine = ClipSynth::Tone(Waveform::Sine, hertz * 2.0f, seconds, amplitude * 0.35f);
    return ClipSynth::Shape(Decaying(ClipSynth::Mix({body, shine}), seconds * 1.6f), kPluck);
}

// A small pop: a sine glancing upwards, over in a few hundredths of a second.
Samples Button() { return ClipSynth::Shape(ClipSynth::Sweep(Waveform::Sine, 700.0f, 1500.0f, 0.06f, 0.7f), kStrike); }

// The classic two-note pickup chime, the second note ringing on.
Samples Coin() {
    return ClipSynth::Concat({ClipSynth::Shape(ClipSynth::Tone(Waveform::Square, 988.0f, 0.07f, 0.3f), kPluck),
                              Decaying(ClipSynth::Tone(Waveform::Square, 1319.0f, 0.28f, 0.3f), 0.3f)});
}

// A wooden tick.
Samples Tick(float hertz) {
    return ClipSynth::Shape(ClipSynth::Mix({Decaying(ClipSynth::Tone(Waveform::Sine, hertz, 0.09f, 0.7f), 0.06f),
                                            Decaying(LowPassed(ClipSynth::Noise(0.02f, 5u, 0.5f), 3000.0f), 0.02f)}),
                            kStrike);
}

// Three ticks a second apart for "3", "2", "1", then a brighter note as the run goes on.
Samples Countdown() {
    const Samples tick = Tick(1050.0f);
    const Samples gap = ClipSynth::Silence(1.0f - static_cast<float>(tick.size()) / static_cast<float>(kRate));
    const Samples go = ClipSynth::Shape(ClipSynth::Mix({ClipSynth::Tone(Waveform::Triangle, 1397.0f, 0.35f, 0.5f),
                                                        ClipSynth::Tone(Waveform::Sine, 2794.0f, 0.35f, 0.12f)}),
                                        kSoft);
    return ClipSynth::Concat({tick, gap, tick, gap, tick, gap, go});
}

// A heart lost: a low, dull thud that drops in pitch.
Samples Death() {
    const Samples body = Decaying(ClipSynth::Sweep(Waveform::Sine, 170.0f, 55.0f, 0.35f, 0.6f), 0.3f);
    const Samples knock = Decaying(LowPassed(ClipSynth::Noise(0.08f, 17u, 1.0f), 600.0f), 0.06f);
    return Normalised(ClipSynth::Shape(ClipSynth::Mix({body, Scaled(knock, 1.5f)}), kStrike), 0.85f);
}

// A falling three-note phrase and a long, wavering low note.
Samples GameOver() {
    const Samples phrase =
        ClipSynth::Melody({{784.0f, 0.22f}, {659.0f, 0.22f}, {523.0f, 0.22f}}, Waveform::Triangle, kPluck, 0.5f);
    const Samples last =
        ClipSynth::Shape(Tremolo(ClipSynth::Sweep(Waveform::Triangle, 392.0f, 370.0f, 0.7f, 0.5f), 6.0f, 0.45f), kSoft);
    return ClipSynth::Concat({phrase, last});
}

// A springy rise.
Samples Jump() {
    return ClipSynth::Shape(ClipSynth::Mix({ClipSynth::Sweep(Waveform::Triangle, 280.0f, 760.0f, 0.16f, 0.55f),
                                            ClipSynth::Sweep(Waveform::Square, 280.0f, 760.0f, 0.16f, 0.08f)}),
                            kPluck);
}

// Into the water: a washing burst of noise and a bubble dropping in pitch, then a second bubble.
Samples Plop() {
    const Samples wash = Decaying(LowPassed(ClipSynth::Noise(0.5f, 7u, 1.0f), 1400.0f), 0.45f);
    const Samples bubble = ClipSynth::Shape(ClipSynth::Sweep(Waveform::Sine, 900.0f, 220.0f, 0.12f, 0.6f), kPluck);
    const Samples second = Delayed(
        Scaled(ClipSynth::Shape(ClipSynth::Sweep(Waveform::Sine, 700.0f, 300.0f, 0.08f, 0.6f), kPluck), 0.6f), 0.16f);
    return Normalised(ClipSynth::Mix({Scaled(wash, 1.8f), bubble, second}), 0.8f);
}

// A buzzing saw tone whose pitch glides from `fromHertz` through `viaHertz` to `toHertz`, with one
// continuous phase so the turn in pitch makes no click.
Samples SawGlide(float fromHertz, float viaHertz, float toHertz, float riseSeconds, float fallSeconds,
                 float amplitude) {
    const auto rise = static_cast<size_t>(riseSeconds * kRate);
    const auto total = rise + static_cast<size_t>(fallSeconds * kRate);
    Samples out(total);
    double phase = 0.0;
    for (size_t i = 0; i < total; ++i) {
        const bool rising = i < rise;
        const double progress =
            rising ? static_cast<double>(i) / static_cast<double>(std::max<size_t>(1, rise))
                   : static_cast<double>(i - rise) / static_cast<double>(std::max<size_t>(1, total - rise));
        const double from = rising ? fromHertz : viaHertz;
        const double to = rising ? viaHertz : toHertz;
        out[i] = static_cast<float>(amplitude * (2.0 * (phase - std::floor(phase)) - 1.0));
        phase += from * std::pow(to / from, progress) / kRate;
    }
    return out;
}

// The chaser's "hey!": a buzzing voice shaped into an open vowel, rising then falling.
Samples Shout() {
    const Samples voice = SawGlide(230.0f, 330.0f, 250.0f, 0.12f, 0.3f, 0.8f);
    const Samples vowel =
        ClipSynth::Mix({BandPassed(voice, 750.0f, 5.0f), Scaled(BandPassed(voice, 1200.0f, 6.0f), 0.6f),
                        Scaled(BandPassed(voice, 2600.0f, 8.0f), 0.25f)});
    return Normalised(ClipSynth::Shape(vowel, kSoft), 0.8f);
}

// The box lands: a short wooden knock, higher and drier than a lost heart.
Samples Land() {
    const Samples knock = ClipSynth::Mix({Decaying(ClipSynth::Tone(Waveform::Sine, 190.0f, 0.18f, 0.6f), 0.12f),
                                          Decaying(ClipSynth::Tone(Waveform::Sine, 410.0f, 0.18f, 0.3f), 0.08f)});
    const Samples dust = Decaying(BandPassed(ClipSynth::Noise(0.12f, 11u, 1.0f), 900.0f, 1.5f), 0.1f);
    return Normalised(ClipSynth::Shape(ClipSynth::Mix({knock, Scaled(dust, 1.5f)}), kStrike), 0.8f);
}

// The box shakes: quick rattles of a hollow, ringing noise.
Samples Shake() {
    const Samples rattle = Tremolo(BandPassed(ClipSynth::Noise(0.5f, 23u, 1.0f), 1800.0f, 3.0f), 14.0f, 0.95f);
    return Normalised(ClipSynth::Shape(rattle, kSoft), 0.6f);
}

// The first reward beat: a rising major arpeggio of bells.
Samples Reward1() {
    const float notes[] = {523.0f, 659.0f, 784.0f};
    std::vector<Samples> parts;
    for (size_t i = 0; i < std::size(notes); ++i)
        parts.push_back(Delayed(Bell(notes[i], 0.4f, 0.3f), 0.09f * static_cast<float>(i)));
    return Normalised(ClipSynth::Mix(parts), 0.75f);
}

// The second reward beat: a brighter fanfare that lands on a held chord with a sparkle on top.
Samples Reward2() {
    const Samples run =
        ClipSynth::Melody({{784.0f, 0.08f}, {988.0f, 0.08f}, {1175.0f, 0.08f}}, Waveform::Triangle, kPluck, 0.4f);
    const Samples chord = ClipSynth::Mix(
        {Bell(784.0f, 0.7f, 0.25f), Bell(988.0f, 0.7f, 0.25f), Bell(1175.0f, 0.7f, 0.25f), Bell(1568.0f, 0.7f, 0.2f)});
    const Samples sparkle = Delayed(Bell(3136.0f, 0.3f, 0.12f), 0.1f);
    return Normalised(ClipSynth::Concat({run, ClipSynth::Mix({chord, sparkle})}), 0.8f);
}

// The theme's bar layout: eighth notes of the tune and quarter notes of the bass, MIDI numbers, 0 = rest.
constexpr float kEighth = 0.2f;
constexpr int kTune[] = {67, 72, 76, 72, 79, 76, 72, 76,  // C
                         69, 72, 77, 72, 81, 77, 72, 77,  // F
                         71, 74, 79, 74, 83, 79, 74, 79,  // G
                         76, 74, 72, 71, 72, 0,  67, 0};  // C, and round again
constexpr int kBass[] = {48, 43, 48, 43, 41, 48, 41, 48, 43, 50, 43, 50, 48, 43, 48, 0};

Samples Voice(const int* midi, size_t count, float seconds, Waveform wave, const Envelope& shape, float amplitude) {
    std::vector<Note> notes;
    for (size_t i = 0; i < count; ++i) notes.push_back({midi[i] > 0 ? ClipSynth::MidiToHertz(midi[i]) : 0.0f, seconds});
    return ClipSynth::Melody(notes, wave, shape, amplitude);
}

// A light tick of noise on every off-beat, to keep the tune moving.
Samples OffBeats(size_t eighths) {
    const Samples tick = Decaying(ClipSynth::Noise(0.03f, 29u, 0.06f), 0.03f);
    std::vector<Samples> beats;
    for (size_t i = 0; i < eighths; ++i)
        beats.push_back(i % 2 == 1 ? ClipSynth::Concat({tick, ClipSynth::Silence(kEighth - 0.03f)})
                                   : ClipSynth::Silence(kEighth));
    return ClipSynth::Concat(beats);
}

// Four bars in C major that end where they began, so the loop has no seam.
Samples Theme() {
    const Samples tune = Voice(kTune, std::size(kTune), kEighth, Waveform::Triangle, kPluck, 0.32f);
    const Samples bass = Voice(kBass, std::size(kBass), 2.0f * kEighth, Waveform::Sine, kSoft, 0.3f);
    return ClipSynth::Mix({tune, bass, OffBeats(std::size(kTune))});
}

struct Recipe {
    const char* name;
    Samples (*make)();
    float volume;
    bool loop;
};

const std::vector<Recipe>& Recipes() {
    static const std::vector<Recipe> recipes = {
        {"Button Sound", Button, 0.7f, false},       {"Coin Sound", Coin, 0.8f, false},
        {"Countdown Sound", Countdown, 0.9f, false}, {"Death Sound", Death, 1.0f, false},
        {"Game Over Sound", GameOver, 0.9f, false},  {"Jump Sound", Jump, 0.6f, false},
        {"Plop Sound", Plop, 0.9f, false},           {"Shout Sound", Shout, 0.9f, false},
        {"Land Sound", Land, 0.9f, false},           {"Shake Sound", Shake, 0.7f, false},
        {"Reward 1 Sound", Reward1, 0.9f, false},    {"Reward 2 Sound", Reward2, 0.9f, false},
        {"Theme Sound", Theme, 0.45f, true},
    };
    return recipes;
}

}  // namespace

const std::vector<const char*>& NamedSounds::Names() {
    static const std::vector<const char*> names = [] {
        std::vector<const char*> out;
        for (const Recipe& recipe : Recipes()) out.push_back(recipe.name);
        return out;
    }();
    return names;
}

std::vector<Sound> NamedSounds::MakeTable() {
    std::vector<Sound> table;
    for (const Recipe& recipe : Recipes()) {
        Sound entry;
        entry.name = recipe.name;
        entry.clip = ClipSynth::MakeClip(recipe.name, recipe.make());
        entry.volume = recipe.volume;
        entry.loop = recipe.loop;
        table.push_back(std::move(entry));
    }
    return table;
}

}  // namespace game
