// The developer panel, the level picker and the scenery components on the real scene.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game/collection/AnimalManager.h"
#include "game/collection/AnimalPicture.h"
#include "game/economy/AdManager.h"
#include "game/presentation/UIManager.h"
#include "game/run/GameManager.h"
#include "game/runner/Player.h"
#include "game/world/ColliderRefresher.h"
#include "game/world/LevelManager.h"
#include "game/world/LevelPicker.h"
#include "game/world/Parallax.h"
#include "platform/localization/LocalizationService.h"
#include "platform/physics/CapsuleCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UIText.h"
#include "scene/runner/AutoplayBot.h"
#include "support/GameHarness.h"

namespace {

using game_test::GameHarness;

// Runs an operation by its registered name, without a click, so a test can use a cheat with the
// panel still closed. Operations that take no argument get the empty default.
void Call(GameHarness& game, const std::string& operation, const std::string& argument = "") {
    game.scene.operations().Call(operation, argument);
}

// Plays each click order through the real buttons. A repeated step, at the start or in the middle,
// is enough to keep the panel shut, even though 1, 2, 3 and 4 all still occur in order.
TEST(DeveloperPanel, TheHiddenStepsOpenThePanelOnlyInOrder) {
    struct Case {
        const char* what;
        std::vector<int> steps;
        bool opened;
    };
    const std::vector<Case> cases{
        {"1-2-3-4", {1, 2, 3, 4}, true},
        {"1-1-2-3-4", {1, 1, 2, 3, 4}, false},
        {"1-2-3-3-4", {1, 2, 3, 3, 4}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The step count lives in the scene, so each case builds a new one; clicks left over from
        // the case before would spoil the order.
        GameHarness game;
        // The book's home page holds the four hidden steps.
        std::string script = "at 0.3 click bookButton\n";
        // Clicks are a tenth of a second apart from 0.6 on: the fifth step of the longest case
        // falls at 1.0, well before the checks at 1.5.
        for (size_t i = 0; i < c.steps.size(); ++i)
            script += "at " + std::to_string(0.6 + 0.1 * static_cast<double>(i)) + " click devStep" +
                      std::to_string(c.steps[i]) + "\n";
        // The count is back at 0 in every case, whether the steps opened the panel or broke the
        // order.
        script += "at 1.5 expect dev.devNumber == 0\n";
        script += std::string("at 1.5 expect dev.panelOpen == ") + (c.opened ? "true" : "false") + "\n";
        // The script's expect lines reach the test only through this comparison: a script that
        // went as planned returns an empty list.
        EXPECT_EQ(game.Play(script), std::vector<std::string>{});
    }
}

TEST(DeveloperPanel, StepsWrapAroundAndShowTheirAmounts) {
    struct Case {
        const char* op;
        int from;
        int to;
        const char* coinText;
    };
    // The wrap is not symmetrical. Adding goes from 98 straight to 0, while subtracting from
    // either 1 or 0 lands on 99. A coin step is worth 100, so 99 steps read "9900".
    const std::vector<Case> cases{
        {"COINADD", 98, 0, "0"}, {"COINSUB", 1, 99, "9900"}, {"COINSUB", 0, 99, "9900"}, {"COINADD", 0, 1, "100"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.op) + " from " + std::to_string(c.from));
        GameHarness game;
        game.gm->DEVELOPER.currentCoinNumber = c.from;
        Call(game, "GameManager._DevChangeNumberCurrency", c.op);
        EXPECT_EQ(game.gm->DEVELOPER.currentCoinNumber, c.to);
        EXPECT_EQ(game.gm->DEVELOPER.coinNumberText->text, c.coinText);
    }
    GameHarness game;
    game.gm->DEVELOPER.currentDiamondNumber = 1;
    Call(game, "GameManager._DevChangeNumberCurrency", "DIAMONDSUB");
    // Diamonds wrap as coins do, from 1 to 99, but show 25 a step: 99 * 25 = 2475.
    EXPECT_EQ(game.gm->DEVELOPER.currentDiamondNumber, 99);
    EXPECT_EQ(game.gm->DEVELOPER.diamondNumberText->text, "2475");
    // An operation that is none of the known ones must leave the count alone.
    Call(game, "GameManager._DevChangeNumberCurrency", "SIDEWAYS");
    EXPECT_EQ(game.gm->DEVELOPER.currentDiamondNumber, 99);
}

TEST(DeveloperPanel, DiamondsAreClaimedAtAHundredAStepWhileThePanelShowsTwentyFive) {
    GameHarness game;
    game.gm->DEVELOPER.currentDiamondNumber = 3;
    const int before = game.gm->Diamonds();
    // The count goes from 3 to 4, so the panel shows 4 * 25 = 100, while the claim below pays 4 *
    // 100 = 400. The two rates are separate, and this test pins both.
    Call(game, "GameManager._DevChangeNumberCurrency", "DIAMONDADD");
    EXPECT_EQ(game.gm->DEVELOPER.diamondNumberText->text, "100");
    Call(game, "GameManager._DevClaimCurrency", "DIAMOND");
    EXPECT_EQ(game.gm->Diamonds(), before + 400);
    // A step count of 0 claims nothing.
    const int coins = game.gm->Coins();
    Call(game, "GameManager._DevClaimCurrency", "COIN");
    EXPECT_EQ(game.gm->Coins(), coins);
}

// God mode is only a very large heart count, not immunity: a hit still takes its heart.
TEST(DeveloperPanel, GodModeThenAHitLeavesOneHeartFewer) {
    GameHarness game;
    Call(game, "GameManager._DevGodmode");
    EXPECT_EQ(game.gm->Hearts(), 99999);
    game.gm->ModifyResource("SUB", "HEART", 1);
    EXPECT_EQ(game.gm->Hearts(), 99998);
}

TEST(DeveloperPanel, TheOtherCheatsUnlockSwitchAndReset) {
    GameHarness game;
    Call(game, "GameManager._DevUnlockAllAnimals");
    for (const game::AnimalPicture* entry : game.animals->animals) EXPECT_TRUE(entry->unlocked);
    // The switch is read first because the cheat flips it rather than setting it. The label then
    // names the next press: if ads were on, they are now off and it reads "Enable Ads".
    const bool ads = game.gm->_playInsterstitialAds;
    Call(game, "GameManager._DevAdsNone");
    EXPECT_EQ(game.gm->_playInsterstitialAds, !ads);
    EXPECT_EQ(game.gm->DEVELOPER.adsText->text, ads ? "Enable Ads" : "Disable Ads");
    // Both counters start away from 0, or the reset would have nothing to show.
    game.ads->numberCurrentForInsterstitial = 4;
    game.ads->numberCurrentForRewardedClicked = 2;
    Call(game, "GameManager._DevAdsResetCounters");
    EXPECT_EQ(game.ads->numberCurrentForInsterstitial, 0);
    EXPECT_EQ(game.ads->numberCurrentForRewardedClicked, 0);
}

// The ads switch's label names what a press does, from the stored switch on, in the player's language.
TEST(DeveloperPanel, TheAdsSwitchLabelFollowsTheStoredSwitchFromTheFirstSight) {
    struct Case {
        bool adsPlay;
        const char* locale;
        const char* label;
    };
    for (const Case& c : {Case{false, "en", "Enable Ads"}, Case{true, "en", "Disable Ads"},
                          Case{false, "de", "Werbung an"}}) {
        SCOPED_TRACE(std::string(c.locale) + (c.adsPlay ? " ads on" : " ads off"));
        GameHarness game;
        game.RunFor(0.2f);
        game.scene.services().localization->SelectLocaleByCode(c.locale);
        // The field is written directly, not through the toggle, so the label can only be right if
        // Trick() works it out from the stored value and the chosen locale.
        game.gm->_playInsterstitialAds = c.adsPlay;
        game.gm->Trick();
        EXPECT_EQ(game.gm->DEVELOPER.adsText->text, c.label);
    }
}

// Collects the pickers in child order and skips no child, so the list can be compared with Levels
// index by index.
std::vector<game::LevelPicker*> PickerButtons(GameHarness& game) {
    std::vector<game::LevelPicker*> buttons;
    for (engine::GameObject* child : game.gm->lvl_M->pickerParent->Children())
        buttons.push_back(child->GetComponent<game::LevelPicker>());
    return buttons;
}

TEST(LevelPicker, ButtonsAreNumberedFromOneInTheOrderOfTheLevels) {
    GameHarness game;
    game.RunFrames(2);
    const std::vector<game::LevelPicker*> buttons = PickerButtons(game);
    ASSERT_EQ(buttons.size(), game.gm->lvl_M->Levels.size());
    // Guards against a loop that passes because there is nothing in it.
    ASSERT_GE(buttons.size(), 3u);
    for (size_t i = 0; i < buttons.size(); ++i) {
        // The stored level counts from zero and the label from one: the first button holds 0 and
        // shows "1".
        EXPECT_EQ(buttons[i]->level, static_cast<int>(i));
        EXPECT_EQ(buttons[i]->levelText->text, std::to_string(i + 1));
    }
}

TEST(LevelPicker, ATestRunEndsFinishedAtTheEndCheckpointAndLeavesTheScoresAlone) {
    GameHarness game;
    // The bot plays the run, so the level can be crossed without scripted jumps.
    game.scene.CreateObject("Player's Thumb").AddComponent<scene::AutoplayBot>().jumpOnly = true;
    game.RunFrames(2);
    // Taken before the test run, so the checks at the end compare against whatever the save held.
    const int deaths = game.gm->alltimeDeaths;
    const int best = game.gm->highScore;
    const int bestDistance = game.gm->blocksRanHighScore;
    // Through the panel into the picker, as a player would.
    Call(game, "GameManager._DevEnableLevelSelector");
    Call(game, "UIManager._ShowAnimCanvas", "canvasLevelPicker");
    game.RunFor(0.5f);
    ASSERT_TRUE(game.Shown("canvasLevelPicker"));
    EXPECT_EQ(game.Play("at 0.1 click levelPickerButton1\n"
                        "at 0.2 expect level.testingLevel == true\n"
                        "at 1.0 click startScreenButton\n"
                        "at 2.0 expect runner.moving == true\n"),
              std::vector<std::string>{});
    // The limit of 3600 steps makes a run that never ends fail at the next line instead of hanging
    // the suite.
    for (int i = 0; i < 60 * 60 && !game.gm->DeathScreen(); ++i) game.Step();
    ASSERT_TRUE(game.gm->DeathScreen());
    // No hazard on the way: the end checkpoint ended it.
    EXPECT_EQ(game.gm->Hearts(), 3);
    // After a test run the game-over panel offers the way back to the picker in place of the main
    // menu, and the testing flag is already cleared by then.
    EXPECT_TRUE(game.screens->backLevelPickerButton->ActiveSelf());
    EXPECT_FALSE(game.screens->mainMenuButton->ActiveSelf());
    EXPECT_FALSE(game.gm->lvl_M->testingLevel);
    EXPECT_EQ(game.gm->alltimeDeaths, deaths);
    EXPECT_EQ(game.gm->highScore, best);
    EXPECT_EQ(game.gm->blocksRanHighScore, bestDistance);
    game.RunFor(2.0f);
    EXPECT_EQ(game.Play("at 0.1 click backLevelPickerButton\n"), std::vector<std::string>{});
    game.RunFor(0.5f);
    EXPECT_TRUE(game.Shown("canvasLevelPicker"));
}

// Runs until the runner dies, for at most a minute of play.
void RunUntilDeath(GameHarness& game) {
    for (int i = 0; i < 60 * 60 && !game.gm->DeathScreen(); ++i) game.Step();
    // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
    ASSERT_TRUE(game.gm->DeathScreen());
}

// A run from the start screen that ends after `seconds` as a hazard ends it (not through the
// control, which sets the panel's form itself).
void RunAndDie(GameHarness& game, float seconds) {
    EXPECT_EQ(game.Play("at 0.1 click startScreenButton\n"), std::vector<std::string>{});
    game.RunFor(seconds);
    // `seconds` must be long enough for the runner to be moving already; otherwise the helper
    // stops here and the runner is not killed.
    ASSERT_TRUE(game.gm->Runner()->moving);
    game.gm->Runner()->Death();
}

// An animal's statistics as one value, so that a single comparison covers all four.
struct AnimalTotals {
    int runs, coins, seconds, metres;
    bool operator==(const AnimalTotals&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// the type. Without it a failure would print raw bytes.
void PrintTo(const AnimalTotals& t, std::ostream* out) {
    *out << t.runs << " runs, " << t.coins << " coins, " << t.seconds << " s, " << t.metres << " m";
}

AnimalTotals TotalsOf(const game::AnimalPicture& pic) {
    // Filled by position, so the order must match the fields of AnimalTotals. The result is a copy
    // and does not change as the animal runs on.
    return {pic.totalRuns, pic.coinsEarned, pic.timeRan, pic.distanceRan};
}

TEST(LevelPicker, ATestRunBetweenNormalRunsScoresNothingLaysNothingPastTheFinishAndLeavesTheNextRunNormal) {
    GameHarness game;
    game.scene.CreateObject("Player's Thumb").AddComponent<scene::AutoplayBot>().jumpOnly = true;
    game.RunFrames(2);
    // A normal run comes first to leave behind a distance, a best and statistics that the test run
    // could wrongly pick up.
    RunAndDie(game, 4.0f);
    game.RunFor(3.0f);
    const int normalDistance = game.gm->BlocksRanScore();
    // Without a real distance here, the "0m" check further down would prove nothing.
    ASSERT_GT(normalDistance, 10);
    ASSERT_TRUE(game.screens->newBestBadge->ActiveSelf()) << "the first run is a best";
    EXPECT_EQ(game.Play("at 0.1 click mainMenuButton\n"), std::vector<std::string>{});
    game.RunFor(0.5f);

    const game::AnimalPicture& pic = *game.animals->currentAnimalPicture;
    // Taken after the normal run, so only the test run lies between this and the next comparison.
    // `pic` itself is a reference and shows the live numbers.
    const AnimalTotals before = TotalsOf(pic);
    Call(game, "GameManager._DevEnableLevelSelector");
    Call(game, "UIManager._ShowAnimCanvas", "canvasLevelPicker");
    game.RunFor(0.5f);
    EXPECT_EQ(game.Play("at 0.1 click levelPickerButton1\n"
                        "at 1.0 click startScreenButton\n"),
              std::vector<std::string>{});
    EXPECT_EQ(game.gm->currentBlocksRanScoreText->text, "0m") << "no distance of the run before";
    RunUntilDeath(game);
    game::LevelManager& lvl = *game.gm->lvl_M;
    // Counted at the moment of death, then compared after three more seconds, to catch chunks laid
    // while the game-over panel is up.
    const int placed = lvl.chunksPlaced;
    game.RunFor(3.0f);  // the count-up runs and ends
    EXPECT_EQ(lvl.chunksPlaced, placed) << "nothing laid over or past the finish";
    EXPECT_EQ(lvl.LevelsToRecycle.back()->name, "finish");
    EXPECT_EQ(game.screens->gameoverTitleText->text, "Finished");
    EXPECT_FALSE(game.screens->newBestBadge->ActiveSelf()) << "a test beats no best";
    // A test run shows a dash for time and distance, not a zero.
    EXPECT_EQ(game.end->roundTotalTimeNumber->text, "-");
    EXPECT_EQ(game.end->roundTotalDistanceNumber->text, "-");
    EXPECT_EQ(TotalsOf(pic), before) << "a test run adds nothing to the animal's statistics";

    // Back through the picker to the start screen: the next run is a normal one again.
    EXPECT_EQ(game.Play("at 0.1 click backLevelPickerButton\n"
                        "at 1.0 click levelPickerCloseButton\n"),
              std::vector<std::string>{});
    RunAndDie(game, 2.0f);
    game.RunFor(0.5f);
    EXPECT_EQ(game.screens->gameoverTitleText->text, "Gameover");
    EXPECT_TRUE(game.screens->mainMenuButton->ActiveSelf());
    EXPECT_TRUE(game.screens->rewardedAdButton->ActiveSelf());
    EXPECT_FALSE(game.screens->backLevelPickerButton->ActiveSelf());
    // Exactly one more: the normal run counts again, and the test run was not added late.
    EXPECT_EQ(TotalsOf(pic).runs, before.runs + 1);
}

TEST(Scenery, AFixedLayersAnchorLeapsOneWidthWhenTheCameraIsAWidthPast) {
    GameHarness game;
    engine::GameObject& camera = game.scene.CreateObject("Test Camera");
    engine::GameObject& layer = game.scene.CreateObject("Test Layer");
    auto& sprite = layer.AddComponent<engine::SpriteRenderer>();
    sprite.size = engine::Vec2{1.0f, 1.0f};
    auto& parallax = layer.AddComponent<game::Parallax>();
    parallax.cam = camera;
    // With no parallax effect the layer does not drift with the camera, so its anchor moves only
    // by whole widths.
    parallax.parallaxEffect = 0.0f;
    // The frames let the component take its length from the sprite, here 1.
    game.RunFrames(2);
    EXPECT_FLOAT_EQ(parallax.length, 1.0f);
    struct Step {
        float cameraX;
        float anchor;
    };
    // The layer stays where its anchor is; the anchor follows a width at a time.
    for (const Step& step :
         {Step{0.9f, 0.0f}, Step{1.5f, 1.0f}, Step{3.2f, 2.0f}, Step{3.2f, 3.0f}, Step{-0.5f, 2.0f}}) {
        // The anchor moves at most one width per call. At 0.9 it stays at 0, and at 1.5 it goes to
        // 1. At 3.2 it needs two calls to reach 3, which is why that position is listed twice. At
        // -0.5, more than a width behind 3, it steps back to 2.
        camera.SetPosition({step.cameraX, 0.0f, 0.0f});
        parallax.FixedUpdate();
        EXPECT_FLOAT_EQ(parallax.startpos, step.anchor) << "camera at " << step.cameraX;
    }
}

TEST(Scenery, ACapsuleOfNeitherHeightIsSetToTheSmallOneOnlyDuringARun) {
    GameHarness game;
    engine::GameObject& object = game.scene.CreateObject("Test Capsule");
    // A height of 0.5 matches neither the small 0.3 nor the large 0.4, so the first refresh that
    // acts has to choose one.
    auto& capsule = object.AddComponent<engine::CapsuleCollider2D>(engine::Vec2{0.5f, 0.5f});
    auto& refresher = object.AddComponent<game::ColliderRefresher>();
    refresher.xNumber = 0.2f;
    refresher.yNumberSmall = 0.3f;
    refresher.yNumberLarge = 0.4f;
    refresher.timer = 1.0f;
    game.RunFrames(2);
    refresher.Refresh();
    EXPECT_FLOAT_EQ(capsule.Size().y, 0.5f) << "the start screen leaves it alone";
    // Only the flag is changed; no run is played, so nothing but the calls to Refresh() below
    // should alter the capsule.
    game.gm->SetStartScreen(false);
    refresher.Refresh();
    EXPECT_FLOAT_EQ(capsule.Size().x, 0.2f);
    EXPECT_FLOAT_EQ(capsule.Size().y, 0.3f);
    // From the small height the next refresh goes to the large one, 0.3 to 0.4.
    refresher.Refresh();
    EXPECT_FLOAT_EQ(capsule.Size().y, 0.4f);
    game.gm->SetDeathScreen(true);
    refresher.Refresh();
    EXPECT_FLOAT_EQ(capsule.Size().y, 0.4f) << "the death screen leaves it alone";
}

}  // namespace
