// The review prompts at their death counts, the store review page, and when the device vibrates.

#include <gtest/gtest.h>

#include "support/GameHarness.h"

namespace {

using game_test::GameHarness;

// Which prompt each all-time death count from 1 to 20 shows: 1, 2, or 0 for none.
std::vector<int> PromptsOverTwentyDeaths(GameHarness& game) {
    std::vector<int> shown;
    for (int deaths = 1; deaths <= 20; ++deaths) {
        // The count is handed straight to PromptReview, with no run played, and one frame passes
        // before the panel is looked at.
        game.settings->PromptReview(deaths);
        game.RunFrames(1);
        if (!game.Shown("canvasReview")) {
            shown.push_back(0);
            continue;
        }
        const bool first = game.screens->reviewOneGo->ActiveSelf();
        EXPECT_NE(first, game.screens->reviewTwoGo->ActiveSelf()) << "one message at a time";
        shown.push_back(first ? 1 : 2);
        // The panel is closed before the next count; left open, it would be read as a prompt for
        // the counts after it as well.
        game.screens->_HideCanvas(game.screens->canvasReview);
    }
    return shown;
}

std::vector<int> Expected(std::initializer_list<std::pair<int, int>> prompts) {
    // Slot n holds death count n + 1: {5, 1} puts a 1 into out[4]. Counts must stay within 1 to
    // 20, the size of the vector; an empty list means twenty zeros, no prompt at all.
    std::vector<int> out(20, 0);
    for (const auto& [deaths, prompt] : prompts) out[deaths - 1] = prompt;
    return out;
}

TEST(ReviewPrompts, TheFifthDeathShowsTheFirstAndTheFifteenthTheSecondAndEachOnlyOnce) {
    GameHarness game;
    // The table below is written for counts 5 and 15, so the test stops here if the scene is set
    // to other numbers.
    ASSERT_EQ(game.settings->numberForPromptOne, 5);
    ASSERT_EQ(game.settings->numberForPromptTwo, 15);
    EXPECT_EQ(PromptsOverTwentyDeaths(game), Expected({{5, 1}, {15, 2}}));
    EXPECT_EQ(game.install.prefs->GetInt("promptReviewOne", 0), 1);
    EXPECT_EQ(game.install.prefs->GetInt("promptReviewTwo", 0), 1);
    // Both were shown, so a second pass (a player reaching the counts again after a stats reset) shows nothing.
    EXPECT_EQ(PromptsOverTwentyDeaths(game), Expected({}));
}

TEST(ReviewPrompts, AfterOpeningTheReviewPageNeitherPromptAppearsAgain) {
    GameHarness game;
    // Opening the page marks the player as having reviewed and both prompts as shown, though
    // neither has appeared.
    EXPECT_EQ(game.Play("at 0.2 call SettingsManager.OpenReview\n"
                        "at 0.3 expect prefs.reviewed == 1\n"
                        "at 0.3 expect prefs.promptReviewOne == 1\n"
                        "at 0.3 expect prefs.promptReviewTwo == 1\n"),
              std::vector<std::string>{});
    EXPECT_TRUE(game.log.Contains("REVIEW: We send them to the Play Store"));
    // The whole list is compared, so the page must have been opened exactly once and nothing else
    // with it.
    EXPECT_EQ(game.install.device.OpenedUrls(), std::vector<std::string>{game.settings->links.reviewPlayStore});
    // Even with the prompts' own flags cleared, having reviewed ends them for good.
    game.settings->promptReviewOne = game.settings->promptReviewTwo = false;
    EXPECT_EQ(PromptsOverTwentyDeaths(game), Expected({}));
}

TEST(ReviewPrompts, TheRateButtonOfThePromptOpensTheStoreAndClosesThePanel) {
    GameHarness game;
    game.settings->PromptReview(5);
    EXPECT_EQ(game.Play("at 0.2 click reviewRateButton\n"
                        "at 0.3 expect settings.reviewed == true\n"),
              std::vector<std::string>{});
    EXPECT_FALSE(game.Shown("canvasReview"));
}

TEST(ReviewPrompts, ARunLostForTheFifthTimeShowsTheFirstPrompt) {
    // Four deaths are stored before the load, so the single death below makes five, the count of
    // the first prompt.
    GameHarness game(game_test::HarnessOptions{
        .beforeLoad = [](engine::PreferencesStore& prefs) { prefs.SetInt("alltimeDeaths", 4); }});
    game.gm->GameStart();
    game.RunFor(0.5f);
    game.gm->_DeathNow();
    game.RunFor(3.0f);
    EXPECT_EQ(game.gm->alltimeDeaths, 5);
    EXPECT_TRUE(game.Shown("canvasReview"));
    EXPECT_TRUE(game.screens->reviewOneGo->ActiveSelf());
}

// The expected number is the total after two triggers, not a yes or no, so a test that uses it
// must trigger twice.
struct VibrationCase {
    bool webVersion;
    bool vibration;
    int vibrations;
};

class Vibration : public ::testing::TestWithParam<VibrationCase> {};

TEST_P(Vibration, TheWebFormNeverVibratesAndTheSwitchDecidesElsewhere) {
    const VibrationCase c = GetParam();
    GameHarness game;
    game.gm->ITCHIO.webVersion = c.webVersion;
    game.settings->vibration = c.vibration;
    game.settings->VibrateNow();
    game.settings->VibrateNow();
    EXPECT_EQ(game.install.device.VibrationCount(), c.vibrations);
}

TEST_P(Vibration, ARanchBoxThatGivesAnAnimalVibratesAsTheSettingsDo) {
    const VibrationCase c = GetParam();
    GameHarness game;
    game.gm->ITCHIO.webVersion = c.webVersion;
    game.settings->vibration = c.vibration;
    const int unlockedBefore = game.animals->numberUnlocked;
    game.scene.operations().Call("ShopManager.OpenBox", "BOXB");
    game.scene.operations().Call("ShopManager.OpenBox", "BOXB");
    // Checked before the vibrations: in the three cases that expect none, a box that gave nothing
    // would otherwise look like a pass.
    ASSERT_EQ(game.animals->numberUnlocked, unlockedBefore + 2) << "each box gave an animal";
    EXPECT_EQ(game.install.device.VibrationCount(), c.vibrations);
}

// The four rows are every pairing of the two flags; only vibration switched on outside the web
// form gives 2, one for each trigger.
INSTANTIATE_TEST_SUITE_P(Forms, Vibration,
                         ::testing::Values(VibrationCase{false, true, 2}, VibrationCase{false, false, 0},
                                           VibrationCase{true, true, 0}, VibrationCase{true, false, 0}));

}  // namespace
