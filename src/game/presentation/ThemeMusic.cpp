// The theme is written on a grid of eighth notes. Each section names its melody, its chords (one
// per half bar) and how the lead, the chords, the bass and the drums play them, so the four
// sections share one tune yet sound different. Every note is shaped inside its own slot and added
// straight into one buffer: a minute of music costs a few passes over the samples and no buffer
// per note.

#include "game/presentation/ThemeMusic.h"

#include <array>
#include <cstdint>

#include "platform/audio/AudioClip.h"
#include "platform/audio/ClipSynth.h"

namespace game {

namespace {

using engine::AudioClip;
using engine::ClipSynth;
using engine::Envelope;
using engine::Waveform;

constexpr int kEighthsPerBar = 8;
constexpr int kBarsPerSection = 8;
constexpr int kEighthsPerSection = kEighthsPerBar * kBarsPerSection;
constexpr size_t kEighthSamples = static_cast<size_t>(AudioClip::kSampleRate * ThemeMusic::kBarSeconds) / 8;
// A melody slot that holds the note before it; 0 is a rest; other values are MIDI note numbers.
constexpr int H = -1;

/// A chord: the bass's root (MIDI) and three tones voiced between the bass and the tune.
struct Chord {
    int root;
    std::array<int, 3> tones;
};

constexpr Chord C{36, {55, 60, 64}};
constexpr Chord Am{45, {57, 60, 64}};
constexpr Chord F{41, {57, 60, 65}};
constexpr Chord G{43, {55, 59, 62}};
constexpr Chord G7{43, {55, 59, 65}};
constexpr Chord Dm{38, {57, 62, 65}};
constexpr Chord Em{40, {55, 59, 64}};

/// One sound layer of the lead.
struct Layer {
    Waveform wave;
    float amplitude;
    // Semitones above the written note.
    int transpose = 0;
};

enum class Comp { Pad, OffBeatStabs, Arpeggio };
enum class Bass { RootFifth, HalfNotes, Bouncing };

/// Which of the three drums hit on each eighth of a bar ('x' hits).
struct DrumBar {
    const char* kick;
    const char* snare;
    const char* hat;
};

constexpr DrumBar kLight{"x...x...", "........", ".x.x.x.x"};
constexpr DrumBar kBackbeat{"x...x...", "..x...x.", "xxxxxxxx"};
constexpr DrumBar kHalfTime{"x.......", "....x...", "x.x.x.x."};
constexpr DrumBar kDriving{"x..x.x..", "..x...x.", "xxxxxxxx"};
constexpr DrumBar kBridgeFill{"x.......", "....x.xx", "x.x.x..."};
constexpr DrumBar kTurnaroundFill{"x.......", "..x.xxxx", "x.x....."};

struct Section {
    std::array<int, kEighthsPerSection> melody;
    // Two chords a bar, the first for beats 1-2, the second for beats 3-4.
    std::array<Chord, 2 * kBarsPerSection> chords;
    std::array<Layer, 2> lead;
    Envelope leadShape;
    Comp comp;
    Bass bass;
    DrumBar drums;
    DrumBar lastBarDrums;
};

const Envelope kPluckedLead{0.004f, 0.08f, 0.55f, 0.04f};
const Envelope kSungLead{0.03f, 0.1f, 0.75f, 0.08f};

// A: the tune, plain, over held chords and a light beat.
const Section kA{{67, 72, 76, 79, 76, H,  72, H,  69, 72, 76, 81, 79, H,  76, H, 77, 76, 74, 72, 69, 72,
                  77, H,  79, H,  77, 76, 74, H,  H,  H,  67, 72, 76, 79, 76, H, 72, H,  69, 72, 76, 81,
                  83, H,  81, H,  77, 81, 79, 77, 74, 77, 76, 74, 72, H,  H,  H, 0,  67, 69, 71},
                 {C, C, Am, Am, F, F, G, G, C, C, Am, Am, F, G, C, C},
                 {Layer{Waveform::Triangle, 0.30f}, Layer{Waveform::Square, 0.0f}},
                 kPluckedLead,
                 Comp::Pad,
                 Bass::RootFifth,
                 kLight,
                 kLight};

// A': the tune an octave's reach higher and busier, brighter, with off-beat chords and a backbeat.
const Section kA2{{72, 76, 79, 84, 83, 79, 76, 79, 81, 76, 72, 76, 79, H,  76, H,  77, 81, 84, 81, 77, H,
                   72, H,  79, 81, 79, 77, 76, 74, 71, H,  72, 76, 79, 84, 83, 79, 76, 79, 81, 83, 84, 81,
                   79, H,  76, H,  77, H,  81, H,  79, H,  74, H,  72, H,  H,  H,  H,  H,  0,  0},
                  {C, C, Am, Am, F, F, G, G, C, C, Am, Am, F, G, C, C},
                  {Layer{Waveform::Triangle, 0.24f}, Layer{Waveform::Square, 0.06f}},
                  kPluckedLead,
                  Comp::OffBeatStabs,
                  Bass::RootFifth,
                  kBackbeat,
                  kBackbeat};

// B, the bridge: long sung notes over the minor chords, rippling arpeggios and a half-time beat.
const Section kB{
    {76, H, H,  H, 72, H, 69, H, 77, H, H,  H, 76, H, 72, H, 79, H, H,  H, 76, H, 72, H, 71, H, 74, H, 79, H, H,  H,
     77, H, 76, H, 74, H, 72, H, 79, H, 77, H, 76, H, 74, H, 72, H, 74, H, 76, H, 77, H, 79, H, 77, H, 74, H, 71, H},
    {Am, Am, F, F, C, C, G, G, Dm, Dm, Em, Em, F, F, G7, G7},
    {Layer{Waveform::Sine, 0.26f}, Layer{Waveform::Triangle, 0.10f, 12}},
    kSungLead,
    Comp::Arpeggio,
    Bass::HalfNotes,
    kHalfTime,
    kBridgeFill};

// A'': the tune back, pushed off the beat, on a driving beat with a bouncing bass, and a last bar
// that turns round into the start.
const Section kA3{{67, 72, 76, H,  79, H,  76, 72, 69, 72, 76, H, 81, H, 79, 76, 77, 76, 74, 72, 69, 72,
                   77, 81, 79, H,  77, 76, 74, H,  79, H,  84, H, 79, H, 76, H,  72, 76, 81, H,  76, H,
                   72, H,  69, 72, 77, 76, 77, 79, 74, H,  71, H, 79, H, 77, H,  74, H,  71, H},
                  {C, C, Am, Am, F, F, G, G, C, C, Am, Am, F, G, G7, G7},
                  {Layer{Waveform::Triangle, 0.27f}, Layer{Waveform::Square, 0.05f, -12}},
                  kPluckedLead,
                  Comp::OffBeatStabs,
                  Bass::Bouncing,
                  kDriving,
                  kTurnaroundFill};

const std::array<const Section*, 4> kForm{&kA, &kA2, &kB, &kA3};
static_assert(kForm.size() * kBarsPerSection == ThemeMusic::kBars);

size_t Slot(int eighth) { return static_cast<size_t>(eighth) * kEighthSamples; }

void AddLead(std::vector<float>& out, size_t sectionStart, const Section& section) {
    for (int i = 0; i < kEighthsPerSection; ++i) {
        const int note = section.melody[static_cast<size_t>(i)];
        if (note <= 0) continue;
        int length = 1;
        while (i + length < kEighthsPerSection && section.melody[static_cast<size_t>(i + length)] == H) ++length;
        for (const Layer& layer : section.lead) {
            if (layer.amplitude <= 0.0f) continue;
            ClipSynth::AddTone(out, sectionStart + Slot(i), layer.wave, ClipSynth::MidiToHertz(note + layer.transpose),
                               Slot(length), layer.amplitude, section.leadShape);
        }
    }
}

void AddComp(std::vector<float>& out, size_t sectionStart, const Section& section) {
    const Envelope pad{0.06f, 0.1f, 0.8f, 0.1f};
    const Envelope stab{0.004f, 0.05f, 0.4f, 0.03f};
    const Envelope ripple{0.005f, 0.06f, 0.6f, 0.05f};
    for (size_t half = 0; half < section.chords.size(); ++half) {
        const Chord& chord = section.chords[half];
        const size_t at = sectionStart + Slot(static_cast<int>(half) * 4);
        switch (section.comp) {
            case Comp::Pad:
                for (int tone : chord.tones)
                    ClipSynth::AddTone(out, at, Waveform::Triangle, ClipSynth::MidiToHertz(tone), Slot(4), 0.07f, pad);
                break;
            case Comp::OffBeatStabs:
                for (int offBeat : {1, 3})
                    for (int tone : chord.tones)
                        ClipSynth::AddTone(out, at + Slot(offBeat), Waveform::Square, ClipSynth::MidiToHertz(tone),
                                           Slot(1) / 2, 0.035f, stab);
                break;
            case Comp::Arpeggio: {
                const int order[] = {0, 1, 2, 1};
                for (int step = 0; step < 4; ++step)
                    ClipSynth::AddTone(out, at + Slot(step), Waveform::Triangle,
                                       ClipSynth::MidiToHertz(chord.tones[static_cast<size_t>(order[step])] + 12),
                                       Slot(1), 0.08f, ripple);
                break;
            }
        }
    }
}

void AddBass(std::vector<float>& out, size_t sectionStart, const Section& section) {
    const Envelope plucked{0.005f, 0.08f, 0.6f, 0.04f};
    // Semitones above the root and length in eighths of each bass note in half a bar.
    struct Step {
        int interval;
        int eighths;
    };
    const std::vector<Step> rootFifth{{0, 2}, {7, 2}};
    const std::vector<Step> halfNotes{{0, 4}};
    const std::vector<Step> bouncing{{0, 1}, {12, 1}, {7, 1}, {12, 1}};
    const std::vector<Step>& pattern = section.bass == Bass::RootFifth   ? rootFifth
                                       : section.bass == Bass::HalfNotes ? halfNotes
                                                                         : bouncing;
    for (size_t half = 0; half < section.chords.size(); ++half) {
        int eighth = static_cast<int>(half) * 4;
        for (const Step& step : pattern) {
            ClipSynth::AddTone(out, sectionStart + Slot(eighth), Waveform::Triangle,
                               ClipSynth::MidiToHertz(section.chords[half].root + step.interval), Slot(step.eighths),
                               0.30f, plucked);
            eighth += step.eighths;
        }
    }
}

struct DrumKit {
    std::vector<float> kick;
    std::vector<float> snare;
    std::vector<float> hat;
};

// Noise with its low end taken away: what is left above the cutoff hisses.
std::vector<float> BrightNoise(float seconds, uint32_t seed, float cutoffHertz) {
    std::vector<float> noise = ClipSynth::Noise(seconds, seed, 1.0f);
    const std::vector<float> dull = ClipSynth::LowPassed(noise, cutoffHertz);
    for (size_t i = 0; i < noise.size(); ++i) noise[i] -= dull[i];
    return noise;
}

DrumKit MakeDrums() {
    // A thump that drops in pitch; a rattle of noise over a short tone; a tick of bright noise.
    std::vector<float> kick = ClipSynth::Decaying(ClipSynth::Sweep(Waveform::Sine, 140.0f, 45.0f, 0.16f, 0.8f), 0.16f);
    std::vector<float> snare =
        ClipSynth::Decaying(ClipSynth::Mix({ClipSynth::Scaled(BrightNoise(0.14f, 41u, 1500.0f), 0.5f),
                                            ClipSynth::Tone(Waveform::Sine, 185.0f, 0.14f, 0.3f)}),
                            0.13f);
    std::vector<float> hat = ClipSynth::Decaying(BrightNoise(0.04f, 43u, 6000.0f), 0.035f);
    const float edge = 0.002f;
    return {ClipSynth::FadeEdges(std::move(kick), edge), ClipSynth::FadeEdges(std::move(snare), edge),
            ClipSynth::FadeEdges(std::move(hat), edge)};
}

void AddDrumBar(std::vector<float>& out, size_t barStart, const DrumBar& bar, const DrumKit& kit) {
    for (int i = 0; i < kEighthsPerBar; ++i) {
        const size_t at = barStart + Slot(i);
        if (bar.kick[i] == 'x') ClipSynth::AddAt(out, at, kit.kick, 0.55f);
        if (bar.snare[i] == 'x') ClipSynth::AddAt(out, at, kit.snare, 0.45f);
        if (bar.hat[i] == 'x') ClipSynth::AddAt(out, at, kit.hat, i % 2 == 0 ? 0.12f : 0.08f);
    }
}

void AddDrums(std::vector<float>& out, size_t sectionStart, const Section& section, const DrumKit& kit) {
    for (int bar = 0; bar < kBarsPerSection; ++bar) {
        const DrumBar& pattern = bar == kBarsPerSection - 1 ? section.lastBarDrums : section.drums;
        AddDrumBar(out, sectionStart + Slot(bar * kEighthsPerBar), pattern, kit);
    }
}

}  // namespace

size_t ThemeMusic::SampleCount() { return Slot(kBars * kEighthsPerBar); }

std::vector<float> ThemeMusic::Render() {
    std::vector<float> out(SampleCount(), 0.0f);
    const DrumKit kit = MakeDrums();
    for (size_t s = 0; s < kForm.size(); ++s) {
        const size_t start = Slot(static_cast<int>(s) * kEighthsPerSection);
        AddLead(out, start, *kForm[s]);
        AddComp(out, start, *kForm[s]);
        AddBass(out, start, *kForm[s]);
        AddDrums(out, start, *kForm[s], kit);
    }
    return ClipSynth::Normalised(std::move(out), 0.8f);
}

}  // namespace game
