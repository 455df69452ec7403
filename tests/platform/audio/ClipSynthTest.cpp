/*
 * Checks synthesized sound by measuring it: sample buffers are judged by length, peak and number
 * of wave periods, or at single samples whose value can be worked out by hand. The tests go from
 * raw buffers to clips whose samples are made on demand, and end with the conversion to 16-bit
 * device samples. Buffer positions assume 44100 samples a second, so 4410 samples are a tenth of a
 * second.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

#include "platform/audio/ClipSynth.h"
#include "platform/audio/PcmConverter.h"

using namespace engine;

namespace {

// The cast comes before the division so the fraction is kept: 22050 samples give 0.5.
float Seconds(const std::vector<float>& samples) { return static_cast<float>(samples.size()) / AudioClip::kSampleRate; }

float Peak(const std::vector<float>& samples) { return AudioClip("x", samples).Peak(); }

// Counts upward zero crossings, which for a periodic wave is its number of periods.
int UpwardCrossings(const std::vector<float>& s, size_t from, size_t to) {
    int n = 0;
    // Starts one past `from` because each step looks back at the sample before it; `to` is
    // exclusive and must not exceed the size. A wave that begins at zero has no negative sample
    // before it, so its first rise is not counted.
    for (size_t i = from + 1; i < to; ++i) n += (s[i - 1] < 0.0f && s[i] >= 0.0f) ? 1 : 0;
    return n;
}

}  // namespace

TEST(ClipSynth, EveryWaveformHasItsLengthLoudnessAndFrequency) {
    for (Waveform wave : {Waveform::Sine, Waveform::Square, Waveform::Triangle, Waveform::Saw}) {
        SCOPED_TRACE(static_cast<int>(wave));
        // At 441 Hz a period is exactly 100 samples, and half a second holds 220.5 periods. The
        // tolerance of one below covers the half period and an uncounted first rise.
        auto tone = ClipSynth::Tone(wave, 441.0f, 0.5f, 0.8f);
        EXPECT_NEAR(Seconds(tone), 0.5f, 1e-4f);
        EXPECT_NEAR(Peak(tone), 0.8f, 0.01f);
        EXPECT_NEAR(UpwardCrossings(tone, 0, tone.size()), 220, 1);
        // ASSERT ends the test at the first sample that is too loud instead of reporting
        // thousands; the small margin allows for float rounding.
        for (float s : tone) ASSERT_LE(std::fabs(s), 0.8f + 1e-6f);
    }
}

TEST(ClipSynth, SweepGlidesFromTheFirstToTheSecondFrequency) {
    auto sweep = ClipSynth::Sweep(Waveform::Sine, 200.0f, 800.0f, 1.0f);
    ASSERT_EQ(sweep.size(), 44100u);
    // A tenth of a second, so a count times ten is the mean frequency in the window. A steady tone
    // at the middle, 500 Hz, would count about 50 in both windows and fail both checks.
    const size_t tenth = 4410;
    const int early = UpwardCrossings(sweep, 0, tenth);
    const int late = UpwardCrossings(sweep, sweep.size() - tenth, sweep.size());
    EXPECT_NEAR(early, 21, 3);  // about 200..230 Hz over 0.1 s
    EXPECT_NEAR(late, 75, 3);   // about 700..800 Hz over 0.1 s
}

TEST(ClipSynth, NoiseRepeatsForASeedAndDiffersBetweenSeeds) {
    auto a = ClipSynth::Noise(0.2f, 7);
    // Compared sample for sample, so the noise may depend on nothing but its length and seed;
    // generator state carried over from the call before would break this.
    EXPECT_EQ(a, ClipSynth::Noise(0.2f, 7));
    EXPECT_NE(a, ClipSynth::Noise(0.2f, 8));
    EXPECT_NEAR(Seconds(a), 0.2f, 1e-4f);
    EXPECT_GT(Peak(a), 0.9f);
    EXPECT_GT(Peak(ClipSynth::Noise(0.1f, 0)), 0.5f);  // a zero seed still makes sound
}

TEST(ClipSynth, EnvelopeRisesHoldsAndFadesToSilence) {
    Envelope env{0.1f, 0.1f, 0.5f, 0.1f};
    // The input is 1.0 throughout, so the output is the envelope itself. Of the 44100 samples, the
    // attack takes 4410, the decay ends by 8820 at the sustain level of 0.5, and the release takes
    // the last 4410.
    auto shaped = ClipSynth::Shape(std::vector<float>(44100, 1.0f), env);
    EXPECT_NEAR(shaped.front(), 0.0f, 1e-3f);
    EXPECT_NEAR(shaped[2205], 0.5f, 0.01f);   // halfway up the attack
    EXPECT_NEAR(shaped[4410], 1.0f, 0.01f);   // the peak
    EXPECT_NEAR(shaped[22050], 0.5f, 0.01f);  // sustain
    EXPECT_NEAR(shaped.back(), 0.0f, 1e-3f);
}

TEST(ClipSynth, EnvelopeShrinksToFitAShortSound) {
    // The sound lasts 0.01 s while the attack alone asks for 0.5 s. Merely cutting the envelope
    // off would leave the peak near 0.02, so the peak check below proves that the stages are
    // squeezed to fit.
    auto shaped = ClipSynth::Shape(std::vector<float>(441, 1.0f), Envelope{0.5f, 0.5f, 0.5f, 0.5f});
    EXPECT_NEAR(shaped.front(), 0.0f, 1e-3f);
    EXPECT_NEAR(shaped.back(), 0.0f, 0.01f);
    EXPECT_GT(Peak(shaped), 0.9f);
}

TEST(ClipSynth, MixIsAsLongAsTheLongestAndClamped) {
    // Where both overlap the sum is 1.4, which is held to 1.0; from sample 100 on the longer one
    // is alone.
    auto mixed = ClipSynth::Mix({std::vector<float>(100, 0.7f), std::vector<float>(300, 0.7f)});
    ASSERT_EQ(mixed.size(), 300u);
    EXPECT_FLOAT_EQ(mixed[50], 1.0f);
    EXPECT_FLOAT_EQ(mixed[200], 0.7f);
}

TEST(ClipSynth, ConcatAndMelodyAddUpTheirParts) {
    auto joined = ClipSynth::Concat({ClipSynth::Tone(Waveform::Square, 300, 0.1f), ClipSynth::Silence(0.2f)});
    EXPECT_NEAR(Seconds(joined), 0.3f, 1e-4f);
    // The tone fills the first 4410 samples, so what follows must be pure silence.
    EXPECT_EQ(Peak({joined.begin() + 4410, joined.end()}), 0.0f);

    // A note of 0 Hz is a rest that still takes its time: 0.15 + 0.1 + 0.25 gives the 0.5 s
    // expected below.
    std::vector<Note> tune{{ClipSynth::MidiToHertz(60), 0.15f}, {0.0f, 0.1f}, {ClipSynth::MidiToHertz(67), 0.25f}};
    auto clip = ClipSynth::MakeClip("tune", ClipSynth::Melody(tune, Waveform::Triangle, Envelope{}, 0.5f));
    EXPECT_EQ(clip->Name(), "tune");
    EXPECT_NEAR(clip->Duration(), 0.5f, 1e-3f);
    EXPECT_GT(clip->Peak(), 0.3f);
    EXPECT_FLOAT_EQ(ClipSynth::MidiToHertz(69), 440.0f);
    // Twelve semitones above note 69 is one octave, which doubles 440 Hz.
    EXPECT_NEAR(ClipSynth::MidiToHertz(81), 880.0f, 1e-3f);
}

TEST(ClipSynth, FadedEdgesStartAndEndAtSilenceAndLeaveTheMiddle) {
    // A fade of 0.004 s is about 176 samples, so an even ramp moves only about 0.0045 in its first
    // step.
    auto faded = ClipSynth::FadeEdges(std::vector<float>(4410, -0.8f), 0.004f);
    EXPECT_EQ(faded.front(), 0.0f);
    EXPECT_EQ(faded.back(), 0.0f);
    EXPECT_GT(faded[1], -0.01f);          // the ramp starts from silence, not from a jump
    EXPECT_FLOAT_EQ(faded[2205], -0.8f);  // the middle is untouched
    EXPECT_EQ(ClipSynth::FadeEdges({0.5f}, 0.004f), std::vector<float>{0.5f});  // too short to fade
}

TEST(ClipSynth, AddedTonesSumInPlaceAndStopAtTheBuffersEnd) {
    std::vector<float> buffer(1000, 0.0f);
    // No attack, decay or release and full sustain: the tone has its whole loudness from the first
    // sample, so exact values can be expected.
    const Envelope flat{0.0f, 0.0f, 1.0f, 0.0f};
    ClipSynth::AddTone(buffer, 100, Waveform::Square, 441.0f, 200, 0.5f, flat);
    // Asks for samples 900 to 1399 of a buffer of 1000; the 400 that do not fit are dropped and
    // the buffer does not grow.
    ClipSynth::AddTone(buffer, 900, Waveform::Square, 441.0f, 500, 0.25f, flat);  // cut at the end
    EXPECT_EQ(Peak({buffer.begin(), buffer.begin() + 100}), 0.0f);
    EXPECT_FLOAT_EQ(buffer[100], 0.5f);
    // The first tone covers samples 100 to 299, so the gap up to 900 must be untouched.
    EXPECT_EQ(Peak({buffer.begin() + 300, buffer.begin() + 900}), 0.0f);
    EXPECT_FLOAT_EQ(std::fabs(buffer[999]), 0.25f);
    // The last argument scales what is added: 0.25 times 2 on top of 0.5 gives 1.0. Sample 110 is
    // the tone's tenth, still in the first half of its 100-sample period.
    ClipSynth::AddAt(buffer, 110, std::vector<float>(10, 0.25f), 2.0f);
    EXPECT_FLOAT_EQ(buffer[110], 1.0f);
    EXPECT_EQ(buffer.size(), 1000u);
}

TEST(AudioClip, ADeferredClipKnowsItsLengthAndIsMadeOnceOnFirstRead) {
    int renders = 0;
    auto clip = ClipSynth::MakeDeferredClip("later", 441, [&renders] {
        ++renders;
        return std::vector<float>(300, 0.5f);  // short of the promised length
    });
    EXPECT_NEAR(clip->Duration(), 0.01f, 1e-6f);
    // These checks must come before the first call to Samples, which runs the function. The
    // duration came from the promised 441 samples alone.
    EXPECT_FALSE(clip->Rendered());
    EXPECT_EQ(renders, 0);
    ASSERT_EQ(clip->Samples().size(), 441u);  // padded with silence to the length it promised
    EXPECT_EQ(clip->Samples()[299], 0.5f);
    EXPECT_EQ(clip->Samples()[300], 0.0f);
    EXPECT_FLOAT_EQ(clip->Peak(), 0.5f);
    EXPECT_EQ(renders, 1);
    EXPECT_TRUE(clip->Rendered());
}

TEST(AudioClip, AClipMadeOnFirstUseIsMadeOnceWhenItsLengthOrSamplesAreAskedForFromAnyThread) {
    // Atomic because the function runs on whichever thread asks first.
    std::atomic<int> renders = 0;
    auto clip = ClipSynth::MakeClipOnFirstUse("effect", [&renders] {
        ++renders;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));  // long enough for the others to ask
        return std::vector<float>(882, 0.25f);
    });
    EXPECT_FALSE(clip->Rendered());
    EXPECT_EQ(renders, 0);
    // A worker making the clip ahead of play and the frames asking for it meet: one waits for the other.
    std::vector<std::thread> askers;
    // Sized before the threads start, so each one writes its own element and the vector does not
    // move. The results are read only after every join.
    std::vector<size_t> seen(4, 0);
    for (size_t i = 0; i < seen.size(); ++i) askers.emplace_back([&, i] { seen[i] = clip->Samples().size(); });
    for (std::thread& asker : askers) asker.join();
    EXPECT_EQ(renders, 1);
    EXPECT_EQ(seen, std::vector<size_t>(4, 882u));
    EXPECT_TRUE(clip->Rendered());
    EXPECT_NEAR(clip->Duration(), 0.02f, 1e-6f);  // as long as it was made, not cut or padded

    auto asked = ClipSynth::MakeClipOnFirstUse("asked", [] { return std::vector<float>(441, 0.5f); });
    // Unlike a deferred clip, this one was given no length, so it has to be made before its
    // duration can be told.
    EXPECT_NEAR(asked->Duration(), 0.01f, 1e-6f);  // the length alone makes it
    EXPECT_TRUE(asked->Rendered());
}

TEST(PcmConverter, ResamplesForPitchAndRateAndFillsEveryChannel) {
    std::vector<float> ramp(1000);
    for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i) / 1000.0f;
    struct Case {
        float pitch;
        int rate, channels;
        size_t frames;
    };
    // The frame count is 1000 x rate / 44100 / pitch, rounded down: double pitch halves it to 500,
    // and 48000 Hz gives 1088.4, so 1088.
    for (Case c : {Case{1.0f, 44100, 2, 1000}, Case{2.0f, 44100, 1, 500}, Case{0.5f, 44100, 2, 2000},
                   Case{1.0f, 22050, 1, 500}, Case{1.0f, 48000, 2, 1088}}) {
        SCOPED_TRACE(c.pitch);
        auto out = PcmConverter::ToDevice(ramp, 44100, c.pitch, c.rate, c.channels);
        ASSERT_EQ(out.size(), c.frames * c.channels);
        EXPECT_EQ(out[0], 0);
        // The ramp reaches nearly the end of the clip and every channel carries the same frame.
        EXPECT_GT(out[out.size() - 1], 32000);
        if (c.channels == 2) {
            EXPECT_EQ(out[out.size() - 1], out[out.size() - 2]);
        }
    }
    // Samples outside -1 to 1 are clamped and then scaled by 32767, which is why the lowest value
    // is -32767 and not -32768.
    EXPECT_EQ(PcmConverter::ToDevice({2.0f, -3.0f}, 44100, 1.0f, 44100, 1), (std::vector<int16_t>{32767, -32767}));
    EXPECT_TRUE(PcmConverter::ToDevice({}, 44100, 1.0f, 44100, 2).empty());
}
