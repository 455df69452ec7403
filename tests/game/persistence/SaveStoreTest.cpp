// The save store on the real game scene: what a fresh install loads, what a save writes, the
// interstitial counter's one-short rule, the erase, the saves on pause, focus loss and quit, and the
// time of the last save.

#include <gtest/gtest.h>

#include "PersistenceFixture.h"
#include "game/collection/AnimalPicture.h"
#include "game/run/GameManager.h"
#include "platform/ui/UIText.h"

namespace {

using persistence_test::Install;
using persistence_test::Launch;
using persistence_test::Noon;

TEST(SaveStoreTest, FreshInstallLoadsTheDefaults) {
    Install install;
    Launch game(install);
    const game::GameManager& hub = *game.gm;
    EXPECT_EQ(hub.Coins(), 0);
    EXPECT_EQ(hub.Hearts(), 3);
    EXPECT_EQ(hub.Diamonds(), 0);
    EXPECT_EQ(hub.highScoreText->text, "0s");
    EXPECT_EQ(hub.blocksRanScoreText->text, "0m");
    EXPECT_EQ(hub.alltimeDeaths, 0);
    EXPECT_EQ(hub.playerSneak, 0) << "the stored 0 replaces the built-in 3";
    EXPECT_TRUE(hub._playAds);
    EXPECT_FALSE(hub._playInsterstitialAds) << "a fresh install starts with interstitial ads off";
    EXPECT_EQ(game.ads->numberCurrentForInsterstitial, 0);
    // A launch loads but does not save; this key appears with the first save, so other tests use
    // its absence as the sign that none happened.
    EXPECT_FALSE(install.prefs->HasKey("timeNowStr")) << "nothing has been saved yet";
    EXPECT_TRUE(game.settings->sound && game.settings->music && game.settings->vibration);
    EXPECT_FALSE(game.settings->reviewed || game.settings->promptReviewOne || game.settings->promptReviewTwo);
    EXPECT_FALSE(game.settings->tutorialPlayed);
    EXPECT_EQ(game.save->TIME.adBoxReward.currentDelay, 0.0f);
    EXPECT_FALSE(game.save->TIME.adBoxReward.disabled || game.save->TIME.adCoinReward.disabled);
}

TEST(SaveStoreTest, ASaveWritesEveryKeyAndTheNextLaunchReadsThemBack) {
    Install install;
    {
        Launch game(install);
        game.gm->Restore(game::Resource::Coin, 1234);
        game.gm->Restore(game::Resource::Diamond, 56);
        game.gm->highScore = 95;
        game.gm->blocksRanHighScore = 310;
        game.gm->alltimeDeaths = 7;
        game.gm->playerSneak = 2;
        game.gm->_playAds = false;
        game.settings->tutorialPlayed = true;
        game.save->TIME.adCoinReward.currentDelay = 9.5f;
        game.save->TIME.adCoinReward.disabled = true;
        game.save->SaveData();
        // The language selector stores its position at start, apart from the save.
        std::set<std::string> expected = persistence_test::SavedKeySet(*game.animals);
        expected.insert("localeNumber");
        // Comparing whole sets fails on a missing key as well as on an unexpected one.
        EXPECT_EQ(install.Keys(), expected);
        EXPECT_EQ(install.prefs->GetString("timeNowStr"), "2026-03-14 12:00:00");
    }
    // The first launch ended with its block, so what this one shows can only have come through the
    // install's store.
    Launch again(install);
    EXPECT_EQ(again.gm->Coins(), 1234);
    EXPECT_EQ(again.gm->Diamonds(), 56);
    EXPECT_EQ(again.gm->highScoreText->text, "95s");
    EXPECT_EQ(again.gm->blocksRanScoreText->text, "310m");
    EXPECT_EQ(again.gm->alltimeDeaths, 7);
    EXPECT_EQ(again.gm->playerSneak, 2);
    EXPECT_FALSE(again.gm->_playAds);
    EXPECT_TRUE(again.settings->tutorialPlayed);
    EXPECT_TRUE(again.save->TIME.adCoinReward.disabled);
    // The first frame has already counted one frame off.
    EXPECT_NEAR(again.save->TIME.adCoinReward.currentDelay, 9.5f - persistence_test::kFrame, 1e-4);
}

TEST(SaveStoreTest, ASaveInTheMiddleOfARunStoresThreeHearts) {
    Install install;
    {
        Launch game(install);
        game.gm->GameStart();
        game.RunFrames(30);
        // A run starts with three hearts here, so taking two leaves one, a value that differs from
        // the three the save must store.
        game.gm->ModifyResource("SUB", "HEART", 2);
        ASSERT_EQ(game.gm->Hearts(), 1);
        // The pause triggers the save while the run is still on, which separates the stored count
        // from the live one.
        game.scene.SendApplicationPause(true);
        EXPECT_EQ(install.prefs->GetInt("totalHearts", -1), 3);
        EXPECT_EQ(game.gm->Hearts(), 1) << "the run keeps its hearts";
    }
    Launch again(install);
    EXPECT_EQ(again.gm->Hearts(), 3);
}

// With three game overs required, only a counter of 2 is one short and drops to 1. Counters of 0
// and 1 are further away, and 3 and 4 have reached or passed the mark, so all of those are stored
// as they are.
TEST(SaveStoreTest, TheOneShortRuleLowersOnlyACounterOneShortOfTheInterstitial) {
    struct Case {
        int counter;
        int saved;
    };
    // Three game overs bring the interstitial ad.
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{2, 1}, Case{3, 3}, Case{4, 4}}) {
        // A new install for each case keeps the counter saved by one from being loaded by the
        // next.
        Install install;
        Launch game(install);
        game.ads->numberRequiredForInsterstitial = 3;
        game.ads->numberCurrentForInsterstitial = c.counter;
        game.save->SaveData();
        EXPECT_EQ(install.prefs->GetInt("numberCurrentForInsterstitial", -1), c.saved) << "counter " << c.counter;
        EXPECT_EQ(game.ads->numberCurrentForInsterstitial, c.saved) << "in memory too, counter " << c.counter;
    }
}

