#pragma once
// Building blocks for making the game's sounds in code: tones, sweeps, noise, envelopes, mixing,
// joining and short melodies. Every function returns mono samples at AudioClip::kSampleRate.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace engine {

/// The shape of one oscillator period.
enum class Waveform { Sine, Square, Triangle, Saw };

/// Attack, decay and release in seconds; sustain as a level from 0 to 1.
struct Envelope {
    /// Seconds from silence to full level.
    float attack = 0.005f;
    /// Seconds from full level down to the sustain level.
    float decay = 0.05f;
    /// Level held until the release.
    float sustain = 0.7f;
    /// Seconds from the sustain level to silence at the end.
    float release = 0.05f;
};

/// One note of a melody: a frequency in hertz (0 = rest) held for a number of seconds.
struct Note {
    /// Hertz; 0 is a rest.
    float frequency = 0.0f;
    /// How long the note lasts.
    float seconds = 0.0f;
};

/// Stateless sound generators.
class ClipSynth {
public:
    /// A steady tone.
    static std::vector<float> Tone(Waveform wave, float hertz, float seconds, float amplitude = 1.0f);
    /// A tone whose pitch glides exponentially from one frequency to another.
    static std::vector<float> Sweep(Waveform wave, float fromHertz, float toHertz, float seconds,
                                    float amplitude = 1.0f);
    /// White noise from a seed (the same seed gives the same burst).
    static std::vector<float> Noise(float seconds, uint32_t seed, float amplitude = 1.0f);
    /// Silence of a given length.
    static std::vector<float> Silence(float seconds);
    /// Shapes samples with an envelope fitted to their length (phases shrink to fit short sounds).
    static std::vector<float> Shape(std::vector<float> samples, const Envelope& envelope);
    /// Adds a tone of `length` samples, shaped by the envelope, into a buffer from sample `at` on
    /// (cut at the buffer's end); long pieces are built this way without a buffer per note.
    static void AddTone(std::vector<float>& into, size_t at, Waveform wave, float hertz, size_t length, float amplitude,
                        const Envelope& envelope);
    /// Adds a sound, scaled by gain, into a buffer from sample `at` on (cut at the buffer's end).
    static void AddAt(std::vector<float>& into, size_t at, const std::vector<float>& part, float gain = 1.0f);
    /// Ramps the first and last `seconds` in from and out to silence, so a sound never starts or
    /// stops on a jump (a click).
    static std::vector<float> FadeEdges(std::vector<float> samples, float seconds);
    /// Multiplies every sample by gain.
    static std::vector<float> Scaled(std::vector<float> samples, float gain);
    /// Brings the loudest sample to `peak`, so sounds of unknown level sit with the others.
    static std::vector<float> Normalised(std::vector<float> samples, float peak);
    /// Fades exponentially, losing about 60 dB over `seconds`.
    static std::vector<float> Decaying(std::vector<float> samples, float seconds);
    /// A one-pole low-pass: dulls noise into a rumble or a wash.
    static std::vector<float> LowPassed(std::vector<float> samples, float cutoffHertz);
    /// Sums sounds sample by sample, as long as the longest, clamped to -1..1.
    static std::vector<float> Mix(const std::vector<std::vector<float>>& parts);
    /// Joins sounds end to end.
    static std::vector<float> Concat(const std::vector<std::vector<float>>& parts);
    /// Plays notes one after another, each shaped by the envelope.
    static std::vector<float> Melody(const std::vector<Note>& notes, Waveform wave, const Envelope& envelope,
                                     float amplitude = 1.0f);
    /// The frequency of a MIDI note number (69 = A4 = 440 Hz).
    static float MidiToHertz(int midiNote);
    /// Wraps samples in a named clip.
    static AudioClipPtr MakeClip(std::string name, std::vector<float> samples);
    /// A named clip of a known length whose samples are made on first use.
    static AudioClipPtr MakeDeferredClip(std::string name, size_t sampleCount, AudioClip::Renderer render);
    /// A named clip made on first use, its length with it.
    static AudioClipPtr MakeClipOnFirstUse(std::string name, AudioClip::Renderer render);
    /// The number of samples in a length of time.
    static size_t SampleCount(float seconds);

private:
    static float Oscillator(Waveform wave, double phase);
};

}  // namespace engine
