/*
 * Checks the bookkeeping of an audio service without waiting for sound: which clip a voice holds,
 * how long it still plays and which names were played. The tests move time by hand with Advance,
 * so each expiry is a sum of seconds. BeginFrame empties the list of names for the frame but
 * leaves the totals since the start. Each test has its own service and two clips, one of 1 s and
 * one of 0.1 s.
 */
#include <gtest/gtest.h>

#include "platform/audio/ClipSynth.h"
#include "platform/audio/SilentAudioService.h"

using namespace engine;

namespace {

struct SilentAudio : ::testing::Test {
    SilentAudioService audio;
    AudioClipPtr second = ClipSynth::MakeClip("second", ClipSynth::Tone(Waveform::Sine, 440, 1.0f));
    AudioClipPtr blip = ClipSynth::MakeClip("blip", ClipSynth::Tone(Waveform::Square, 880, 0.1f));
};

}  // namespace

TEST_F(SilentAudio, PlayingAgainRestartsTheVoiceInsteadOfLayering) {
    const int voice = audio.CreateVoice();
    audio.Play(voice, second);
    audio.Advance(0.6f);
    audio.Play(voice, second);
    EXPECT_EQ(audio.PlayingVoiceCount(), 1);
    // Now 1.2 s have passed since the first Play, more than the clip lasts, so a voice that had
    // not restarted would be silent.
    audio.Advance(0.6f);
    EXPECT_TRUE(audio.IsPlaying(voice));  // restarted, so 0.4 s are left
    audio.Advance(0.5f);
    EXPECT_FALSE(audio.IsPlaying(voice));
}

TEST_F(SilentAudio, AnotherClipOnABusyVoiceReplacesIt) {
    const int voice = audio.CreateVoice();
    audio.Play(voice, second);
    audio.Play(voice, blip);
    EXPECT_EQ(audio.ClipOn(voice), "blip");
    // Just past the 0.1 s of blip and far short of the 1 s clip it replaced, so no time of the old
    // clip may remain.
    audio.Advance(0.11f);
    EXPECT_FALSE(audio.IsPlaying(voice));
}

TEST_F(SilentAudio, PlayingExpiresAfterTheClipScaledByPitchUnlessLooping) {
    const int plain = audio.CreateVoice(), fast = audio.CreateVoice(), looping = audio.CreateVoice();
    audio.Play(plain, second);
    audio.Play(fast, second, 1.0f, 2.0f);
    audio.Play(looping, blip, 1.0f, 1.0f, true);
    // At pitch 2 the 1 s clip lasts 0.5 s: it still plays at 0.45 s and has ended at 0.55 s, while
    // the plain one ends before 1.05 s.
    audio.Advance(0.45f);
    EXPECT_TRUE(audio.IsPlaying(fast));
    audio.Advance(0.1f);
    EXPECT_FALSE(audio.IsPlaying(fast));
    EXPECT_TRUE(audio.IsPlaying(plain));
    audio.Advance(0.5f);
    EXPECT_FALSE(audio.IsPlaying(plain));
    EXPECT_TRUE(audio.IsPlaying(looping));
    audio.Stop(looping);
    EXPECT_FALSE(audio.IsPlaying(looping));
}

TEST_F(SilentAudio, RecordsNamesThisFrameAndCountsSinceStart) {
    const int a = audio.CreateVoice(), b = audio.CreateVoice();
    audio.Play(a, blip);
    audio.Play(b, second);
    audio.Play(a, blip);
    // Names stand in call order and repeats are kept, even when a voice was restarted.
    EXPECT_EQ(audio.PlayedThisFrame(), (std::vector<std::string>{"blip", "second", "blip"}));
    audio.BeginFrame();
    EXPECT_TRUE(audio.PlayedThisFrame().empty());
    audio.Play(b, blip);
    EXPECT_EQ(audio.PlayedThisFrame(), std::vector<std::string>{"blip"});
    EXPECT_EQ(audio.PlayCount("blip"), 3);
    EXPECT_EQ(audio.PlayCount("second"), 1);
    EXPECT_EQ(audio.PlayCount("never"), 0);
}

TEST_F(SilentAudio, UnknownOrReleasedVoicesAndMissingClipsAreIgnored) {
    const int voice = audio.CreateVoice();
    audio.Play(voice, nullptr);
    // No CreateVoice call returned 99.
    audio.Play(99, blip);
    audio.ReleaseVoice(voice);
    audio.Play(voice, blip);
    EXPECT_FALSE(audio.IsPlaying(voice));
    // An ignored call must not be counted either.
    EXPECT_TRUE(audio.PlayCounts().empty());
    // A released id is handed out again, fresh.
    EXPECT_EQ(audio.CreateVoice(), voice);
    EXPECT_FALSE(audio.IsPlaying(voice));
}

TEST_F(SilentAudio, VolumeIsClampedAndScaledByTheMaster) {
    const int voice = audio.CreateVoice();
    audio.Play(voice, second, 3.0f);
    EXPECT_FLOAT_EQ(audio.EffectiveVolume(voice), 1.0f);
    audio.SetVolume(voice, 0.5f);
    audio.SetMasterVolume(0.5f);
    // The voice's 0.5 times the master's 0.5, applied although the voice was already playing.
    EXPECT_FLOAT_EQ(audio.EffectiveVolume(voice), 0.25f);
}