// The saves that do not stop play for a while (a quit, a run's end, the timer) store the lowered
// counter but leave the live one as it was: the state the app ends in is the one it played to.
TEST(SaveStoreTest, SavesAtQuitAndWhilePlayingKeepTheLiveCounter) {
    // The lambdas capture nothing, so they convert to plain function pointers, and each case takes
    // a different route to a save.
    struct Case {
        const char* save;
        void (*run)(Launch&);
    };
    for (const Case c : {Case{"quit", [](Launch& g) { g.scene.SendApplicationQuit(); }},
                         Case{"quit control", [](Launch& g) { g.scene.operations().Call("SaveManager._QuitGame"); }},
                         Case{"progress", [](Launch& g) { g.save->SaveProgress(); }}}) {
        Install install;
        Launch game(install);
        game.ads->numberRequiredForInsterstitial = 3;
        game.ads->numberCurrentForInsterstitial = 2;
        c.run(game);
        // The same counter of 2 that a direct SaveData lowers in memory as well: here the store
        // gets 1 and the live value stays 2.
        EXPECT_EQ(install.prefs->GetInt("numberCurrentForInsterstitial", -1), 1) << c.save;
        EXPECT_EQ(game.ads->numberCurrentForInsterstitial, 2) << c.save;
    }
}

