// The settings screen as a player uses it: its switches with their looks and stored values, the
// links it opens, the credits, and the reset.

#include <gtest/gtest.h>

#include "game/persistence/Credits.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/UIText.h"
#include "support/GameHarness.h"

namespace {

using game_test::GameHarness;
using game_test::HarnessOptions;

// Asks the audio source itself, where the themePlaying state is the game's own report. No theme or
// no source counts as silence, and both are tested before the source is used.
bool ThemeSounds(const GameHarness& game) {
    const auto& theme = game.sound->currentTheme;
    return theme && theme->source && theme->source->IsPlaying();
}

TEST(SettingsScreen, AFreshInstallHasEverySwitchOnNoReviewStateAndTheTutorialPending) {
    GameHarness game;
    EXPECT_EQ(game.Play("at 0.1 expect settings.sound == true\n"
                        "at 0.1 expect settings.music == true\n"
                        "at 0.1 expect settings.vibration == true\n"
                        "at 0.1 expect settings.soundLook == \"on\"\n"
                        "at 0.1 expect settings.musicLook == \"on\"\n"
                        "at 0.1 expect settings.vibrationLook == \"on\"\n"
                        "at 0.1 expect settings.reviewed == false\n"
                        "at 0.1 expect settings.promptReviewOne == false\n"
                        "at 0.1 expect settings.promptReviewTwo == false\n"
                        "at 0.1 expect settings.tutorialPlayed == false\n"
                        "at 0.1 expect settings.themePlaying == true\n"),
              std::vector<std::string>{});
    EXPECT_EQ(game.State()["settings"]["versionNumber"], "v. " + engine::DeviceServices::AppVersion());
    EXPECT_FALSE(game.State()["settings"]["credits"].empty());
    EXPECT_TRUE(ThemeSounds(game));
}

struct StoredSwitch {
    const char* key;
    int stored;
    bool on;
};

class StoredSwitchValue : public ::testing::TestWithParam<StoredSwitch> {};

// Only exactly 1 reads as on; the look before the first frame follows the stored value.
TEST_P(StoredSwitchValue, ReadsAsOnOnlyForExactlyOne) {
    const StoredSwitch c = GetParam();
    GameHarness game(HarnessOptions{.beforeLoad = [&](engine::PreferencesStore& p) { p.SetInt(c.key, c.stored); }});
    // The state names these switches in lower case, the store with a capital. Wrapping the literal
    // in std::string compares text; two char pointers would compare addresses. Any key other than
    // Sound and Music ends up as vibration, so a row for a new switch needs its own branch here.
    const std::string key = c.key == std::string("Sound")   ? "sound"
                            : c.key == std::string("Music") ? "music"
                                                            : "vibration";
    const nlohmann::json settings = game.State()["settings"];
    EXPECT_EQ(settings[key], c.on);
    EXPECT_EQ(settings[key + "Look"], c.on ? "on" : "off");
}

// 2 and -1 are the telling rows: a plain test for non-zero would read them as on.
INSTANTIATE_TEST_SUITE_P(Switches, StoredSwitchValue,
                         ::testing::Values(StoredSwitch{"Sound", 2, false}, StoredSwitch{"Sound", 0, false},
                                           StoredSwitch{"Sound", 1, true}, StoredSwitch{"Music", 2, false},
                                           StoredSwitch{"Vibration", -1, false}, StoredSwitch{"Vibration", 1, true}));

TEST(SettingsScreen, TheMusicSwitchStopsTheThemeAtOnceAndStartsItAgain) {
    GameHarness game;
    // The expectations carry the same time as the click and stand after it, so the music must stop
    // and be stored without waiting for a later moment of the script.
    EXPECT_EQ(game.Play("at 0.2 click settingsButton\n"
                        "at 0.4 click musicSwitch\n"
                        "at 0.4 expect settings.music == false\n"
                        "at 0.4 expect settings.musicLook == \"off\"\n"
                        "at 0.4 expect settings.themePlaying == false\n"
                        "at 0.4 expect prefs.Music == 0\n"),
              std::vector<std::string>{});
    EXPECT_FALSE(ThemeSounds(game));
    EXPECT_EQ(game.Play("at 0.1 click musicSwitch\n"
                        "at 0.1 expect settings.music == true\n"
                        "at 0.1 expect settings.musicLook == \"on\"\n"
                        "at 0.1 expect prefs.Music == 1\n"),
              std::vector<std::string>{});
    EXPECT_TRUE(ThemeSounds(game));
}

TEST(SettingsScreen, SoundAndVibrationSwitchesFlipTheirLookAndStoreAtOnce) {
    GameHarness game;
    EXPECT_EQ(game.Play("at 0.2 click settingsButton\n"
                        "at 0.4 click soundSwitch\n"
                        "at 0.4 click vibrationSwitch\n"
                        "at 0.5 expect settings.soundLook == \"off\"\n"
                        "at 0.5 expect settings.vibrationLook == \"off\"\n"
                        "at 0.5 expect prefs.Sound == 0\n"
                        "at 0.5 expect prefs.Vibration == 0\n"
                        "at 0.6 click soundSwitch\n"
                        "at 0.7 expect settings.soundLook == \"on\"\n"
                        "at 0.7 expect prefs.Sound == 1\n"),
              std::vector<std::string>{});
}

TEST(SettingsScreen, EachLinkButtonOpensItsAddressFromTheFixedList) {
    GameHarness game;
    const game::SettingsManager::Links& links = game.settings->links;
    // The order matters: the buttons are clicked in it, and the device's list of opened addresses
    // is compared with it.
    const std::pair<const char*, std::string> buttons[] = {
        {"privacyButton", links.privacyPolicy}, {"termsButton", links.termsOfService},
        {"communityButton", links.discord},     {"supporterButton", links.patreon},
        {"linkPageButton", links.socials},      {"rateButton", links.reviewPlayStore}};
    std::string script = "at 0.2 click settingsButton\n";
    double at = 0.4;
    for (const auto& [button, url] : buttons) {
        // The six clicks get times from 0.4 to about 0.9 s, a tenth apart; std::to_string writes
        // the first as 0.400000.
        script += "at " + std::to_string(at) + " click " + button + "\n";
        at += 0.1;
    }
    EXPECT_EQ(game.Play(script), std::vector<std::string>{});
    std::vector<std::string> expected;
    for (const auto& [button, url] : buttons) {
        // rfind with position 0 can match only at the start, so this is a test for the prefix.
        EXPECT_TRUE(url.rfind("https://", 0) == 0) << button;
        expected.push_back(url);
    }
    EXPECT_EQ(game.install.device.OpenedUrls(), expected);
    EXPECT_EQ(game.log.Count("OPEN URL refused"), 0u);
}

// The credits' lines as the player reads them now, in their order on the card.
std::vector<std::string> CreditLines(const game::SettingsManager& settings) {
    // Reads the text on each child in the parent's order, so a line moved to the top shows up as
    // the first entry. Every child must carry a Credits component, since its text is read through
    // it.
    std::vector<std::string> shown;
    for (const engine::GameObject* line : settings.creditParent->Children())
        shown.push_back(line->GetComponent<game::Credits>()->creditNameText->text);
    return shown;
}

// The credited names, in order, in the language chosen now.
std::vector<std::string> CreditedNames(GameHarness& game) {
    // The entries are looked up by id in the language in force at the call, so the result has to
    // be fetched again after a change of language.
    std::vector<std::string> names;
    for (const int64_t entry : game.settings->creditedEntries)
        names.push_back(game.scene.services().localization->GetString("String Table", entry));
    return names;
}

TEST(SettingsScreen, TheCreditsSpeakThePlayersLanguageAndFollowAChange) {
    GameHarness game;
    const std::vector<std::string> english = CreditedNames(game);
    ASSERT_EQ(CreditLines(*game.settings), english);
    ASSERT_TRUE(game.Play("at 0.2 click settingsButton\nat 0.4 click language1\n").empty());
    const std::vector<std::string> german = CreditedNames(game);
    EXPECT_EQ(CreditLines(*game.settings), german);
    // Each line must differ from its English form, so a credit whose German text is the same would
    // fail here; matching the German table alone would not reveal an entry left untranslated.
    for (size_t n = 0; n < german.size(); ++n) EXPECT_NE(german[n], english[n]) << "line " << n << " is English";
}

TEST(SettingsScreen, TheCreditsListEveryNameInOrderAndOneCanBeMovedToTheTop) {
    GameHarness game;
    const game::SettingsManager& settings = *game.settings;
    ASSERT_EQ(settings.allCredits.size(), settings.creditedEntries.size());
    EXPECT_EQ(CreditLines(settings), CreditedNames(game));
    // Over a few shuffles every line is still listed once, and the first is always one of them.
    for (int round = 0; round < 5; ++round) {
        EXPECT_EQ(game.Play("at 0.1 call SettingsManager._RandomFirstCredit\n"), std::vector<std::string>{});
        // The line moved to the top is picked at random, so the order can't be foretold. Sorting
        // both lists compares contents only, and a line lost or listed twice still shows as a
        // difference.
        std::vector<std::string> sortedShown = CreditLines(settings), sortedNames = CreditedNames(game);
        std::sort(sortedShown.begin(), sortedShown.end());
        std::sort(sortedNames.begin(), sortedNames.end());
        EXPECT_EQ(sortedShown, sortedNames);
    }
}

TEST(SettingsScreen, ResettingPutsEverySwitchBackOnAndRemovesTheKeys) {
    GameHarness game;
    // All three are on in a fresh install, so one toggle each turns them off. OpenReview sets the
    // review flags and SaveSettings writes the settings, so that the reset has something to undo
    // and keys to remove.
    game.settings->ToggleSound();
    game.settings->ToggleMusic();
    game.settings->ToggleVibration();
    game.settings->OpenReview();
    game.settings->SaveSettings();
    game.settings->ResetSettings();
    const nlohmann::json settings = game.State()["settings"];
    for (const char* look : {"soundLook", "musicLook", "vibrationLook"}) EXPECT_EQ(settings[look], "on") << look;
    for (const char* flag : {"reviewed", "promptReviewOne", "promptReviewTwo", "tutorialPlayed"})
        EXPECT_EQ(settings[flag], false) << flag;
    EXPECT_TRUE(ThemeSounds(game));
    // ResetSettings leaves the keys absent and does not store the defaults. This goes with the
    // reading at load, where a fresh install has the switches on.
    for (const char* key : {"Sound", "Music", "Vibration", "Notification", "reviewed", "promptReviewOne",
                            "promptReviewTwo", "tutorialPlayed"})
        EXPECT_FALSE(game.install.prefs->HasKey(key)) << key;
}

TEST(SettingsScreen, TheResetButtonAsksFirstThenErasesAndSavesAFreshState) {
    GameHarness game;
    game.gm->Restore(game::Resource::Coin, 500);
    game.settings->ToggleSound();
    // 500 coins and a sound switch that is off make the erasing visible. The coins are still there
    // after the first button, so it is the confirming one that erases. Unlike a bare
    // ResetSettings, this path leaves Sound stored as 1.
    EXPECT_EQ(game.Play("at 0.2 click settingsButton\n"
                        "at 0.4 click resetButton\n"
                        "at 0.5 expect game.totalCoins == 500\n"
                        "at 0.6 click resetConfirmButton\n"
                        "at 0.7 expect game.totalCoins == 0\n"
                        "at 0.7 expect settings.soundLook == \"on\"\n"
                        "at 0.7 expect prefs.Sound == 1\n"
                        "at 0.8 click resetDoneButton\n"),
              std::vector<std::string>{});
    EXPECT_FALSE(game.Shown("canvasReset"));
    EXPECT_FALSE(game.Shown("canvasResetConfirmed"));
}

TEST(SettingsScreen, HowToPlayShowsTheTutorialInTheNextRunEvenWhenItWasPlayed) {
    GameHarness game;
    game.settings->tutorialPlayed = true;
    // Asking leads back to the start screen and waits there: at 1.6 nothing is shown, as no run
    // has begun. The run begins at 2.0, and by 3.1 the card is up and the request used up. By 12.2
    // the card has gone by itself.
    EXPECT_EQ(game.Play("at 0.2 click settingsButton\n"
                        "at 0.4 click tutorialButton\n"
                        "at 0.5 expect game.startScreen == true\n"
                        "at 1.6 expect settings.tutorialShown == false\n"
                        "at 2.0 click startScreenButton\n"
                        "at 3.1 expect settings.tutorialShown == true\n"
                        "at 3.1 expect settings.tutorialAsked == false\n"
                        "at 12.2 expect settings.tutorialShown == false\n"
                        "at 12.2 expect settings.tutorialPlayed == true\n"),
              std::vector<std::string>{});
    EXPECT_FALSE(game.Shown("canvasSettings"));
}

TEST(SettingsScreen, TheTutorialCardGoesAtADeathAndNeverCoversTheGameOverPanel) {
    GameHarness game;
    // The late look at 11.5 is for a card that might come back. In the test above the card is gone
    // 10.2 s after the start of the run; here the run starts at 0.2, so 11.5 is beyond that time.
    EXPECT_EQ(game.Play("at 0.2 click startScreenButton\n"
                        "at 1.5 expect settings.tutorialShown == true\n"
                        "at 3.0 call GameManager._DeathNow\n"
                        "at 3.1 expect settings.tutorialShown == false\n"
                        "at 11.5 expect settings.tutorialShown == false\n"),
              std::vector<std::string>{});
    EXPECT_FALSE(game.settings->tutorialGO->ActiveSelf());
    EXPECT_TRUE(game.Shown("canvasGameover"));
}

TEST(SettingsScreen, ADeathBeforeTheCardShowsLeavesTheTutorialForTheNextRun) {
    GameHarness game;
    // The run lasts 0.4 s. In the test above the card is up at 1.5 after the same start, so the
    // look at 1.5 would catch one that came in spite of the death. tutorialPlayed staying false is
    // what keeps the tutorial pending.
    EXPECT_EQ(game.Play("at 0.2 click startScreenButton\n"
                        "at 0.6 call GameManager._DeathNow\n"
                        "at 1.5 expect settings.tutorialShown == false\n"
                        "at 1.5 expect settings.tutorialPlayed == false\n"),
              std::vector<std::string>{});
}

}  // namespace
