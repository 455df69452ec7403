/*
 * Plays clips through the mixer on SDL's dummy driver and checks voices, buffer caching and clip
 * endings. The fixture gives each of its tests a new log and service; the last test stands outside
 * it because it needs creation to fail. The driver is chosen through an environment variable that
 * belongs to the whole process, so it is set again before each Create. Playback runs in real time,
 * so the check that a clip ends by itself polls with a deadline.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/audio/ClipSynth.h"
#include "platform/audio/MixerAudioService.h"
#include "platform/core/DebugLog.h"

using namespace engine;

namespace {

// The dummy driver consumes audio in real time without any sound hardware.
struct MixerOnDummyDriver : ::testing::Test {
    // The fatal assertion here makes gtest skip the test body when no service was created, so the
    // bodies dereference audio unchecked.
    void SetUp() override {
        // The last argument overwrites an existing value, such as the unknown driver name another
        // test leaves behind.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        audio = MixerAudioService::Create(log);
        ASSERT_NE(audio, nullptr) << (log.Captured().empty() ? "" : log.Captured().back());
    }
    // Declared before audio, so it is destroyed after the service that was created with it.
    DebugLog log;
    std::unique_ptr<MixerAudioService> audio;
};

// Asks every 5 ms and returns false once the limit has passed, so a voice that never ends fails
// the test instead of hanging it.
bool WaitUntilSilent(const AudioService& audio, int voice, std::chrono::seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (audio.IsPlaying(voice)) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

}  // namespace

TEST_F(MixerOnDummyDriver, PlaysStopsAndRecords) {
    EXPECT_GT(audio->DeviceRate(), 0);
    EXPECT_GE(audio->DeviceChannels(), 1);
    auto hum = ClipSynth::MakeClip("hum", ClipSynth::Tone(Waveform::Sine, 220, 2.0f, 0.5f));
    const int voice = audio->CreateVoice();
    audio->Play(voice, hum);
    EXPECT_TRUE(audio->IsPlaying(voice));
    audio->Play(voice, hum, 0.5f);  // restarts on the same channel
    EXPECT_TRUE(audio->IsPlaying(voice));
    // The two plays differ in volume alone, so volume is not part of what a buffer is cached by.
    EXPECT_EQ(audio->CachedBufferCount(), 1u);
    audio->Stop(voice);
    EXPECT_FALSE(audio->IsPlaying(voice));
    // Counts calls to Play: the restart adds one and Stop takes none away.
    EXPECT_EQ(audio->PlayCount("hum"), 2);
}

TEST_F(MixerOnDummyDriver, AShortClipEndsByItselfAndALoopDoesNot) {
    auto tick = ClipSynth::MakeClip("tick", ClipSynth::Tone(Waveform::Square, 1000, 0.05f, 0.3f));
    const int once = audio->CreateVoice(), looping = audio->CreateVoice();
    audio->Play(once, tick);
    audio->Play(looping, tick, 1.0f, 1.0f, true);
    EXPECT_TRUE(WaitUntilSilent(*audio, once, std::chrono::seconds(5)));
    EXPECT_TRUE(audio->IsPlaying(looping));
    audio->ReleaseVoice(looping);
    EXPECT_FALSE(audio->IsPlaying(looping));
}

TEST_F(MixerOnDummyDriver, EachPitchGetsItsOwnBufferAndManyVoicesGrowTheChannels) {
    auto chirp = ClipSynth::MakeClip("chirp", ClipSynth::Sweep(Waveform::Triangle, 400, 900, 0.5f));
    std::vector<int> voices;
    for (int i = 0; i < 40; ++i) voices.push_back(audio->CreateVoice());
    audio->Play(voices[0], chirp, 1.0f, 1.0f);
    audio->Play(voices[39], chirp, 1.0f, 1.5f);
    audio->Play(voices[20], chirp, 1.0f, 1.501f);  // rounds to the cached 1.5
    // Pitches 1.0 and 1.5 make two buffers; 1.501 shares the second.
    EXPECT_EQ(audio->CachedBufferCount(), 2u);
    EXPECT_TRUE(audio->IsPlaying(voices[39]));
    EXPECT_TRUE(audio->IsPlaying(voices[20]));
    audio->SetMasterVolume(0.0f);
    // A master volume of zero mutes a voice but does not end it.
    EXPECT_TRUE(audio->IsPlaying(voices[0]));
}

TEST(MixerAudioService, CreateReturnsNullWithALogLineWhenNoDeviceOpens) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    DebugLog log;
    EXPECT_EQ(MixerAudioService::Create(log), nullptr);
    EXPECT_TRUE(log.Contains("AUDIO:"));
    EXPECT_TRUE(log.Contains("playing silent"));
}
