// The sound player on the real scene: the sound switch gates effects, a repeated sound restarts on
// its one voice, the music switch gates the theme, and the theme is kept going frame by frame.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "SoundScene.h"
#include "platform/audio/ClipSynth.h"
#include "platform/ui/UIButton.h"

namespace {

using sound_test::SoundScene;

constexpr const char* kTheme = "Theme Sound";

// The table entry of that name (the first one).
game::Sound& Entry(SoundScene& s, const std::string& name) {
    for (game::Sound& entry : s.sound->sounds)
        if (entry.name == name) return entry;
    ADD_FAILURE() << "no entry " << name;
    return s.sound->sounds.front();
}

TEST(AudioManager, EveryEntryHasItsOwnVoiceAfterSetUp) {
    SoundScene s;
    ASSERT_TRUE(s.sound);
    // The thirteen the game has always played, the fall into a hole, the runner's touchdown, the
    // bark, the smash's rush and slam, a mission done and the course speeding up.
    EXPECT_EQ(s.sound->sounds.size(), 20u);
    for (const game::Sound& entry : s.sound->sounds) {
        SCOPED_TRACE(entry.name);
        ASSERT_TRUE(entry.source);
        EXPECT_EQ(entry.source->clip, entry.clip);
        EXPECT_FLOAT_EQ(entry.source->volume, entry.volume);
        EXPECT_EQ(entry.source->loop, entry.loop);
        EXPECT_EQ(&entry.source->gameObject(), &s.sound->gameObject());
    }
}

TEST(AudioManager, TheSoundSwitchSilencesEffectsOnly) {
    SoundScene s;
    s.Begin();
    struct Case {
        bool soundOn;
        bool soundFX;
        bool heard;
    };
    for (const Case c :
         {Case{true, true, true}, Case{false, true, false}, Case{true, false, false}, Case{false, false, false}}) {
        SCOPED_TRACE(testing::Message() << "sound " << c.soundOn << ", soundFX " << c.soundFX);
        s.settings->sound = c.soundOn;
        const int before = s.Played("Coin Sound");
        s.sound->Play("Coin Sound", c.soundFX);
        EXPECT_EQ(s.Played("Coin Sound") - before, c.heard ? 1 : 0);
    }
    // The scene bindings' form plays whatever the settings say.
    s.settings->sound = false;
    s.sound->Play("Jump Sound");
    EXPECT_EQ(s.Played("Jump Sound"), 1);
    // And the lookup every game part uses obeys the switch.
    game::AudioManager::PlayEffect(s.scene, "Shout Sound");
    EXPECT_EQ(s.Played("Shout Sound"), 0);
}

TEST(AudioManager, SoundOffDoesNotSilenceTheTheme) {
    SoundScene s;
    s.settings->sound = false;
    s.Begin();
    EXPECT_EQ(s.VoicesPlaying(kTheme), 1);
}

TEST(AudioManager, ARepeatedSoundRestartsOnItsOneVoiceInsteadOfLayering) {
    SoundScene s;
    s.Begin();
    const float coinSeconds = Entry(s, "Coin Sound").clip->Duration();
    s.sound->Play("Coin Sound", true);
    s.RunFor(coinSeconds * 0.6f);
    s.sound->Play("Coin Sound", true);
    EXPECT_EQ(s.Played("Coin Sound"), 2);
    EXPECT_EQ(s.VoicesPlaying("Coin Sound"), 1);
    // Restarted, not left to finish: it still sounds past the first play's end...
    s.RunFor(coinSeconds * 0.6f);
    EXPECT_EQ(s.VoicesPlaying("Coin Sound"), 1);
    // ...and ends one clip length after the second play.
    s.RunFor(coinSeconds * 0.6f);
    EXPECT_EQ(s.VoicesPlaying("Coin Sound"), 0);
}

TEST(AudioManager, DifferentSoundsPlayTogether) {
    SoundScene s;
    s.Begin();
    s.sound->Play("Coin Sound", true);
    s.sound->Play("Jump Sound", true);
    EXPECT_EQ(s.VoicesPlaying("Coin Sound"), 1);
    EXPECT_EQ(s.VoicesPlaying("Jump Sound"), 1);
}

TEST(AudioManager, OnlyTheFirstOfTwoEntriesWithOneNameIsPlayedAndUnknownNamesDoNothing) {
    SoundScene s;
    s.Begin();
    game::Sound twin;
    twin.name = "Coin Sound";
    twin.clip = engine::ClipSynth::MakeClip("Twin", engine::ClipSynth::Tone(engine::Waveform::Sine, 440.0f, 0.2f));
    s.sound->sounds.push_back(twin);
    s.sound->Play("Coin Sound", true);
    s.sound->Play("coin sound", true);
    s.sound->Play("No Such Sound", true);
    s.sound->Stop("No Such Sound");
    EXPECT_EQ(s.Played("Coin Sound"), 1);
    EXPECT_EQ(s.Played("Twin"), 0);
    EXPECT_EQ(s.audio.PlayCounts().size(), 2u);  // the coin and the theme
}

TEST(AudioManager, MusicOnStartsTheThemeBeforeTheFirstFrame) {
    SoundScene s;
    EXPECT_FALSE(s.sound->currentTheme);
    s.Begin();
    ASSERT_TRUE(s.sound->currentTheme);
    EXPECT_EQ(s.sound->currentTheme->name, kTheme);
    EXPECT_TRUE(s.settings->themePlaying);
    EXPECT_EQ(s.VoicesPlaying(kTheme), 1);
    EXPECT_TRUE(s.Logged("THEME: Theme number 1 is now playing"));
    // Without an audio device the theme plays by its length alone: its minute of samples is never made.
    s.RunFor(1.0f);
    EXPECT_FALSE(Entry(s, kTheme).clip->Rendered());
}

TEST(AudioManager, StoredMusicOffMeansNoThemeUntilMusicIsSwitchedOn) {
    SoundScene s([](engine::PreferencesStore& prefs) { prefs.SetInt("Music", 0); });
    ASSERT_FALSE(s.settings->music);
    s.RunFor(10.0f);
    EXPECT_FALSE(s.sound->currentTheme);
    EXPECT_EQ(s.Played(kTheme), 0);
    EXPECT_FALSE(s.settings->themePlaying);
    EXPECT_FALSE(s.Logged("THEME:"));
    // Switching music on starts a new theme.
    s.settings->music = true;
    s.sound->PlayNewTheme();
    ASSERT_TRUE(s.sound->currentTheme);
    EXPECT_EQ(s.VoicesPlaying(kTheme), 1);
    EXPECT_TRUE(s.settings->themePlaying);
}

TEST(AudioManager, SwitchingMusicOffStopsTheThemeAndNothingRestartsIt) {
    SoundScene s;
    s.Begin();
    s.settings->music = false;
    s.sound->StopThemes();
    EXPECT_EQ(s.VoicesPlaying(kTheme), 0);
    EXPECT_FALSE(s.settings->themePlaying);
    s.RunFor(3.0f);
    EXPECT_EQ(s.VoicesPlaying(kTheme), 0);
    EXPECT_EQ(s.Played(kTheme), 1);
    EXPECT_FALSE(s.settings->themePlaying);
    // With music off, a new theme only stops the old one.
    s.sound->PlayNewTheme();
    EXPECT_EQ(s.VoicesPlaying(kTheme), 0);
    EXPECT_EQ(s.Played(kTheme), 1);
}

TEST(AudioManager, PlayNewThemeRestartsTheThemeFromTheBeginning) {
    SoundScene s;
    s.Begin();
    s.RunFor(1.0f);
    s.sound->PlayNewTheme();
    EXPECT_EQ(s.Played(kTheme), 2);
    EXPECT_EQ(s.VoicesPlaying(kTheme), 1);
}

TEST(AudioManager, ALoopingThemeIsNeverRestartedByTheFrameCheck) {
    SoundScene s;
    s.Begin();
    s.RunFor(Entry(s, kTheme).clip->Duration() * 3.0f);
    EXPECT_EQ(s.Played(kTheme), 1);
    EXPECT_EQ(s.VoicesPlaying(kTheme), 1);
    EXPECT_TRUE(s.settings->themePlaying);
}

TEST(AudioManager, ANonLoopingThemeStartsAgainOnTheSecondFrameAfterItEnds) {
    SoundScene s;
    // A short theme that does not loop: its voice ends after a tenth of a second.
    game::Sound& theme = Entry(s, kTheme);
    theme.source->loop = false;
    theme.source->clip =
        engine::ClipSynth::MakeClip(kTheme, engine::ClipSynth::Tone(engine::Waveform::Sine, 440.0f, 0.1f));
    s.Begin();
    ASSERT_EQ(s.Played(kTheme), 1);
    int frames = 0;
    while (s.VoicesPlaying(kTheme) == 1 && frames < 60) {
        s.RunFrames(1);
        ++frames;
    }
    // The frame the voice fell silent cleared themePlaying...
    ASSERT_LT(frames, 60);
    EXPECT_FALSE(s.settings->themePlaying);
    EXPECT_EQ(s.Played(kTheme), 1);
    // ...and the next one starts the theme again from the beginning.
    s.RunFrames(1);
    EXPECT_EQ(s.Played(kTheme), 2);
    EXPECT_TRUE(s.settings->themePlaying);
    EXPECT_EQ(s.VoicesPlaying(kTheme), 1);
}

}  // namespace

