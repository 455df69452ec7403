// Damaged or hand-edited stored values load without trouble, each under its one rule, and the rest
// of the load goes on: currencies, counts, cooldown remainders, wrong types, dates that do not parse,
// statistics records and the settings switches.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "PersistenceFixture.h"
#include "game/collection/AnimalPicture.h"
#include "game/collection/AnimalStatsStore.h"

namespace {

using persistence_test::Install;
using persistence_test::Launch;

// Each stored number goes through both currency keys, so one table proves the same limits for
// coins and diamonds. The neighbours of the cap matter most: 99999 stays as it is, while 100000
// comes back as 99999.
TEST(StoredValueRulesTest, CurrenciesAreHeldBetweenZeroAndTheCap) {
    struct Case {
        int stored;
        int loaded;
    };
    for (const Case c : {Case{-50, 0}, Case{0, 0}, Case{99999, 99999}, Case{100000, 99999},
                         Case{std::numeric_limits<int>::max(), 99999}, Case{std::numeric_limits<int>::min(), 0}}) {
        // A fresh install for each case keeps values from an earlier case out. The preferences
        // must be filled before Launch is built, because building it performs the load.
        Install install;
        install.prefs->SetInt("totalCoins", c.stored);
        install.prefs->SetInt("totalDiamonds", c.stored);
        Launch game(install);
        EXPECT_EQ(game.gm->Coins(), c.loaded) << c.stored;
        EXPECT_EQ(game.gm->Diamonds(), c.loaded) << c.stored;
    }
}

TEST(StoredValueRulesTest, CountsAndScoresAreHeldBetweenZeroAndABillionLessOne) {
    struct Case {
        int stored;
        int loaded;
    };
    // The largest int is cut to 999999999 rather than rejected, so a damaged high score still
    // shows as a high one.
    for (const Case c : {Case{-1, 0}, Case{42, 42}, Case{std::numeric_limits<int>::max(), 999'999'999}}) {
        Install install;
        for (const char* key :
             {"highScore", "blocksRanHighScore", "alltimeDeaths", "playerSneak", "numberCurrentForInsterstitial"})
            install.prefs->SetInt(key, c.stored);
        Launch game(install);
        EXPECT_EQ(game.gm->highScore, c.loaded);
        // The label is checked as well as the field, since it must be built from the limited
        // value: the largest int gives "999999999s".
        EXPECT_EQ(game.gm->highScoreText->text, std::to_string(c.loaded) + "s");
        EXPECT_EQ(game.gm->blocksRanHighScore, c.loaded);
        EXPECT_EQ(game.gm->alltimeDeaths, c.loaded);
        EXPECT_EQ(game.gm->playerSneak, c.loaded);
        EXPECT_EQ(game.ads->numberCurrentForInsterstitial, c.loaded);
    }
}

TEST(StoredValueRulesTest, AValueOfTheWrongTypeReadsAsItsDefault) {
    Install install;
    install.prefs->SetString("totalCoins", "lots");
    // A float zero would mean "off" if it were converted. Ads staying on shows that the type is
    // checked first and the default, true, is used.
    install.prefs->SetFloat("_playAds", 0.0f);
    install.prefs->SetString("adCoinRewardCurrentDelay", "soon");
    install.prefs->SetInt("totalDiamonds", 8);
    Launch game(install);
    EXPECT_EQ(game.gm->Coins(), 0);
    EXPECT_TRUE(game.gm->_playAds);
    EXPECT_EQ(game.save->TIME.adCoinReward.currentDelay, 0.0f);
    EXPECT_EQ(game.gm->Diamonds(), 8) << "the rest of the load goes on";
}

TEST(StoredValueRulesTest, CooldownRemaindersAreHeldWithinTheirCooldown) {
    struct Case {
        float stored;
        float loaded;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    // The coin cooldown lasts 15 s; one frame has been counted off at load.
    for (const Case c : {Case{-3.0f, 0.0f}, Case{nan, 0.0f}, Case{infinity, 0.0f}, Case{1e9f, 15.0f}}) {
        Install install;
        install.prefs->SetFloat("adCoinRewardCurrentDelay", c.stored);
        install.prefs->SetInt("adCoinRewardDisabled", 1);
        Launch game(install);
        const float delay = game.save->TIME.adCoinReward.currentDelay;
        EXPECT_TRUE(std::isfinite(delay)) << c.stored;
        // The frame already counted off is subtracted from the expected value, and the max keeps
        // that at 0 for the cases that load as 0, where it would otherwise be negative.
        EXPECT_NEAR(delay, std::max(0.0f, c.loaded - persistence_test::kFrame), 1e-4) << c.stored;
    }
}

// The clock starts at 2026-03-14 12:00:00; decades either way overflow an int of seconds.
TEST(StoredValueRulesTest, FarDatesGiveAWaitOfAtMostOneCooldownAndNeverANegativeOne) {
    // One pair of dates is stored for both rewards. The flag says whether they should still be
    // waiting, and the remainder is the coin reward's; the box's is worked out from the flag.
    struct Case {
        const char* nextFree;
        const char* lastSave;
        bool waiting;
        float remainder;
    };
    // The outcome follows the next free date compared with the clock, whatever the last save says.
    // 2100 and 2050 lie ahead, so a full cooldown remains; 1950 and year 1 are past, so the reward
    // is free even when the last save claims to be from 9999.
    const Case cases[] = {
        {"2100-01-01 00:00:00", "1950-01-01 00:00:00", true, 15.0f},
        {"2050-06-01 00:00:00", "2100-01-01 00:00:00", true, 15.0f},
        {"1950-01-01 00:00:00", "9999-12-31 23:59:59", false, 0.0f},
        {"0001-01-01 00:00:00", "0001-01-01 00:00:00", false, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nextFree);
        Install install;
        install.prefs->SetString("adCoinRewardNextTimeText", c.nextFree);
        install.prefs->SetString("adBoxRewardNextTimeText", c.nextFree);
        install.prefs->SetString("timeNowStr", c.lastSave);
        install.prefs->SetInt("adCoinRewardDisabled", 1);
        install.prefs->SetInt("adBoxRewardDisabled", 1);
        // Passing false leaves the remainder as loaded, so it can be compared exactly with 15 or
        // 900 instead of allowing for a counted frame.
        Launch game(install, false);
        const game::TimeKeeper& time = game.save->TIME;
        EXPECT_EQ(time.adCoinReward.disabled, c.waiting);
        EXPECT_EQ(time.adCoinReward.currentDelay, c.remainder);
        // The same dates give each reward its own limit: 900 seconds for the box where the coin
        // reward gets 15.
        EXPECT_EQ(time.adBoxReward.currentDelay, c.waiting ? 900.0f : 0.0f);
        EXPECT_GE(time.adCoinReward.timePassedInSeconds, 0);
        EXPECT_LE(time.adCoinReward.timePassedInSeconds, 15);
    }
    // 3.2e9 seconds is about 101 years and lies beyond the int maximum of 2147483647. Converting
    // such a double directly is undefined in C++, so the helper must stop at the int limits and
    // turn NaN into 0.
    EXPECT_EQ(game::TimeKeeper::WholeSeconds(3.2e9), std::numeric_limits<int>::max());
    EXPECT_EQ(game::TimeKeeper::WholeSeconds(-3.2e9), std::numeric_limits<int>::min());
    EXPECT_EQ(game::TimeKeeper::WholeSeconds(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(StoredValueRulesTest, HeartsOutsideOneToThreeReadAsThree) {
    // This is a reset, not a limit: -4 and 0 would become 1 if they were moved to the nearest
    // allowed value, yet they read as 3, just like 4 and 1000.
    for (const int stored : {-4, 0, 4, 1000}) {
        Install install;
        install.prefs->SetInt("totalHearts", stored);
        Launch game(install);
        EXPECT_EQ(game.gm->Hearts(), 3) << stored;
    }
}

TEST(StoredValueRulesTest, DatesThatDoNotParseCountAsAbsent) {
    Install install;
    install.prefs->SetString("timeNowStr", "14/03/2026 12:00");
    install.prefs->SetString("adCoinRewardNextTimeText", "Samstag, 14. März 2026");
    // The text has the right layout but names a day that does not exist, so matching the pattern
    // alone is not enough to accept a date.
    install.prefs->SetString("adBoxRewardNextTimeText", "2026-02-30 10:00:00");
    install.prefs->SetFloat("adCoinRewardCurrentDelay", 6.0f);
    install.prefs->SetInt("adCoinRewardDisabled", 1);
    install.prefs->SetInt("totalCoins", 31);
    Launch game(install);
    const game::TimeKeeper& time = game.save->TIME;
    // With no usable last save, no time counts as passed while the game was closed. That is why
    // the stored 6 seconds below lose only the one frame.
    EXPECT_EQ(time.timePassedInSeconds, 0);
    EXPECT_TRUE(time.savedTimeStr.empty());
    EXPECT_TRUE(time.adCoinReward.disabled) << "the stored remainder and flag stay";
    EXPECT_NEAR(time.adCoinReward.currentDelay, 6.0f - persistence_test::kFrame, 1e-4);
    EXPECT_TRUE(time.adBoxReward.nextTimeText.empty());
    EXPECT_EQ(game.gm->Coins(), 31);
}

TEST(StoredValueRulesTest, AStatisticsRecordReadsFieldByField) {
    struct Case {
        const char* stored;
        game::AnimalStatsStore::Record loaded;
    };
    using Record = game::AnimalStatsStore::Record;
    // Fields are separated by underscores and judged by position, so a bad one becomes 0 without
    // shifting the rest. In "7_x_40_9.5_-3_1" the x, 9.5 and -3 each give 0, while 40 and the
    // final 1 keep their places. A number too large for an int also gives 0, not the maximum.
    const Case cases[] = {
        {"7_1_40_95_310_0", Record{1, 40, 95, 310, false}},
        {"7_1_40_95_310_2", Record{1, 40, 95, 310, true}},
        {"99_3_4_5_6_1", Record{3, 4, 5, 6, true}},               // the position field is never used
        {"7_5_6", Record{5, 6, 0, 0, false}},                     // missing fields
        {"", Record{}},                                           // nothing at all
        {"7_x_40_9.5_-3_1", Record{0, 40, 0, 0, true}},           // not decimal integers, negative
        {"7_99999999999_40_ 5_5 _1", Record{0, 40, 0, 0, true}},  // out of range, spaces
        {"7_1_2_3_4_0_8_9", Record{1, 2, 3, 4, false}},           // fields past the sixth
        {"_____", Record{}},
    };
    for (const Case& c : cases) {
        const Record r = game::AnimalStatsStore::ParseRecord(c.stored);
        // Members are compared one at a time, so a failure names the field that was misread.
        EXPECT_EQ(r.totalRuns, c.loaded.totalRuns) << c.stored;
        EXPECT_EQ(r.coinsEarned, c.loaded.coinsEarned) << c.stored;
        EXPECT_EQ(r.timeRan, c.loaded.timeRan) << c.stored;
        EXPECT_EQ(r.distanceRan, c.loaded.distanceRan) << c.stored;
        EXPECT_EQ(r.favorited, c.loaded.favorited) << c.stored;
    }
}

TEST(StoredValueRulesTest, ADamagedRecordLoadsAndIsWrittenBackWellFormed) {
    Install install;
    // The second field, 2, is the run count and survives; "abc" becomes 0 and the fields after it
    // are absent.
    install.prefs->SetString("STAT1", "1_2_abc");
    install.prefs->SetInt("STAT2", 5);
    Launch game(install);
    // Stops the test before entries 1 and 2 are indexed in a list that is too short.
    ASSERT_GE(game.animals->animals.size(), 3u);
    EXPECT_EQ(game.animals->animals[1]->totalRuns, 2);
    EXPECT_EQ(game.animals->animals[1]->coinsEarned, 0);
    EXPECT_EQ(game.animals->animals[2]->totalRuns, 0) << "a record of the wrong type reads as missing";
    game.save->SaveData();
    // Saving fills the record up to six fields. The first is the entry's own position, which is
    // why the unreadable STAT2 comes back starting with 2.
    EXPECT_EQ(install.prefs->GetString("STAT1"), "1_2_0_0_0_0");
    EXPECT_EQ(install.prefs->GetString("STAT2"), "2_0_0_0_0_0");
}

TEST(StoredValueRulesTest, SwitchesAreOnOnlyForExactlyOneAndFlagsForAnythingButZero) {
    Install install;
    // A 2 separates the two rules: the Sound switch reads it as off, while a flag such as reviewed
    // takes 3 as on.
    install.prefs->SetInt("Sound", 2);
    install.prefs->SetInt("Music", 0);
    install.prefs->SetInt("Vibration", 1);
    install.prefs->SetInt("tutorialPlayed", -7);
    install.prefs->SetInt("reviewed", 3);
    install.prefs->SetInt("_playInsterstitialAds", 5);
    Launch game(install);
    EXPECT_FALSE(game.settings->sound);
    EXPECT_FALSE(game.settings->music);
    EXPECT_TRUE(game.settings->vibration);
    EXPECT_TRUE(game.settings->tutorialPlayed);
    EXPECT_TRUE(game.settings->reviewed);
    EXPECT_TRUE(game.gm->_playInsterstitialAds);
    game.save->SaveData();
    // The default of -1 tells a written 0 from a key that was never saved. Saving also normalises:
    // the stored 2 becomes 0, and the flags' 3 and 5 become 1.
    EXPECT_EQ(install.prefs->GetInt("Sound", -1), 0);
    EXPECT_EQ(install.prefs->GetInt("reviewed", -1), 1);
    EXPECT_EQ(install.prefs->GetInt("_playInsterstitialAds", -1), 1);
}

TEST(StoredValueRulesTest, AnUnknownLastRunnerRunsTheDefaultRunnerAndIsKept) {
    Install install;
    install.prefs->SetString("lastRunner", "Dragon");
    install.prefs->SetInt("totalCoins", 12);
    Launch game(install);
    ASSERT_TRUE(game.animals->currentAnimalPicture) << "some entry takes the statistics";
    EXPECT_TRUE(game.animals->activeAnimal) << "a runner is in the scene";
    EXPECT_EQ(game.gm->Coins(), 12);
    game.save->SaveData();
    // The save must not replace the stored name with that of the runner standing in for it.
    EXPECT_EQ(install.prefs->GetString("lastRunner"), "Dragon") << "kept until the runner is next changed";
}

}  // namespace
