// Ads on the real scene: game overs counting toward an interstitial ad and its reward boxes, what a
// reward box holds, the order of the rewarded choices, a skipped continue, and one ad per press.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/collection/AnimalManager.h"
#include "game/collection/AnimalPicture.h"
#include "game/economy/AdManager.h"
#include "game/economy/InterstitialAdsReward.h"
#include "game/economy/RewardedAdsButton.h"
#include "game/economy/ShopManager.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "support/GameHarness.h"

namespace {

using GameScene = game_test::GameHarness;
using game_test::kAdWait;
using game_test::kOpenGround;

// Plays whole runs on a simulated game scene and checks when ads show and what they pay. Ads owns
// the scene and a reference to its ad manager; Die and GameOver bring a run to its end, and tests
// then read the manager's counters, flags and boxes, the ad service's showing unit and the log.
// Presses, fades and ads need simulated time, so most checks follow a RunFor or RunFrames. WebAds
// is the same idea with the web setting switched on, and the last test builds its own scene from
// stored cooldowns.
struct Ads {
    explicit Ads(uint64_t seed = 11)
        : game({.seed = seed, .quickAds = true}), ads(*game::AdManager::MyInstance(game.scene)) {
        // The first loads follow the service's start.
        game.RunFor(0.5f);
    }

    // A run that ends in the runner's death and its game-over panel.
    void Die() {
        // Expects the start screen, where a tap begins a run. The half second lets the run get
        // going before it is ended.
        game.Tap(kOpenGround);
        game.RunFor(0.5f);
        // Ends the run through a named operation instead of steering into something, so the death
        // does not depend on the course that was laid.
        game.scene.operations().Call("GameManager._DeathNow");
        game.RunFor(0.6f);
    }
    // A run to its game over, back on the start screen.
    void GameOver() {
        Die();
        // Press returns nullopt when the control took the press and a value when it was refused,
        // so this also checks that the button could be reached.
        EXPECT_EQ(game.ui().Press("mainMenuButton"), std::nullopt);
        game.RunFor(0.6f);
    }
    bool Sponsor() const { return ads.sponsorSihlouette->ActiveSelf(); }
    // The name must belong to a scene object that carries the component, because both lookups are
    // dereferenced directly.
    game::RewardedAdsButton& Adapter(const std::string& offer) {
        return *game.scene.Find(offer)->GetComponent<game::RewardedAdsButton>();
    }
    static game::InterstitialAdsReward& RewardOf(const engine::Ref<engine::GameObject>& box) {
        return *box->GetComponentInChildren<game::InterstitialAdsReward>();
    }
    // Counts afresh on each call, so a test can compare the number before and after a box is
    // opened.
    int Locked() const {
        const auto& all = game.gm->animal_M->animals;
        return static_cast<int>(std::count_if(all.begin(), all.end(), [](auto* a) { return !a->unlocked; }));
    }