namespace {

// A short run played through the interface: the start button, a held press for jumps, a death.
std::map<std::string, int> PlaysOfARun(SoundScene& s) {
    s.Begin();
    for (engine::UIButton* button : s.scene.FindObjectsOfType<engine::UIButton>())
        if (button->gameObject().name == "startScreenButton") button->Click();
    s.RunFor(0.5f);
    s.scene.input().PointerDown({900.0f, 400.0f});
    s.RunFor(1.5f);
    s.scene.input().PointerUp();
    s.gm->_DeathNow();
    s.RunFor(1.0f);
    return s.audio.PlayCounts();
}

TEST(AudioManager, AStoredSoundOffSilencesEveryEffectOfARunButNotTheTheme) {
    SoundScene on;
    const auto heard = PlaysOfARun(on);
    // The run does make sounds when sound is on...
    EXPECT_EQ(heard.count("Button Sound"), 1u);
    EXPECT_EQ(heard.count("Jump Sound"), 1u);
    EXPECT_EQ(heard.count("Game Over Sound"), 1u);

    SoundScene off([](engine::PreferencesStore& prefs) { prefs.SetInt("Sound", 0); });
    ASSERT_FALSE(off.settings->sound);
    const auto silent = PlaysOfARun(off);
    // ...and none of them with it off; only the theme, which the music switch governs.
    EXPECT_EQ(silent, (std::map<std::string, int>{{"Theme Sound", 1}}));
}

// The code plays sounds by id: every id finds its entry in the shipped table, and a table whose name
// is misspelt leaves that id silent, which the scene builder reports as a content error.
TEST(SoundIds, EveryIdPlaysItsNamedEntryAndAMisspeltNameIsReported) {
    SoundScene s;
    s.Begin();
    EXPECT_TRUE(game::MissingSounds(s.sound->sounds).empty());
    for (int i = 0; i < game::kSoundIdCount; ++i) {
        const auto id = static_cast<game::SoundId>(i);
        SCOPED_TRACE(game::SoundName(id));
        const int before = s.Played(game::SoundName(id));
        game::AudioManager::PlayEffect(s.scene, id);
        EXPECT_EQ(s.Played(game::SoundName(id)) - before, 1);
    }

    std::vector<game::Sound> misspelt = s.sound->sounds;
    for (game::Sound& entry : misspelt)
        if (entry.name == "Coin Sound") entry.name = "Coin Sond";
    EXPECT_EQ(game::MissingSounds(misspelt), std::vector<game::SoundId>{game::SoundId::Coin});
    s.sound->sounds = misspelt;
    s.sound->sounds.pop_back();  // a table of another size is resolved again
    const int coins = s.Played("Coin Sound") + s.Played("Coin Sond");
    game::AudioManager::PlayEffect(s.scene, game::SoundId::Coin);
    EXPECT_EQ(s.Played("Coin Sound") + s.Played("Coin Sond"), coins);
}

}  // namespace