TEST(SaveStoreTest, AnEraseLeavesExactlyAFreshSaveAndChickenRunning) {
    Install install;
    // Written before the launch, because the game reads the unlock flag and the last runner while
    // it loads; this is how it comes up with a Zebra.
    install.prefs->SetInt("unlockedZebra", 1);
    install.prefs->SetString("lastRunner", "Zebra");
    Launch game(install);
    ASSERT_TRUE(game.animals->currentAnimalPicture);
    ASSERT_EQ(game.animals->currentAnimalPicture->animalType, game::Animal::Zebra);
    // Copied as a string, since the erase puts another runner in the scene and the old object
    // can't be relied on afterwards.
    const std::string zebraRunner = game.animals->activeAnimal->name;
    game.gm->Restore(game::Resource::Coin, 500);
    game.gm->highScore = 40;
    game.gm->alltimeDeaths = 3;
    game.ads->numberCurrentForInsterstitial = 1;
    game.settings->sound = false;
    game.settings->reviewed = true;
    // Starting the cooldowns stores their end times under keys outside a normal save, so the erase
    // has to remove them and not merely reset values.
    game.save->StartAdCoinCooldown();
    game.save->StartAdBoxCooldown();
    // Set straight in the store, past the game's own objects, so the key comparison below also
    // covers entries the save itself does not write.
    install.prefs->SetInt("localeNumber", 2);
    install.prefs->SetInt("Notification", 1);
    ASSERT_FALSE(game.animals->animals.empty());
    // The last roster entry is changed so that a reset stopping short of the end of the list would
    // show.
    game.animals->animals.back()->totalRuns = 4;
    game.animals->animals.back()->RewardAnimal();
    game.animals->allUnlocked = true;
    // The erase comes in the middle of a run, so it must also end that run and bring back the
    // start screen.
    game.gm->GameStart();
    game.RunFrames(60);

    game.save->EraseData();

    // Exact equality: nothing set above may survive outside a save's keys, and the erase must
    // itself have written a full save.
    EXPECT_EQ(install.Keys(), persistence_test::SavedKeySet(*game.animals));
    const engine::PreferencesStore& prefs = *install.prefs;
    EXPECT_EQ(prefs.GetInt("_playAds", -1), 1);
    EXPECT_EQ(prefs.GetInt("_playInsterstitialAds", -1), 1) << "unlike a fresh install";
    EXPECT_EQ(prefs.GetInt("numberCurrentForInsterstitial", -1), 0);
    EXPECT_EQ(prefs.GetInt("highScore", -1), 0);
    EXPECT_EQ(prefs.GetInt("totalCoins", -1), 0);
    EXPECT_EQ(prefs.GetInt("totalHearts", -1), 3);
    EXPECT_EQ(prefs.GetInt("Sound", -1), 1);
    EXPECT_EQ(prefs.GetInt("reviewed", -1), 0);
    EXPECT_EQ(prefs.GetInt("unlockedChicken", -1), 1);
    EXPECT_EQ(prefs.GetInt("allUnlocked", -1), 0);
    EXPECT_EQ(game.animals->numberUnlocked, 1);
    // The index appears both in the key and at the front of the record. In a roster of ten, for
    // instance, the last is 9, and STAT9 must hold 9_0_0_0_0_0.
    const int last = static_cast<int>(game.animals->animals.size()) - 1;
    EXPECT_EQ(prefs.GetInt("unlockedCatWinged", -1), 0);
    EXPECT_EQ(prefs.GetString("STAT" + std::to_string(last)), std::to_string(last) + "_0_0_0_0_0");
    EXPECT_FALSE(prefs.HasKey("adCoinRewardNextTimeText"));
    EXPECT_FALSE(prefs.HasKey("adBoxRewardNextTimeText"));
    EXPECT_FALSE(prefs.HasKey("lastRunner")) << "stored again only when the runner changes";
    EXPECT_EQ(game.gm->highScoreText->text, "0s");
    EXPECT_EQ(game.gm->blocksRanScoreText->text, "0m");
    EXPECT_EQ(game.gm->replayCountdown->text, "0");
    EXPECT_TRUE(game.gm->StartScreen()) << "the run ended with the erase";
    EXPECT_EQ(game.scene.time().TimeScale(), 1.0f);
    EXPECT_FALSE(game.save->TIME.adCoinReward.disabled || game.save->TIME.adBoxReward.disabled);
    ASSERT_TRUE(game.animals->currentAnimalPicture);
    EXPECT_EQ(game.animals->currentAnimalPicture->gameObject().name, "Chicken");
    EXPECT_EQ(game.animals->currentAnimalPicture->animalType, game::Animal::Chicken);
    ASSERT_TRUE(game.animals->activeAnimal);
    EXPECT_NE(game.animals->activeAnimal->name, zebraRunner) << "the runner in the scene is a Chicken again";
}

TEST(SaveStoreTest, PauseThenFocusLossSaveTheSameContentApartFromTheTime) {
    Install install;
    Launch game(install);
    game.gm->Restore(game::Resource::Coin, 77);
    game.scene.SendApplicationPause(true);
    // A copy of the entries, so the save on focus loss can't change what it is compared with.
    const std::vector<engine::PrefEntry> afterPause = install.prefs->Entries();
    // Moving the clock makes the second save visible: its time must read 42 seconds later, which
    // would not happen if focus loss saved nothing.
    install.clock.Advance(42);
    game.scene.SendApplicationFocus(false);
    std::vector<engine::PrefEntry> afterFocus = install.prefs->Entries();
    // Stops the test on a difference in size, because the loop indexes both lists with one
    // counter. It pairs entries by position, so both saves must also list their keys in the same
    // order.
    ASSERT_EQ(afterFocus.size(), afterPause.size());
    for (size_t i = 0; i < afterPause.size(); ++i) {
        const engine::PrefEntry& a = afterPause[i];
        const engine::PrefEntry& b = afterFocus[i];
        EXPECT_EQ(a.key, b.key);
        if (a.key == "timeNowStr") {
            EXPECT_EQ(b.stringValue, "2026-03-14 12:00:42");
            continue;
        }
        // All value fields are compared whatever the entry's type, so a key that changed type
        // between the saves fails too.
        EXPECT_TRUE(a.type == b.type && a.intValue == b.intValue && a.floatValue == b.floatValue &&
                    a.stringValue == b.stringValue)
            << a.key;
    }
}

