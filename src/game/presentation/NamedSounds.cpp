// The game's sounds, synthesised at start-up: soft chimes and pops for the effects, filtered noise
// for the splash and the rattle, a filtered buzz for the chaser's shout, and the theme tune (made
// on first use).

#include "game/presentation/NamedSounds.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/presentation/ThemeMusic.h"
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
    return ClipSynth::Shape(ClipSynth::Decaying(ClipSynth::Mix({body, shine}), seconds * 1.6f), kPluck);
}

// A small pop: a sine glancing upwards, over in a few hundredths of a second.
Samples Button() { return ClipSynth::Shape(ClipSynth::Sweep(Waveform::Sine, 700.0f, 1500.0f, 0.06f, 0.7f), kStrike); }

// The classic two-note pickup chime, the second note ringing on.
Samples Coin() {
    return ClipSynth::Concat({ClipSynth::Shape(ClipSynth::Tone(Waveform::Square, 988.0f, 0.07f, 0.3f), kPluck),
                              ClipSynth::Decaying(ClipSynth::Tone(Waveform::Square, 1319.0f, 0.28f, 0.3f), 0.3f)});
}

// A wooden tick.
Samples Tick(float hertz) {
    return ClipSynth::Shape(
        ClipSynth::Mix({ClipSynth::Decaying(ClipSynth::Tone(Waveform::Sine, hertz, 0.09f, 0.7f), 0.06f),
                        ClipSynth::Decaying(ClipSynth::LowPassed(ClipSynth::Noise(0.02f, 5u, 0.5f), 3000.0f), 0.02f)}),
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

// A mission done: three bells rising a major chord, the last left ringing.
Samples MissionComplete() {
    return ClipSynth::Mix({Bell(784.0f, 0.18f, 0.35f), Delayed(Bell(988.0f, 0.18f, 0.35f), 0.12f),
                           Delayed(Bell(1175.0f, 0.5f, 0.4f), 0.24f)});
}

// A heart lost: a low, dull thud that drops in pitch.
Samples Death() {
    const Samples body = ClipSynth::Decaying(ClipSynth::Sweep(Waveform::Sine, 170.0f, 55.0f, 0.35f, 0.6f), 0.3f);
    const Samples knock = ClipSynth::Decaying(ClipSynth::LowPassed(ClipSynth::Noise(0.08f, 17u, 1.0f), 600.0f), 0.06f);
    return ClipSynth::Normalised(ClipSynth::Shape(ClipSynth::Mix({body, ClipSynth::Scaled(knock, 1.5f)}), kStrike),
                                 0.85f);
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
    const Samples wash = ClipSynth::Decaying(ClipSynth::LowPassed(ClipSynth::Noise(0.5f, 7u, 1.0f), 1400.0f), 0.45f);
    const Samples bubble = ClipSynth::Shape(ClipSynth::Sweep(Waveform::Sine, 900.0f, 220.0f, 0.12f, 0.6f), kPluck);
    const Samples second =
        Delayed(ClipSynth::Scaled(
                    ClipSynth::Shape(ClipSynth::Sweep(Waveform::Sine, 700.0f, 300.0f, 0.08f, 0.6f), kPluck), 0.6f),
                0.16f);
    return ClipSynth::Normalised(ClipSynth::Mix({ClipSynth::Scaled(wash, 1.8f), bubble, second}), 0.8f);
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
        ClipSynth::Mix({BandPassed(voice, 750.0f, 5.0f), ClipSynth::Scaled(BandPassed(voice, 1200.0f, 6.0f), 0.6f),
                        ClipSynth::Scaled(BandPassed(voice, 2600.0f, 8.0f), 0.25f)});
    return ClipSynth::Normalised(ClipSynth::Shape(vowel, kSoft), 0.8f);
}

// The box lands: a short wooden knock, higher and drier than a lost heart.
Samples Land() {
    const Samples knock =
        ClipSynth::Mix({ClipSynth::Decaying(ClipSynth::Tone(Waveform::Sine, 190.0f, 0.18f, 0.6f), 0.12f),
                        ClipSynth::Decaying(ClipSynth::Tone(Waveform::Sine, 410.0f, 0.18f, 0.3f), 0.08f)});
    const Samples dust = ClipSynth::Decaying(BandPassed(ClipSynth::Noise(0.12f, 11u, 1.0f), 900.0f, 1.5f), 0.1f);
    return ClipSynth::Normalised(ClipSynth::Shape(ClipSynth::Mix({knock, ClipSynth::Scaled(dust, 1.5f)}), kStrike),
                                 0.8f);
}

// The box shakes: quick rattles of a hollow, ringing noise.
Samples Shake() {
    const Samples rattle = Tremolo(BandPassed(ClipSynth::Noise(0.5f, 23u, 1.0f), 1800.0f, 3.0f), 14.0f, 0.95f);
    return ClipSynth::Normalised(ClipSynth::Shape(rattle, kSoft), 0.6f);
}

// The first reward beat: a rising major arpeggio of bells.
Samples Reward1() {
    const float notes[] = {523.0f, 659.0f, 784.0f};
    std::vector<Samples> parts;
    for (size_t i = 0; i < std::size(notes); ++i)
        parts.push_back(Delayed(Bell(notes[i], 0.4f, 0.3f), 0.09f * static_cast<float>(i)));
    return ClipSynth::Normalised(ClipSynth::Mix(parts), 0.75f);
}

// The second reward beat: a brighter fanfare that lands on a held chord with a sparkle on top.
Samples Reward2() {
    const Samples run =
        ClipSynth::Melody({{784.0f, 0.08f}, {988.0f, 0.08f}, {1175.0f, 0.08f}}, Waveform::Triangle, kPluck, 0.4f);
    const Samples chord = ClipSynth::Mix(
        {Bell(784.0f, 0.7f, 0.25f), Bell(988.0f, 0.7f, 0.25f), Bell(1175.0f, 0.7f, 0.25f), Bell(1568.0f, 0.7f, 0.2f)});
    const Samples sparkle = Delayed(Bell(3136.0f, 0.3f, 0.12f), 0.1f);
    return ClipSynth::Normalised(ClipSynth::Concat({run, ClipSynth::Mix({chord, sparkle})}), 0.8f);
}

// Into a hole: a slide whistle falling away, wavering as it goes.
Samples Fall() {
    const Samples whistle = ClipSynth::Mix({ClipSynth::Sweep(Waveform::Sine, 1250.0f, 240.0f, 0.65f, 0.6f),
                                            ClipSynth::Sweep(Waveform::Triangle, 1250.0f, 240.0f, 0.65f, 0.12f)});
    return ClipSynth::Normalised(ClipSynth::Shape(Tremolo(whistle, 9.0f, 0.35f), kSoft), 0.7f);
}

// The runner's feet meet the ground: a soft, low puff, quieter than everything else.
Samples Touchdown() {
    const Samples thump = ClipSynth::Decaying(ClipSynth::Sweep(Waveform::Sine, 120.0f, 70.0f, 0.1f, 0.7f), 0.08f);
    const Samples puff = ClipSynth::Decaying(ClipSynth::LowPassed(ClipSynth::Noise(0.07f, 31u, 1.0f), 900.0f), 0.05f);
    return ClipSynth::Normalised(ClipSynth::Shape(ClipSynth::Mix({thump, ClipSynth::Scaled(puff, 1.2f)}), kStrike),
                                 0.6f);
}

// A dog's "woof!": a short buzzing voice that jumps up and drops, shaped into a dark vowel, twice
// over, the second one quieter.
Samples Bark() {
    auto woof = [](float pitch) {
        const Samples voice = SawGlide(pitch, pitch * 1.6f, pitch * 0.8f, 0.03f, 0.11f, 0.8f);
        const Samples vowel = ClipSynth::Mix(
            {BandPassed(voice, 520.0f, 3.0f), ClipSynth::Scaled(BandPassed(voice, 1100.0f, 4.0f), 0.5f)});
        return ClipSynth::Shape(vowel, kPluck);
    };
    const Samples second = Delayed(ClipSynth::Scaled(woof(230.0f), 0.6f), 0.17f);
    return ClipSynth::Normalised(ClipSynth::Mix({woof(260.0f), second}), 0.85f);
}

// A smash coming down: a rush of air, filtered noise that darkens as it falls.
Samples Smash() {
    const Samples rush = ClipSynth::Mix({BandPassed(ClipSynth::Noise(0.28f, 41u, 1.0f), 1600.0f, 1.2f),
                                         ClipSynth::Scaled(BandPassed(ClipSynth::Noise(0.28f, 43u, 1.0f), 700.0f, 1.5f), 0.8f)});
    return ClipSynth::Normalised(ClipSynth::Shape(ClipSynth::Decaying(rush, 0.25f), kSoft), 0.6f);
}

// The smash lands: a deep boom under a crunch of gravel, heavier than any other landing.
Samples Slam() {
    const Samples boom = ClipSynth::Decaying(ClipSynth::Sweep(Waveform::Sine, 110.0f, 40.0f, 0.4f, 0.9f), 0.3f);
    const Samples crunch = ClipSynth::Decaying(ClipSynth::LowPassed(ClipSynth::Noise(0.25f, 47u, 1.0f), 2200.0f), 0.12f);
    return ClipSynth::Normalised(ClipSynth::Shape(ClipSynth::Mix({boom, ClipSynth::Scaled(crunch, 1.3f)}), kStrike),
                                 0.9f);
}

// The course speeds up: a rising whoosh, then three quick notes climbing to a held high one.
Samples Faster() {
    const Samples whoosh = ClipSynth::Decaying(BandPassed(ClipSynth::Noise(0.3f, 53u, 1.0f), 1600.0f, 1.2f), 0.25f);
    const Samples rise = ClipSynth::Shape(ClipSynth::Sweep(Waveform::Triangle, 330.0f, 990.0f, 0.25f, 0.4f), kSoft);
    const Samples notes =
        ClipSynth::Melody({{659.0f, 0.08f}, {880.0f, 0.08f}, {1319.0f, 0.4f}}, Waveform::Square, kPluck, 0.22f);
    return ClipSynth::Normalised(ClipSynth::Mix({ClipSynth::Scaled(whoosh, 0.8f), rise, Delayed(notes, 0.2f)}), 0.75f);
}

// Every effect ramps in from and out to silence over this long, so none starts or ends on a click.
constexpr float kEdgeSeconds = 0.004f;

struct Recipe {
    const char* name;
    Samples (*make)();
    float volume;
    bool loop;
    // Set for a long clip made only when its samples are first needed (a run without an audio
    // device never needs them); it gives the clip's length up front.
    size_t (*deferredLength)() = nullptr;
};

const std::vector<Recipe>& Recipes() {
    static const std::vector<Recipe> recipes = {
        {"Button Sound", Button, 0.7f, false},
        {"Coin Sound", Coin, 0.8f, false},
        {"Countdown Sound", Countdown, 0.9f, false},
        {"Death Sound", Death, 1.0f, false},
        {"Game Over Sound", GameOver, 0.9f, false},
        {"Jump Sound", Jump, 0.6f, false},
        {"Plop Sound", Plop, 0.9f, false},
        {"Shout Sound", Shout, 0.9f, false},
        {"Land Sound", Land, 0.9f, false},
        {"Shake Sound", Shake, 0.7f, false},
        {"Reward 1 Sound", Reward1, 0.9f, false},
        {"Reward 2 Sound", Reward2, 0.9f, false},
        {"Theme Sound", ThemeMusic::Render, 0.45f, true, ThemeMusic::SampleCount},
        {"Fall Sound", Fall, 0.8f, false},
        {"Touchdown Sound", Touchdown, 0.5f, false},
        {"Bark Sound", Bark, 0.8f, false},
        {"Smash Sound", Smash, 0.7f, false},
        {"Slam Sound", Slam, 0.9f, false},
        {"Mission Complete Sound", MissionComplete, 0.8f, false},
        {"Faster Sound", Faster, 0.8f, false},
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
        entry.clip = recipe.deferredLength
                         ? ClipSynth::MakeDeferredClip(recipe.name, recipe.deferredLength(), recipe.make)
                         : ClipSynth::MakeClip(recipe.name, ClipSynth::FadeEdges(recipe.make(), kEdgeSeconds));
        entry.volume = recipe.volume;
        entry.loop = recipe.loop;
        table.push_back(std::move(entry));
    }
    return table;
}

const std::vector<Sound>& NamedSounds::SharedTable() {
    static const std::vector<Sound> table = MakeTable();
    return table;
}

}  // namespace game
