// The scene builder's game scene: every interface field wired, the managers wired to each other,
// a long headless stretch without trouble, and the screens driven by presses as a player makes them.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "BuildPaths.h"
#include "game/collection/AnimalManager.h"
#include "game/economy/AdManager.h"
#include "game/persistence/SaveManager.h"
#include "game/persistence/SettingsManager.h"
#include "game/presentation/AudioManager.h"
#include "game/run/EndManager.h"
#include "game/run/PauseMenu.h"
#include "game/runner/Player.h"
#include "game/world/CollectibleManager.h"
#include "game/world/LevelManager.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIText.h"
#include "support/GameHarness.h"

namespace {

using GameScene = game_test::GameHarness;
using game_test::kOpenGround;

// Builds the complete game scene without a window and checks it from two sides. The first tests
// compare references: fields that must be set, and managers that must point at the same runner,
// panels and buttons. The later ones play: they tap, press controls by name, call the death
// operation, advance simulated time and read panels, texts and the runner's position. ExpectWired
// serves the first kind by applying a list of member pointers to one owner, each paired with its
// name for the failure message. The final test breaks a copy of the content folder to see that a
// missing reference is reported.
template <class Owner, class T>
void ExpectWired(const Owner& owner, const std::vector<std::pair<engine::Ref<T> Owner::*, const char*>>& fields) {
    // EXPECT, not ASSERT, so one run lists all the unset fields of the table instead of stopping
    // at the first.
    for (const auto& [field, name] : fields) EXPECT_TRUE(owner.*field) << name << " is not wired";
}

TEST(GameSceneTest, EveryInterfaceFieldIsWired) {
    GameScene game;
    // Content errors are added as failures without ending the test, so the field checks below
    // still run and show which references suffered.
    for (const auto& error : game.errors) ADD_FAILURE() << error.ToString();
    const game::UIManager& ui = *game.screens;
    using U = game::UIManager;
    // The template arguments are spelled out because the compiler cannot deduce them from nested
    // braces. A table holds fields of one type only, so a new field goes into the call for its
    // type, and it is not checked until it is listed here.
    ExpectWired<U, engine::Panel>(ui, {{&U::canvasStart, "canvasStart"},
                                       {&U::canvasGameover, "canvasGameover"},
                                       {&U::canvasTop, "canvasTop"},
                                       {&U::canvasBottom, "canvasBottom"},
                                       {&U::canvasGameplay, "canvasGameplay"},
                                       {&U::canvasHeart1, "canvasHeart1"},
                                       {&U::canvasHeart2, "canvasHeart2"},
                                       {&U::canvasHeart3, "canvasHeart3"},
                                       {&U::canvasTopLevelPicker, "canvasTopLevelPicker"},
                                       {&U::canvasTopShop, "canvasTopShop"},
                                       {&U::canvasTopSettings, "canvasTopSettings"},
                                       {&U::canvasTopIndex, "canvasTopIndex"},
                                       {&U::canvasLevelPicker, "canvasLevelPicker"},
                                       {&U::canvasShop, "canvasShop"},
                                       {&U::canvasShopPrompt, "canvasShopPrompt"},
                                       {&U::canvasBoxRewarded, "canvasBoxRewarded"},
                                       {&U::canvasAdRewarded, "canvasAdRewarded"},
                                       {&U::canvasAdInterstitial, "canvasAdInterstitial"},
                                       {&U::canvasAdUser, "canvasAdUser"},
                                       {&U::canvasAdInterstitialBox, "canvasAdInterstitialBox"},
                                       {&U::canvasAdInterstitialPrize, "canvasAdInterstitialPrize"},
                                       {&U::canvasAdRewardedPrize, "canvasAdRewardedPrize"},
                                       {&U::canvasAdNone, "canvasAdNone"},
                                       {&U::canvasSettings, "canvasSettings"},
                                       {&U::canvasReview, "canvasReview"},
                                       {&U::canvasReset, "canvasReset"},
                                       {&U::canvasResetConfirmed, "canvasResetConfirmed"},
                                       {&U::canvasDev, "canvasDev"},
                                       {&U::indexFavoriteFull, "indexFavoriteFull"},
                                       {&U::canvasAnimalPicker, "canvasAnimalPicker"},
                                       {&U::canvasBarnPicker, "canvasBarnPicker"},
                                       {&U::canvasSihlouette, "canvasSihlouette"}});
    ExpectWired<U, engine::UIText>(ui, {{&U::gameoverTitleText, "gameoverTitleText"},
                                        {&U::coinNumber, "coinNumber"},
                                        {&U::heartNumber, "heartNumber"},
                                        {&U::diamondNumber, "diamondNumber"},
                                        {&U::scoreNumber, "scoreNumber"},
                                        {&U::shopCoinNumber, "shopCoinNumber"},
                                        {&U::shopDiamondNumber, "shopDiamondNumber"},
                                        {&U::shopPromptText, "shopPromptText"},
                                        {&U::shopBoxRewardText, "shopBoxRewardText"},
                                        {&U::shopBoxFarmRewardText, "shopBoxFarmRewardText"},
                                        {&U::animalNameBox, "animalNameBox"},
                                        {&U::animalNameFarmBox, "animalNameFarmBox"},
                                        {&U::interstitialRewardText, "interstitialRewardText"},
                                        {&U::RewardedCoinRewardText, "RewardedCoinRewardText"},
                                        {&U::RewardedDiamondRewardText, "RewardedDiamondRewardText"},
                                        {&U::reviewText, "reviewText"},
                                        {&U::indexGroupText, "indexGroupText"}});
    ExpectWired<U, engine::UIImage>(ui, {{&U::shopBoxRewardImage, "shopBoxRewardImage"},
                                         {&U::shopBoxFarmRewardImage, "shopBoxFarmRewardImage"},
                                         {&U::interstitialCurrency, "interstitialCurrency"}});
    ExpectWired<U, engine::Animator>(ui, {{&U::animatorStartText, "animatorStartText"},
                                          {&U::shopBoxAnim, "shopBoxAnim"},
                                          {&U::shopBoxFarmAnim, "shopBoxFarmAnim"},
                                          {&U::animatorSihlouette, "animatorSihlouette"}});
    ExpectWired<U, engine::GameObject>(ui, {{&U::mainMenuButton, "mainMenuButton"},
                                            {&U::rewardedAdButton, "rewardedAdButton"},
                                            {&U::backLevelPickerButton, "backLevelPickerButton"},
                                            {&U::shoutGO, "shoutGO"},
                                            {&U::shopBox, "shopBox"},
                                            {&U::shopBoxFarm, "shopBoxFarm"},
                                            {&U::reviewOneGo, "reviewOneGo"},
                                            {&U::reviewTwoGo, "reviewTwoGo"}});
    // The book has a page per group and one of favourites; the shop has one message per outcome and
    // both box displays have their localised title.
    EXPECT_EQ(ui.indexCanvases.size(), 11u);
    // Exact sizes: adding a prompt without updating this number fails the test.
    EXPECT_EQ(ui.shopPromptGos.size(), 5u);
    EXPECT_TRUE(ui.shopBoxLocalText);
    EXPECT_TRUE(ui.shopBoxFarmLocalText);

    // The silhouette's animation is the one on its panel; the continue control is one object.
    EXPECT_EQ(&ui.animatorSihlouette->gameObject(), &ui.canvasSihlouette->gameObject());
    // Compares addresses, so a second button that merely looks the same would fail. The manager
    // and the screens must change one and the same object, or the continue could be greyed out in
    // one place and live in another.
    EXPECT_EQ(&game.gm->respawnButton->gameObject(), ui.rewardedAdButton.Get());
}

TEST(GameSceneTest, OtherManagersGetTheirInterfaceFields) {
    GameScene game;
    using G = game::GameManager;
    // The same table check for the game manager, whose text fields are set separately from those
    // of the screens.
    ExpectWired<G, engine::UIText>(*game.gm, {{&G::highScoreText, "highScoreText"},
                                              {&G::blocksRanScoreText, "blocksRanScoreText"},
                                              {&G::currentBlocksRanScoreText, "currentBlocksRanScoreText"},
                                              {&G::replayCountdown, "replayCountdown"},
                                              {&G::startText, "startText"}});
    EXPECT_TRUE(game.gm->countdownObject);
    // A chained check reports that one of the group is missing but not which one; look at the
    // members one by one when it fails.
    EXPECT_TRUE(game.gm->DEVELOPER.devMode && game.gm->DEVELOPER.levelSelector && game.gm->DEVELOPER.adsText &&
                game.gm->DEVELOPER.coinNumberText && game.gm->DEVELOPER.diamondNumberText);
    const auto* end = game.scene.FindObjectOfType<game::EndManager>();
    using E = game::EndManager;
    ExpectWired<E, engine::UIText>(*end, {{&E::roundTotalCoinsNumber, "roundTotalCoinsNumber"},
                                          {&E::roundTotalTimeNumber, "roundTotalTimeNumber"},
                                          {&E::roundTotalDistanceNumber, "roundTotalDistanceNumber"},
                                          {&E::roundCoinsNumber, "roundCoinsNumber"},
                                          {&E::roundDiamondsNumber, "roundDiamondsNumber"},
                                          {&E::roundHeartsNumber, "roundHeartsNumber"},
                                          {&E::roundGoldHeartsNumber, "roundGoldHeartsNumber"},
                                          {&E::roundAnimalGoodsNumber, "roundAnimalGoodsNumber"},
                                          {&E::roundGoldAnimalGoodsNumber, "roundGoldAnimalGoodsNumber"}});
    // The summary shows the runner's own goods.
    ASSERT_TRUE(end->animalGood && end->animalGoodGold);
    // Compares with the current runner's first collectible, so a picture left over from another
    // animal would not pass.
    EXPECT_EQ(end->animalGood->sprite, game.gm->Runner()->collectibleItems[0]);
    const auto* ads = game.scene.FindObjectOfType<game::AdManager>(true);
    EXPECT_TRUE(ads->showInterstitialAdButton && ads->sponsorSihlouette && ads->userAdCoinGO && ads->userAdRanchGO);
    const auto* settings = game.scene.FindObjectOfType<game::SettingsManager>(true);
    EXPECT_TRUE(settings->tutorialGO && settings->tutorialMaster);
    // Reached through the game manager, so this relies on its link to the level manager being set.
    EXPECT_TRUE(game.gm->lvl_M->pickerParent);
    const auto* pause = game.scene.FindObjectOfType<game::PauseMenu>(true);
    // Stops here when the component is absent, since its fields are read next.
    ASSERT_TRUE(pause);
    EXPECT_TRUE(pause->canvasPause && pause->canvasQuitConfirm);
}

// Follows the links between managers and checks that they meet at the same objects, which a plain
// check for unset fields would not show.
TEST(GameSceneTest, ManagersRunnerAndCourseAreWiredTogether) {
    GameScene game;
    game::GameManager& hub = *game.gm;
    // The lines below go through the runner, so the test ends here without one.
    ASSERT_TRUE(hub.Runner());
    EXPECT_EQ(hub.ui.Get(), game.screens);
    EXPECT_TRUE(hub.lvl_M && hub.settings_M && hub.animal_M && hub.end_M && hub.coll_M && hub.save_M && hub.ad_M);
    EXPECT_NE(hub.enemy, nullptr);
    // Parentage is compared by address: the runner must hang below the very object the manager
    // holds as playerParent.
    EXPECT_EQ(hub.Runner()->gameObject().Parent(), hub.playerParent.Get());
    // The collection and the game manager each hold their own link to the animal in play, and both
    // must name the same object.
    EXPECT_EQ(hub.animal_M->activeAnimal.Get(), &hub.Runner()->gameObject());
    EXPECT_TRUE(hub.animal_M->currentAnimalPicture);
    EXPECT_EQ(hub.Runner()->gameObject().name, "Chicken");
    // The streamer laid the start chunk and three chunks after it, and found the starter collectible.
    EXPECT_TRUE(hub.lvl_M->mapStart);
    // Only the three chunks laid ahead are queued for recycling; the start chunk is held apart in
    // mapStart.
    EXPECT_EQ(hub.lvl_M->LevelsToRecycle.size(), 3u);
    // A lower bound, so adding chunks to the content does not break the test.
    EXPECT_GE(hub.lvl_M->Levels.size(), 14u);
    EXPECT_TRUE(hub.coll_M->starterCollectible);
    EXPECT_GT(hub.coll_M->coinPrice, 0);
    // The first frame set three hearts and showed them.
    EXPECT_EQ(hub.Hearts(), 3);
    // The text is checked beside the number because the two are stored apart and can disagree.
    EXPECT_EQ(game.screens->heartNumber->text, "3");
    EXPECT_FALSE(game.scene.FindObjectOfType<game::AudioManager>()->sounds.empty());
    // The ad button's operation is looked up by name, so renaming it would break callers that use
    // the string.
    EXPECT_TRUE(game.scene.operations().Has("RewardedAdsButton.ShowAd"));
}

TEST(GameSceneTest, RunsSixHundredFramesOnTheStartScreenAndInARun) {
    GameScene game;
    // Ten seconds at sixty frames a second with no input must not start a run.
    game.RunFrames(600);
    EXPECT_TRUE(game.gm->StartScreen());
    game.Tap(kOpenGround);
    game.RunFrames(600);
    EXPECT_FALSE(game.gm->StartScreen());
    // Ten seconds of running: the runner got somewhere, or lost the run on the way.
    EXPECT_TRUE(game.gm->BlocksRanScore() > 20 || game.gm->DeathScreen());
    // The errors are read again after the long stretch, not just after loading.
    EXPECT_TRUE(game.errors.empty());
    EXPECT_TRUE(game.gm->lvl_M->mapStart);
}

TEST(GameSceneTest, StartScreenShowsPromptAndBestScoresButNoRunBar) {
    GameScene game;
    game.RunFor(0.2f);
    EXPECT_TRUE(game.Shown("canvasStart"));
    EXPECT_TRUE(game.Shown("canvasTop"));
    EXPECT_FALSE(game.Shown("canvasBottom"));
    EXPECT_FALSE(game.Shown("canvasGameover"));
    // Countdown and shout belong to a run, so neither may be active yet.
    EXPECT_FALSE(game.gm->countdownObject->ActiveSelf());
    EXPECT_FALSE(game.screens->shoutGO->ActiveSelf());
    // The press area covers the screen, so a press anywhere off the controls lands on it.
    EXPECT_EQ(game.ui().HitTest(kOpenGround)->name, "startScreenButton");
    EXPECT_EQ(game.ui().HitTest({20.0f, 700.0f})->name, "startScreenButton");
}

TEST(GameSceneTest, PressOnTheStartScreenStartsARun) {
    GameScene game;
    game.RunFor(0.2f);
    game.Tap(kOpenGround);
    // The tap alone has to leave the start screen; no extra wait is given here.
    EXPECT_FALSE(game.gm->StartScreen());
    EXPECT_TRUE(game.gm->Runner()->moving);
    EXPECT_TRUE(game.Shown("canvasBottom"));
    EXPECT_FALSE(game.Shown("canvasTop"));
    // The prompt vanishes and stops taking presses, so holding the screen now jumps.
    game.RunFor(0.5f);
    EXPECT_TRUE(game.screens->animatorStartText->IsInState("Hidden"));
    // Fading out is not enough: an invisible panel that still blocks input would swallow the
    // presses meant for jumping.
    EXPECT_FALSE(game.PanelNamed("canvasStart").blocksInput);
    // Nothing under the point means the press reaches the game instead of a control.
    EXPECT_EQ(game.ui().HitTest(kOpenGround), nullptr);
    const float x = game.gm->Runner()->gameObject().Position().x;
    game.RunFor(1.0f);
    // A distance over one second, so this holds only if the runner advances by more than one unit
    // per second.
    EXPECT_GT(game.gm->Runner()->gameObject().Position().x, x + 1.0f);
    // The score counts whole seconds: about 1.5 seconds have passed since the tap, and the text
    // reads 1, not 2.
    EXPECT_EQ(game.screens->scoreNumber->text, "1s");
}

// A still start screen changes only where its prompt breathes: the rest stays at full opacity, so
// the window redraws the prompt alone. Starting a run still fades the whole screen away.
TEST(GameSceneTest, OnlyThePromptPulsesOnTheStartScreen) {
    GameScene game;
    // Each extreme starts at the opposite end of the range, so the first sample can already
    // replace it. A screenLeast still at 1 means that no sample dipped.
    float screenLeast = 1.0f, promptLeast = 1.0f, promptMost = 0.0f;
    // Samples every tenth of a second for 2.4 seconds, to catch the prompt both near its faintest
    // and near its brightest.
    for (int step = 0; step < 24; ++step) {
        game.RunFor(0.1f);
        screenLeast = std::min(screenLeast, game.PanelNamed("canvasStart").opacity);
        promptLeast = std::min(promptLeast, game.PanelNamed("startPromptPill").opacity);
        promptMost = std::max(promptMost, game.PanelNamed("startPromptPill").opacity);
    }
    // Exact equality on purpose: even a slight fade of the whole screen would force more than the
    // prompt to be redrawn.
    EXPECT_EQ(screenLeast, 1.0f);
    EXPECT_LT(promptLeast, 0.7f);
    EXPECT_GT(promptMost, 0.95f);
    game.Tap(kOpenGround);
    game.RunFor(0.5f);
    // The parent panel may still fade when a run starts; it only has to hold still while waiting.
    EXPECT_EQ(game.PanelNamed("canvasStart").opacity, 0.0f);
}

TEST(GameSceneTest, HoldingAfterTheStartJumps) {
    GameScene game;
    game.RunFor(0.2f);
    game.Tap(kOpenGround);
    game.RunFor(0.5f);
    // Measured once the run is under way and before the press, as the height to compare the jump
    // with.
    const float groundY = game.gm->Runner()->gameObject().Position().y;
    game.scene.input().PointerDown(kOpenGround);
    game.RunFor(0.25f);
    // No frame runs between the release and the check below, so the height read is the one reached
    // while holding.
    game.scene.input().PointerUp();
    EXPECT_GT(game.gm->Runner()->gameObject().Position().y, groundY + 0.1f);
}

TEST(GameSceneTest, DeathOpensTheGameoverPanelAndMenuReturnsToTheStart) {
    GameScene game;
    game.Tap(kOpenGround);
    game.RunFor(0.5f);
    // Ends the run directly, so the test does not depend on where the course has its obstacles.
    game.scene.operations().Call("GameManager._DeathNow");
    game.RunFor(0.6f);
    EXPECT_TRUE(game.Shown("canvasGameover"));
    // The dark backdrop is a separate panel from the game-over screen and has to appear and vanish
    // with it; the second half of the test checks that it goes.
    EXPECT_FLOAT_EQ(game.PanelNamed("canvasSihlouette").opacity, 1.0f);
    EXPECT_EQ(game.screens->gameoverTitleText->text, "Gameover");
    EXPECT_TRUE(game.screens->rewardedAdButton->ActiveSelf());
    EXPECT_FALSE(game.screens->backLevelPickerButton->ActiveSelf());

    EXPECT_EQ(game.ui().Press("mainMenuButton"), std::nullopt);
    game.RunFor(0.6f);
    EXPECT_TRUE(game.gm->StartScreen());
    // Checked apart from the opacity, because a faded panel that still blocks input would lie over
    // the start screen and take its presses.
    EXPECT_FALSE(game.PanelNamed("canvasGameover").blocksInput);
    EXPECT_FLOAT_EQ(game.PanelNamed("canvasGameover").opacity, 0.0f);
    EXPECT_FLOAT_EQ(game.PanelNamed("canvasSihlouette").opacity, 0.0f);
    EXPECT_TRUE(game.Shown("canvasTop"));
    EXPECT_FALSE(game.Shown("canvasBottom"));
    // The prompt is back and takes the next press.
    EXPECT_TRUE(game.PanelNamed("canvasStart").blocksInput);
    EXPECT_EQ(game.ui().HitTest(kOpenGround)->name, "startScreenButton");
    // A second run must start from here, which shows that the return left nothing behind that
    // stops it.
    game.Tap(kOpenGround);
    EXPECT_FALSE(game.gm->StartScreen());
}

TEST(GameSceneTest, ContinueGrantsAnExtraLifeOncePerRun) {
    // Quick ads keep the wait short enough for the test to sit through a whole ad.
    GameScene game({.quickAds = true});
    game.Tap(kOpenGround);
    game.RunFor(0.5f);
    game.scene.operations().Call("GameManager._DeathNow");
    game.RunFor(0.6f);
    // Read after the death, so the extra heart below is the ad's and not one the run had left.
    const int hearts = game.gm->Hearts();

    // The continue shows an extra-life ad; watched to its end, it grants the life.
    EXPECT_EQ(game.ui().Press("rewardedAdButton"), std::nullopt);
    game.RunFor(game_test::kAdWait);
    EXPECT_EQ(game.gm->Hearts(), hearts + 1);
    EXPECT_TRUE(game.log.Contains("ADS: You earned an extra life!"));
    // The panel has to let go of input as soon as the life is granted, before the countdown is
    // over.
    EXPECT_FALSE(game.PanelNamed("canvasGameover").blocksInput);
    game.RunFor(0.2f);
    EXPECT_TRUE(game.gm->countdownObject->ActiveSelf());
    // With the 0.2 seconds above this outlasts the countdown; only then does the runner move
    // again.
    game.RunFor(3.2f);
    EXPECT_FALSE(game.gm->countdownObject->ActiveSelf());
    EXPECT_TRUE(game.gm->Runner()->moving);
    EXPECT_FLOAT_EQ(game.PanelNamed("canvasGameover").opacity, 0.0f);
    EXPECT_FLOAT_EQ(game.PanelNamed("canvasSihlouette").opacity, 0.0f);

    // The one continue of this run is used: the next death offers none.
    game.scene.operations().Call("GameManager._DeathNow");
    game.RunFor(0.6f);
    // Greyed out, it says why when pressed.
    EXPECT_NE(game.ui().Press("rewardedAdButton"), std::nullopt);
    EXPECT_TRUE(game.Shown("canvasNoContinue"));
    EXPECT_EQ(game.ui().Press("noContinueOkButton"), std::nullopt);
    // Works only once the explanation is closed, so it also checks that the panel no longer covers
    // the menu button.
    EXPECT_EQ(game.ui().Press("mainMenuButton"), std::nullopt);
}

TEST(GameSceneTest, PauseFreezesTheRunAndResumeGoesOn) {
    GameScene game;
    game.Tap(kOpenGround);
    game.RunFor(0.5f);
    EXPECT_EQ(game.ui().Press("pauseButton"), std::nullopt);
    // The pause works through the time scale, so whatever moves by scaled time stops with it.
    EXPECT_FLOAT_EQ(game.scene.time().TimeScale(), 0.0f);
    EXPECT_TRUE(game.Shown("canvasPause"));
    const float x = game.gm->Runner()->gameObject().Position().x;
    // Frames are still played during this second; the runner stays put because each one advances
    // scaled time by nothing.
    game.RunFor(1.0f);
    EXPECT_FLOAT_EQ(game.gm->Runner()->gameObject().Position().x, x);
    // Must be pressable while time stands still, or the player could not leave the pause.
    EXPECT_EQ(game.ui().Press("resumeButton"), std::nullopt);
    EXPECT_FLOAT_EQ(game.scene.time().TimeScale(), 1.0f);
    EXPECT_FALSE(game.Shown("canvasPause"));
}

// A key pressed and released before the next frame, as the window reports a quick press.
void PressKey(GameScene& game, engine::Key key) {
    game.scene.input().SetKey(key, true);
    // Released before a frame has run, so the input has to remember the press itself; code that
    // only looked at whether the key is down now would miss it.
    game.scene.input().SetKey(key, false);
    game.RunFrames(1);
}

TEST(GameSceneTest, EscapeNeverQuitsByItselfAndBothQuitButtonsDo) {
    struct Case {
        const char* what;
        bool inRun;
        const char* quitButton;
    };
    // Escape opens a different panel on each screen, so each case names the button that quits from
    // there.
    for (const Case& c : {Case{"the start screen's question", false, "quitConfirmButton"},
                          Case{"the pause panel", true, "pauseQuitButton"}}) {
        // A new game per case, because a quit request and the log lines of the first would make
        // the second pass by themselves.
        GameScene game;
        if (c.inRun) game.Tap(kOpenGround);
        game.RunFor(0.5f);
        // Three presses instead of one, so Escape is also tried while its panel has already been
        // opened.
        for (int i = 0; i < 3; ++i) PressKey(game, engine::Key::Escape);
        EXPECT_FALSE(game.QuitRequested()) << c.what;
        EXPECT_TRUE(game.Shown(c.inRun ? "canvasPause" : "canvasQuitConfirm")) << c.what;
        EXPECT_EQ(game.ui().Press(c.quitButton), std::nullopt) << c.what;
        EXPECT_TRUE(game.QuitRequested()) << c.what;
        // Quitting has to save as well, or progress since the last save would be lost.
        EXPECT_TRUE(game.log.Contains("Saved Game")) << c.what;
    }
}

TEST(GameSceneTest, ShoutShowsWhenTheChaserComes) {
    GameScene game;
    // Set before the run starts, so that the chaser is due within the wait below.
    game.gm->playerSneak = 0;
    game.Tap(kOpenGround);
    game.RunFor(5.1f);
    // The runner is not steered for five seconds and may die first. That says nothing about the
    // shout, so the test is skipped, not failed.
    if (game.gm->DeathScreen()) GTEST_SKIP() << "the run ended before the chaser came";
    EXPECT_TRUE(game.screens->shoutGO->ActiveSelf());
    // The shout is a short notice and has to take itself down without a press.
    game.RunFor(2.1f);
    EXPECT_FALSE(game.screens->shoutGO->ActiveSelf());
}

// Every element the player can see lies inside the 1280 x 720 frame, and its text is big enough to
// read on a phone.
TEST(GameSceneTest, VisibleElementsFitTheFrameAndReadWell) {
    GameScene game;
    // One game passes through the states in this order; the death needs the run before it, so the
    // list cannot be reordered freely.
    for (const char* state : {"start", "run", "gameover"}) {
        // Adds the state to each failure message, since the same element may be checked in several
        // of them.
        SCOPED_TRACE(state);
        if (std::string(state) == "run") game.Tap(kOpenGround);
        if (std::string(state) == "gameover") game.scene.operations().Call("GameManager._DeathNow");
        game.RunFor(0.6f);
        for (engine::GameObject* object : game.scene.Objects()) {
            const auto* rect = object->GetComponent<engine::UIRect>();
            // Skips what cannot be seen: no rectangle, an inactive parent, or an effective opacity
            // of zero. Opacity is taken through the hierarchy, so an element inside a faded panel
            // is left out even if its own value is 1.
            if (!rect || !object->ActiveInHierarchy() || engine::Panel::EffectiveOpacity(*object) <= 0.0f) continue;
            const engine::Rect box = rect->ScreenRect();
            // Half a pixel of slack on each side absorbs rounding: an edge at 1280.3 passes, one
            // at 1281 does not.
            EXPECT_TRUE(box.x >= -0.5f && box.y >= -0.5f && box.x + box.w <= 1280.5f && box.y + box.h <= 720.5f)
                << object->name << " leaves the frame";
            if (const auto* text = object->GetComponent<engine::UIText>(); text && !text->text.empty()) {
                // Empty texts are passed over above, as there is nothing to read in them.
                EXPECT_GE(text->fontSize, 24.0f) << object->name;
            }
        }
    }
}

}  // namespace

