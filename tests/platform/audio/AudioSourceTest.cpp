/*
 * Checks how AudioSource components drive an audio service that plays nothing aloud. Sources are
 * made in a scene that carries the service, and the tests then ask the service for voices, play
 * counts and volumes. Sound time moves through Advance, while field changes and destruction take
 * effect through the scene's Tick.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "platform/audio/ClipSynth.h"
#include "platform/audio/SilentAudioService.h"
#include "platform/scene/Scene.h"

using namespace engine;

namespace {

struct AudioSourceInScene : ::testing::Test {
    // Declared before the scene so that it is destroyed after it: sources give their voices back
    // to the service when they go.
    SilentAudioService audio;
    Scene scene{Services{.audio = &audio}};
    AudioClipPtr jump = ClipSynth::MakeClip("jump", ClipSynth::Sweep(Waveform::Square, 300, 600, 0.2f));

    AudioSource& MakeSource(const char* name) {
        auto& source = scene.CreateObject(name).AddComponent<AudioSource>();
        source.clip = jump;
        return source;
    }
};

}  // namespace

TEST_F(AudioSourceInScene, PlayRestartsOnItsOwnVoice) {
    AudioSource& a = MakeSource("a");
    AudioSource& b = MakeSource("b");
    a.Play();
    a.Play();
    b.Play();
    // The second Play of the first source reuses its voice, so three plays occupy two voices. Both
    // sources share one clip, whose name adds up all three.
    EXPECT_EQ(audio.PlayingVoiceCount(), 2);
    EXPECT_EQ(audio.PlayCount("jump"), 3);
    // Moves past the 0.2 seconds of the clip, so the sound has ended by itself.
    audio.Advance(0.25f);
    EXPECT_FALSE(a.IsPlaying());
    a.Play();
    EXPECT_TRUE(a.IsPlaying());
    a.Stop();
    EXPECT_FALSE(a.IsPlaying());
}

TEST_F(AudioSourceInScene, VolumeAndMuteReachAPlayingSoundOnUpdate) {
    AudioSource& a = MakeSource("a");
    // Looping keeps the voice busy throughout, so a volume of zero comes from muting and not from
    // the clip ending.
    a.loop = true;
    a.volume = 0.8f;
    a.Play();
    const int voice = 0;  // the only source gets the first voice
    EXPECT_FLOAT_EQ(audio.EffectiveVolume(voice), 0.8f);
    a.mute = true;
    scene.Tick(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(audio.EffectiveVolume(voice), 0.0f);
    EXPECT_TRUE(a.IsPlaying());
    a.mute = false;
    a.volume = 0.3f;
    scene.Tick(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(audio.EffectiveVolume(voice), 0.3f);
}

TEST_F(AudioSourceInScene, DestroyingTheSourceReleasesItsVoice) {
    AudioSource& a = MakeSource("a");
    // A looping sound would not end on its own, so a free voice afterwards can only come from the
    // destruction.
    a.loop = true;
    a.Play();
    scene.Destroy(a.gameObject());
    scene.Tick(1.0f / 60.0f);
    EXPECT_EQ(audio.PlayingVoiceCount(), 0);
    EXPECT_EQ(audio.CreateVoice(), 0);  // the freed id comes back
}

TEST(AudioSourceWithoutService, DoesNothing) {
    // This scene is given no services, so the source has nothing to play on.
    Scene scene;
    auto& source = scene.CreateObject("s").AddComponent<AudioSource>();
    source.clip = ClipSynth::MakeClip("x", ClipSynth::Silence(0.1f));
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    source.Stop();
    scene.Tick(1.0f / 60.0f);
}