    // Must stay declared before ads: members are built in declaration order, and ads is looked up
    // in this scene.
    GameScene game;
    game::AdManager& ads;
};

TEST(AdScenarioTest, TheThirdGameOverShowsAnInterstitialAndAFailedOneIsTriedAtTheNext) {
    Ads a;
    // Off on a fresh install, so without this line the count would rise but no sponsor or ad would
    // appear.
    a.game.gm->_playInsterstitialAds = true;
    a.ads.numberRequiredForInsterstitial = 3;
    a.GameOver();
    a.GameOver();
    EXPECT_EQ(a.ads.numberCurrentForInsterstitial, 2);
    EXPECT_FALSE(a.Sponsor());

    // Makes the third show fail, to check that a due ad is not lost with it.
    a.game.adService->Config().failShows = true;
    a.GameOver();
    EXPECT_TRUE(a.ads.showInterstitial);
    EXPECT_TRUE(a.Sponsor());
    a.game.RunFor(4.5f);
    EXPECT_TRUE(a.game.adService->ShowingUnit().empty()) << "the sponsor's five seconds are not over";
    // Together with the 4.5 seconds above, this passes the sponsor's wait, so the show has been
    // attempted and has failed by now.
    a.game.RunFor(1.0f);
    // It did not play: the count and the due flag stay, and no boxes drop.
    EXPECT_EQ(a.ads.numberCurrentForInsterstitial, 3);
    EXPECT_TRUE(a.ads.showInterstitial);
    EXPECT_TRUE(a.ads.boxesMade.empty());
    EXPECT_TRUE(a.game.log.Contains("Error showing Ad Unit Interstitial_Android"));

    a.game.adService->Config().failShows = false;
    a.GameOver();
    // The failed show left the count at 3 and this game over adds one. Had the failure reset it,
    // the count would be 1 and no ad would be due.
    EXPECT_EQ(a.ads.numberCurrentForInsterstitial, 4);
    a.game.RunFor(5.1f);
    EXPECT_EQ(a.game.adService->ShowingUnit(), "Interstitial_Android");
    // Lets the quick ad play to its end; the reset and the boxes are checked only after that.
    a.game.RunFor(kAdWait);
    EXPECT_EQ(a.ads.numberCurrentForInsterstitial, 0);
    EXPECT_FALSE(a.ads.showInterstitial);
    EXPECT_EQ(a.ads.boxesMade.size(), 3u);
    EXPECT_TRUE(a.game.Shown("canvasAdInterstitialBox"));
    EXPECT_TRUE(a.ads.adPackSihlouette->ActiveSelf());
    EXPECT_FALSE(a.Sponsor());
    // The default of -1 tells a missing key from a stored count.
    EXPECT_EQ(a.game.install.prefs->GetInt("numberCurrentForInsterstitial", -1), 4)
        << "stored at the show, reset in memory";
}

TEST(AdScenarioTest, AFreshInstallShowsNoInterstitialWhileTheCountKeepsRising) {
    Ads a;
    EXPECT_FALSE(a.game.gm->_playInsterstitialAds);
    for (int run = 0; run < 4; ++run) a.GameOver();
    // Longer than the sponsor's five seconds, so an ad that was going to show would have done so
    // by now.
    a.game.RunFor(5.5f);
    EXPECT_EQ(a.ads.numberCurrentForInsterstitial, 4);
    // The due flag follows the count alone; the separate play setting is what holds the ad back.
    EXPECT_TRUE(a.ads.showInterstitial);
    EXPECT_FALSE(a.Sponsor());
    // Still loaded means the unit was never used up by a show.
    EXPECT_EQ(a.game.adService->UnitState("Interstitial_Android"), "loaded");
    EXPECT_TRUE(a.ads.boxesMade.empty());
}

// Predicts each box from a copy of the random source, opens it and compares. Chance 0 must never
// give an animal, 10 must give all three kinds, and 100 gives animals until the roster runs low.
TEST(AdScenarioTest, ARewardBoxHoldsAnAnimalCoinsOrDiamondsByItsDraws) {
    struct Case {
        int animalChances;
        int opens;
    };
    for (const Case c : {Case{0, 300}, Case{10, 400}, Case{100, 100}}) {
        Ads a;
        a.ads.animalChances = c.animalChances;
        a.ads.goldMin = 10;
        // The upper bounds are exclusive: 10 to 20 pays 10 to 19 coins, and 1 to 6 pays 1 to 5
        // diamonds.
        a.ads.goldMax = 20;
        a.ads.diamondMin = 1;
        a.ads.diamondMax = 6;
        std::set<std::string> kinds;
        std::set<int> coinDraws;
        for (int open = 0; open < c.opens; ++open) {
            a.ads.InitiateBoxReward();
            game::InterstitialAdsReward& box = Ads::RewardOf(a.ads.boxesMade[0]);
            // A copy, so drawing from it leaves the scene's own sequence where it was and the box
            // then draws the same numbers. It has to be taken after the boxes are made and right
            // before opening, or draws in between would put the two out of step.
            engine::RandomSource peek = a.game.scene.random();
            const int r = peek.Range(1, 101);
            // The second range shrinks with the animal chance: 1 to 100 at chance 0 and 1 to 90 at
            // chance 10. At chance 100 the value is not used, since r is at most 100 and the
            // animal branch is taken.
            const int draw = peek.Range(1, 101 - c.animalChances);
            const int lockedBefore = a.Locked();
            const int coinsBefore = a.game.gm->Coins(), diamondsBefore = a.game.gm->Diamonds();
            box._OpenInterstitialBox();

            std::string expected;
            if (r <= c.animalChances) {
                // Fewer than four animals locked: coins instead, the last ones are left to the shop.
                expected = lockedBefore > 3 ? "ANIMAL" : "COIN";
            } else {
                // The limit of 75 does not scale with the shrunken range. At chance 10 the draws
                // 76 to 90 give diamonds, 15 of 90, against 25 of 100 at chance 0.
                expected = draw <= 75 ? "COIN" : "DIAMOND";
                coinDraws.insert(draw);
            }
            EXPECT_EQ(box.prizeKind, expected) << "chance " << c.animalChances << " r " << r << " c " << draw;
            kinds.insert(box.prizeKind);
            if (box.prizeKind == "ANIMAL") {
                EXPECT_EQ(a.Locked(), lockedBefore - 1);
            }
            if (box.prizeKind == "COIN") {
                const int gain = a.game.gm->Coins() - coinsBefore;
                EXPECT_TRUE(gain >= 10 && gain <= 19) << gain;
                EXPECT_EQ(a.game.screens->interstitialRewardText->text, "+" + std::to_string(gain));
            }
            if (box.prizeKind == "DIAMOND") {
                const int gain = a.game.gm->Diamonds() - diamondsBefore;
                EXPECT_TRUE(gain >= 1 && gain <= 5) << gain;
            }
            // Clears the opened boxes, so index 0 is a new, unopened box on the next pass.
            a.ads.DestroyBoxReward();
            a.game.gm->Restore(game::Resource::Coin, 0);
            a.game.gm->Restore(game::Resource::Diamond, 0);
        }
        if (c.animalChances == 0) {
            EXPECT_EQ(kinds, (std::set<std::string>{"COIN", "DIAMOND"}));
        }
        if (c.animalChances == 10) {
            EXPECT_EQ(kinds, (std::set<std::string>{"ANIMAL", "COIN", "DIAMOND"}));
            // The edges are the lowest draw, the last coin, the first diamond and the highest
            // draw. About 360 of the 400 opens reach this range of 90 values, roughly four draws
            // per value, and the fixed seed makes the result repeatable.
            for (int edge : {1, 75, 76, 90}) EXPECT_TRUE(coinDraws.count(edge)) << "c " << edge;
            // The set is ordered, so its last element is the largest draw; 91 here would mean the
            // range was not shortened by the chance.
            EXPECT_EQ(*coinDraws.rbegin(), 90);
        }
        // A hundred animal draws run the roster down to its last three, which pay coins.
        if (c.animalChances == 100) {
            EXPECT_EQ(kinds, (std::set<std::string>{"ANIMAL", "COIN"}));
            // With four locked, an animal is still given and three remain; from then on the opens
            // pay coins.
            EXPECT_EQ(a.Locked(), 3);
        }
    }
}

TEST(AdScenarioTest, OpeningOneRewardBoxMakesAllThreeUnpressable) {
    Ads a;
    a.ads.InitiateBoxReward();
    // The boxes sit on this canvas, which has to be up before a press can reach them.
    a.game.screens->_ShowCanvas(a.game.screens->canvasAdInterstitialBox);
    a.game.RunFor(0.6f);
    ASSERT_EQ(a.ads.boxesMade.size(), 3u);
    EXPECT_EQ(a.game.ui().Press(Ads::RewardOf(a.ads.boxesMade[1]).selfImage->gameObject()), std::nullopt);
    a.game.RunFrames(2);
    EXPECT_FALSE(Ads::RewardOf(a.ads.boxesMade[1]).prizeKind.empty());
    // One line per box, the opened one included.
    EXPECT_EQ(a.game.log.Count("BOX REWARD: Button Disabled"), 3u);
    for (const auto& box : a.ads.boxesMade) {
        game::InterstitialAdsReward& reward = Ads::RewardOf(box);
        EXPECT_FALSE(reward.selfImage->raycastTarget);
        EXPECT_NE(a.game.ui().Press(reward.selfImage->gameObject()), std::nullopt);
    }
    // The refused presses above must not have opened the other two.
    EXPECT_TRUE(Ads::RewardOf(a.ads.boxesMade[0]).prizeKind.empty());
    EXPECT_TRUE(Ads::RewardOf(a.ads.boxesMade[2]).prizeKind.empty());
}

TEST(AdScenarioTest, ALaterChoiceIsGrantedBeforeAPendingBoxAndEveryChoiceIsClearedAfter) {
    Ads a;
    game::RewardedAdsButton& coinAd = a.Adapter("userAdCoinGO");
    a.ads._RewardedAdType("INTERBOX");
    a.ads._RewardedAdType("COIN");
    // Choosing coins does not clear the earlier box choice, so two choices are pending when the
    // reward arrives.
    EXPECT_TRUE(a.ads.extraBox);
    coinAd.RewardAd();
    // The coin reward lies within the 25 values below goldMax, with goldMax itself excluded.
    EXPECT_GE(a.game.gm->Coins(), a.ads.goldMax - 25);
    EXPECT_LT(a.game.gm->Coins(), a.ads.goldMax);
    EXPECT_TRUE(a.ads.boxesMade.empty());
    // The pending box is dropped, not kept for the next ad; otherwise a later reward would pay for
    // an old choice.
    EXPECT_FALSE(a.ads.extraLife || a.ads.extraCoins || a.ads.extraBox || a.ads.extraRanchBox);

    // No choice at all grants nothing.
    const int coins = a.game.gm->Coins();
    coinAd.RewardAd();
    EXPECT_EQ(a.game.gm->Coins(), coins);
    EXPECT_TRUE(a.game.log.Contains("ADS: Rewarded Ad type not selected!"));
}

TEST(AdScenarioTest, ASkippedContinueGrantsNothingAndLeavesTheContinueOffered) {
    Ads a;
    // Keeps the ad open until the test closes it: Close(false) is a skip, Close(true) a full
    // watch.
    a.game.adService->Config().autoComplete = false;
    a.Die();
    // Read after the death, so a later change can only come from the ad.
    const int hearts = a.game.gm->Hearts();
    EXPECT_EQ(a.game.ui().Press("rewardedAdButton"), std::nullopt);
    a.game.RunFor(0.3f);
    ASSERT_EQ(a.game.adService->ShowingUnit(), "Rewarded_Android");
    a.game.adService->Close(false);
    a.game.RunFor(0.3f);
    EXPECT_EQ(a.game.gm->Hearts(), hearts);
    EXPECT_EQ(a.ads.numberCurrentForRewardedClicked, 0);
    EXPECT_TRUE(a.game.screens->rewardedAdButton->GetComponent<engine::UIButton>()->interactable);

    // The continue is still there: watched this time, it continues the run.
    EXPECT_EQ(a.game.ui().Press("rewardedAdButton"), std::nullopt);
    a.game.RunFor(0.3f);
    a.game.adService->Close(true);
    a.game.RunFor(0.3f);
    EXPECT_EQ(a.game.gm->Hearts(), hearts + 1);
    // Outlasts the countdown that leads back into the run, so the next death hits a running game.
    a.game.RunFor(3.5f);
    EXPECT_EQ(a.ads.numberCurrentForRewardedClicked, 1);

    // That was the run's one continue, skipped ads or not.
    a.game.scene.operations().Call("GameManager._DeathNow");
    a.game.RunFor(0.6f);
    EXPECT_FALSE(a.game.screens->rewardedAdButton->GetComponent<engine::UIButton>()->interactable);
}

TEST(AdScenarioTest, AnotherUnitsCompletionGrantsNothingAndLoadsNothing) {
    Ads a;
    game::RewardedAdsButton& coinAd = a.Adapter("userAdCoinGO");
    a.ads._RewardedAdType("COIN");
    // Taken as a baseline because the unit was already loaded at start-up.
    const size_t loads = a.game.log.Count("Loading Ad: Rewarded_Android");
    // Reports a completed show, so only the unit's name can make the adapter ignore it.
    coinAd.OnShowComplete("Interstitial_Android", engine::AdsShowCompletionState::Completed);
    a.game.RunFor(0.3f);
    EXPECT_EQ(a.game.gm->Coins(), 0);
    // The choice stays pending for the adapter's own ad.
    EXPECT_TRUE(a.ads.extraCoins);
    EXPECT_EQ(a.game.log.Count("Loading Ad: Rewarded_Android"), loads);
}

TEST(AdScenarioTest, SeveralLoadsAndOnePressShowOneAd) {
    Ads a;
    game::RewardedAdsButton& coinAd = a.Adapter("userAdCoinGO");
    // Repeated loads must not stack up: a press handler added by each load would turn one press
    // into three shows or three rewards.
    for (int load = 0; load < 3; ++load) {
        coinAd.LoadAd();
        a.game.RunFor(0.2f);
    }
    EXPECT_EQ(a.game.ui().Press("userAdCoinGO"), std::nullopt);
    a.game.RunFrames(2);
    EXPECT_EQ(a.game.adService->ShowingUnit(), "Rewarded_Android");
    a.game.RunFor(kAdWait);
    EXPECT_TRUE(a.game.adService->ShowingUnit().empty());
    EXPECT_EQ(a.game.log.Count("ADS: Rewarded ad completed"), 1u);
    EXPECT_GT(a.game.gm->Coins(), 0);
    EXPECT_TRUE(a.game.Shown("canvasAdRewardedPrize"));
    EXPECT_FALSE(a.ads.userAdCoinGO->ActiveSelf()) << "the coin ad cools down";
}

}  // namespace