TEST(GameSceneTest, AWireLeftUnsetIsAContentErrorNotSilence) {
    // A content folder whose chunks are gone leaves the streamer without its start chunk.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("cd-wiring-" + std::to_string(::getpid()));
    // Clears a folder left by an earlier process that had the same id; the id keeps test processes
    // running side by side apart.
    std::filesystem::remove_all(dir);
    std::filesystem::copy(CD_CONTENT_DIR, dir, std::filesystem::copy_options::recursive);
    std::filesystem::remove_all(dir / "chunks");
    // Put back empty, so the folder exists but offers no chunks. What is left to report is the
    // missing start chunk, not a missing directory.
    std::filesystem::create_directory(dir / "chunks");

    // No frame is played, because the error is expected from building the scene, and running
    // without a start chunk is not what is tested.
    const game_test::GameHarness game({.contentDir = dir, .firstFrame = false});
    const auto& errors = game.errors;
    // Deleted as soon as the scene is built; the checks below use only the errors and the log that
    // game holds.
    std::filesystem::remove_all(dir);

    // The whole entry is compared, source and message included, so rewording the message means
    // changing it here and in the log check.
    const engine::ContentError unwired{"scene", 0, "LevelManager.startLevel is not wired"};
    // Searches the list instead of expecting a single entry, since missing chunks may cause other
    // errors too.
    EXPECT_NE(std::find(errors.begin(), errors.end(), unwired), errors.end());
    EXPECT_TRUE(game.log.Contains("CONTENT: scene: LevelManager.startLevel is not wired"));
}