TEST(SaveStoreTest, ResumingSavesNothingAndQuittingSaves) {
    Install install;
    Launch game(install);
    // Neither returning from pause nor regaining focus may save, so the time key must still be
    // absent after both.
    game.scene.SendApplicationPause(false);
    game.scene.SendApplicationFocus(true);
    EXPECT_FALSE(install.prefs->HasKey("timeNowStr"));
    game.gm->Restore(game::Resource::Coin, 9);
    game.scene.SendApplicationQuit();
    EXPECT_EQ(install.prefs->GetInt("totalCoins", -1), 9);
}

TEST(SaveStoreTest, TheQuitControlSavesThenAsksTheDeviceToQuit) {
    Install install;
    Launch game(install);
    game.gm->Restore(game::Resource::Diamond, 12);
    install.log.ClearCapture();
    // Runs the control by its registered name, the same way the scene's operations are called
    // elsewhere, so a missing registration fails here.
    ASSERT_TRUE(game.scene.operations().Call("SaveManager._QuitGame"));
    EXPECT_EQ(install.prefs->GetInt("totalDiamonds", -1), 12);
    EXPECT_TRUE(install.device.QuitRequested());
    // Only looks the erase control up; calling it would wipe the save just checked.
    EXPECT_TRUE(game.scene.operations().Has("SaveManager._EraseAll"));
}

TEST(SaveStoreTest, TheEraseControlErases) {
    Install install;
    Launch game(install);
    game.gm->Restore(game::Resource::Coin, 300);
    ASSERT_TRUE(game.scene.operations().Call("SaveManager._EraseAll"));
    // Memory and store are checked separately, since clearing one alone would let the old coins
    // return at the next save or launch.
    EXPECT_EQ(game.gm->Coins(), 0);
    EXPECT_EQ(install.prefs->GetInt("totalCoins", -1), 0);
}

TEST(SaveStoreTest, FocusRegainedRecomputesTheTimeSinceTheLastSave) {
    Install install;
    Launch game(install);
    // Losing focus saves at 12:00:00, which fixes the time that the return is measured from.
    game.scene.SendApplicationFocus(false);
    install.clock.Advance(125);
    game.scene.SendApplicationFocus(true);
    // Regaining focus does not save, so the saved time stays at noon while the current time moves
    // on by 125 seconds, or 2:05.
    EXPECT_EQ(game.save->TIME.savedTimeStr, "2026-03-14 12:00:00");
    EXPECT_EQ(game.save->TIME.timeNowStr, "2026-03-14 12:02:05");
    EXPECT_EQ(game.save->TIME.timePassedInSeconds, 125);
}

TEST(SaveStoreTest, ACoinCooldownOutlivesARestartByTheWallClock) {
    Install install;
    {
        Launch game(install);
        game.save->StartAdCoinCooldown();
        // The cooldown is stored as the moment it ends, noon plus 15 seconds, and not as time
        // left, so time spent with the game closed counts as well.
        EXPECT_EQ(install.prefs->GetString("adCoinRewardNextTimeText"), "2026-03-14 12:00:15");
        game.scene.SendApplicationQuit();
    }
    install.clock.Advance(10);
    {
        Launch again(install);
        EXPECT_TRUE(again.save->TIME.adCoinReward.disabled);
        // Ten of the 15 seconds passed between launches, leaving 5, and the first frame has
        // already taken its share.
        EXPECT_NEAR(again.save->TIME.adCoinReward.currentDelay, 5.0f - persistence_test::kFrame, 1e-4);
    }
    install.clock.Advance(10);
    Launch later(install);
    // Now 20 seconds after the start, past the stored end at 12:00:15, so the reward is available
    // and the delay is exactly 0, not -5.
    EXPECT_FALSE(later.save->TIME.adCoinReward.disabled);
    EXPECT_EQ(later.save->TIME.adCoinReward.currentDelay, 0.0f);
}

// The value is first rounded to one decimal, then floored: 899.94 becomes 899.9 and gives 899,
// while 899.96 becomes 900.0 and gives 900. The negative case tells flooring from cutting off the
// fraction, since -2.5 gives -3 and not -2.
TEST(SaveStoreTest, WholeSecondsRoundDownAfterOneDecimal) {
    EXPECT_EQ(game::TimeKeeper::WholeSeconds(899.94), 899);
    EXPECT_EQ(game::TimeKeeper::WholeSeconds(899.96), 900);
    EXPECT_EQ(game::TimeKeeper::WholeSeconds(0.04), 0);
    EXPECT_EQ(game::TimeKeeper::WholeSeconds(-2.5), -3);
}

}  // namespace
