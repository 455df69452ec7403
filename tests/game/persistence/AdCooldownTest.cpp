// The start screen's coin and ranch-box offers wait out their cooldowns: frame by frame in game
// time, and by the wall clock across restarts.

#include <gtest/gtest.h>

#include "PersistenceFixture.h"
#include "game/collection/AnimalPicture.h"
#include "game/economy/ShopManager.h"
#include "platform/ui/UISystem.h"

namespace {

using persistence_test::Install;
using persistence_test::Launch;

// Checks when the two reward offers hide and return, by pressing them on a launched game and then
// running frames or moving the wall clock. Pressing an offer starts its cooldown, which counts
// down in game time while the game runs; the next-free time in the store lets a later launch work
// out what is left. The Install keeps store and clock across launches, so each restart is a new
// launch on the same Install.
constexpr int kFramesPerSecond = 60;

// A launch with ads switched off, so the offers grant at once, past the start screen's fade-in.
struct StartScreen {
    explicit StartScreen(Install& install) : game(install) {
        game.gm->_playAds = false;
        game.RunFrames(40);
    }
    bool CoinOffer() const { return game.ads->userAdCoinGO->ActiveSelf(); }
    bool RanchOffer() const { return game.ads->userAdRanchGO->ActiveSelf(); }
    // Returns nothing when the press was accepted, otherwise the reason it was refused. The two
    // frames run here count towards any cooldown the press started.
    std::optional<std::string> Press(const std::string& element) {
        std::optional<std::string> refused = game.scene.System<engine::UISystem>().Press(element);
        game.RunFrames(2);
        return refused;
    }
    Launch game;
};

TEST(AdCooldownTest, ACoinRewardAtNoonHidesTheOfferForFifteenSecondsOfGameTime) {
    Install install;
    StartScreen start(install);
    ASSERT_TRUE(start.CoinOffer());
    EXPECT_EQ(start.Press("userAdCoinGO"), std::nullopt);
    EXPECT_GT(start.game.gm->Coins(), 0) << "ads off: granted without an ad";
    // Noon plus the 15 second delay, stored as wall-clock time so that a restart can use it.
    EXPECT_EQ(install.prefs->GetString("adCoinRewardNextTimeText"), "2026-03-14 12:00:15");
    EXPECT_FALSE(start.CoinOffer());

    // With the two frames from Press this makes 842, short of the 900 in 15 seconds. The next 60
    // bring it to 902, just past the end.
    start.game.RunFrames(14 * kFramesPerSecond);
    EXPECT_FALSE(start.CoinOffer());
    start.game.RunFrames(kFramesPerSecond);
    EXPECT_TRUE(start.CoinOffer());
    EXPECT_FALSE(start.game.save->TIME.adCoinReward.disabled);
}

TEST(AdCooldownTest, ARestartWaitsOutTheRestByTheWallClock) {
    Install install;
    {
        StartScreen start(install);
        EXPECT_EQ(start.Press("userAdCoinGO"), std::nullopt);
        start.game.scene.SendApplicationQuit();
    }
    // 12:00:10: five seconds to go, and the offer stays hidden for them.
    install.clock.Set(persistence_test::Noon().AddSeconds(10));
    {
        StartScreen again(install);
        // The field holds the seconds still to wait, not those gone by: 12:00:15 less 12:00:10 is
        // 5.
        EXPECT_EQ(again.game.save->TIME.adCoinReward.timePassedInSeconds, 5);
        EXPECT_FALSE(again.CoinOffer());
        // The 40 start-up frames count too: 280 frames are about 4.7 seconds, and 60 more make
        // about 5.7, past the 5 left.
        again.game.RunFrames(4 * kFramesPerSecond);
        EXPECT_FALSE(again.CoinOffer());
        again.game.RunFrames(kFramesPerSecond);
        EXPECT_TRUE(again.CoinOffer());
    }
    // 12:00:20: over, shown at once (the next-free time stays in the store).
    install.clock.Set(persistence_test::Noon().AddSeconds(20));
    // A bare launch with no frames run by the test, so the offer must be visible from start-up.
    Launch later(install);
    EXPECT_TRUE(later.ads->userAdCoinGO->ActiveSelf());
    EXPECT_EQ(later.save->TIME.adCoinReward.currentDelay, 0.0f);
    EXPECT_TRUE(install.prefs->HasKey("adCoinRewardNextTimeText"));
}

TEST(AdCooldownTest, ARanchWaitEndingDuringARunShowsTheOfferOnlyBackOnTheStartScreen) {
    Install install;
    StartScreen start(install);
    // Shortened before the press, because the press starts the wait with this delay.
    start.game.save->TIME.adBoxReward.defaultDelay = 3;
    EXPECT_EQ(start.Press("userAdRanchGO"), std::nullopt);
    EXPECT_EQ(game::ShopManager::MyInstance(start.game.scene)->lastBoxResult, "BOXB SUCCESS") << "a free ranch box";
    EXPECT_FALSE(start.RanchOffer());

    start.game.gm->GameStart();
    start.game.RunFrames(4 * kFramesPerSecond);
    EXPECT_FALSE(start.game.save->TIME.adBoxReward.disabled) << "the wait is over";
    EXPECT_FALSE(start.RanchOffer()) << "but not offered during a run";
    // Even an explicit request to show the offers must not bring one up during a run; the same
    // call works after the game over below.
    start.game.save->_ToggleUserAds(true);
    EXPECT_FALSE(start.RanchOffer());

    start.game.gm->GameOver();
    start.game.RunFrames(2);
    start.game.save->_ToggleUserAds(true);
    EXPECT_TRUE(start.RanchOffer());
}

TEST(AdCooldownTest, ARanchWaitEndingWithEveryAnimalUnlockedShowsTheOfferOnlyAtTheNextStartUp) {
    Install install;
    {
        StartScreen start(install);
        start.game.save->TIME.adBoxReward.defaultDelay = 2;
        // Every animal is unlocked before the press, so the box has nothing new to give.
        for (game::AnimalPicture* entry : start.game.animals->animals) entry->RewardAnimal();
        EXPECT_EQ(start.Press("userAdRanchGO"), std::nullopt);
        EXPECT_TRUE(start.game.save->TIME.adBoxReward.disabled) << "the cooldown starts with nothing left to win";
        start.game.RunFrames(3 * kFramesPerSecond);
        EXPECT_FALSE(start.game.save->TIME.adBoxReward.disabled);
        EXPECT_FALSE(start.RanchOffer());
        start.game.scene.SendApplicationQuit();
    }
    // Five seconds are well past the 2 second delay, so the new launch finds no wait left.
    install.clock.Advance(5);
    Launch again(install);
    EXPECT_TRUE(again.ads->userAdRanchGO->ActiveSelf());
}

}  // namespace