namespace {

// The web build: set before the first frame, as the build setting sets it for every component.
struct WebAds {
    // Holding back the first frame gives the test a chance to change the setting before components
    // read it; Step then plays that frame.
    WebAds() : game({.seed = 11, .firstFrame = false, .quickAds = true}) {
        game.gm->ITCHIO.webVersion = true;
        game.Step();
        game.RunFor(0.5f);
    }
    GameScene game;
};

TEST(AdScenarioTest, TheWebBuildGrantsRewardsAtOnceAndShowsNoAd) {
    WebAds web;
    EXPECT_EQ(web.game.ui().Press("userAdCoinGO"), std::nullopt);
    web.game.RunFrames(2);
    EXPECT_TRUE(web.game.adService->ShowingUnit().empty()) << "no ad in a web page";
    EXPECT_GT(web.game.gm->Coins(), 0) << "the coin reward is granted at once";
    EXPECT_TRUE(web.game.log.Contains("ITCHIO: No ads for you!"));
}

TEST(AdScenarioTest, TheWebBuildNeverShowsAnInterstitial) {
    WebAds web;
    // Switched on so that the web setting is the only thing left to stop the ad.
    web.game.gm->_playInsterstitialAds = true;
    for (int run = 0; run < 4; ++run) {
        web.game.Tap(kOpenGround);
        web.game.RunFor(0.5f);
        web.game.scene.operations().Call("GameManager._DeathNow");
        web.game.RunFor(0.6f);
        EXPECT_EQ(web.game.ui().Press("mainMenuButton"), std::nullopt);
        // Longer than the sponsor's wait, checked after each game over, so a late show would be
        // caught too.
        web.game.RunFor(6.0f);
        EXPECT_TRUE(web.game.adService->ShowingUnit().empty()) << "game over " << run + 1;
    }
}

}  // namespace

// Both offer cooldowns running at start-up hide their offers before they ever woke; the service's
// first loads must still reach them safely, and the offers work once the cooldowns end.
TEST(AdScenarioTest, OffersHiddenByARunningCooldownAtStartUpSurviveTheFirstLoads) {
    game_test::GameHarness game({.seed = 5,
                                 .beforeLoad =
                                     [](engine::PreferencesStore& prefs) {
                                         // Both offers start out switched off with two seconds
                                         // left to wait.
                                         prefs.SetInt("adBoxRewardDisabled", 1);
                                         prefs.SetFloat("adBoxRewardCurrentDelay", 2.0f);
                                         prefs.SetInt("adCoinRewardDisabled", 1);
                                         prefs.SetFloat("adCoinRewardCurrentDelay", 2.0f);
                                     },
                                 .quickAds = true});
    // Covers the first loads and the two-second cooldowns with time to spare.
    game.RunFor(4.0f);
    // Reading with at throws on a missing key, so a renamed state field fails the test instead of
    // passing unseen.
    const nlohmann::json ads = game.State().at("ads");
    EXPECT_EQ(ads.at("units").at("Rewarded_Android"), "loaded");
    EXPECT_TRUE(ads.at("userAdRanchShown").get<bool>());
    EXPECT_TRUE(ads.at("userAdCoinShown").get<bool>());
}
