// The statistics records and the settings as the save store writes, reads and resets them.

#include <gtest/gtest.h>

#include "PersistenceFixture.h"
#include "game/collection/AnimalPicture.h"
#include "game/collection/AnimalStatsStore.h"

namespace {

using persistence_test::Install;
using persistence_test::Launch;

// The record under STAT3 holds, in this order, the position, runs, coins, time, distance and
// favourite flag. The values all differ, so two fields swapped between writing and reading would
// show.
TEST(StatsAndSettingsTest, StatisticsAndFavouritesComeBackAtTheNextLaunch) {
    Install install;
    {
        Launch game(install);
        ASSERT_GE(game.animals->animals.size(), 4u);
        game::AnimalPicture& third = *game.animals->animals[3];
        third.totalRuns = 1;
        third.coinsEarned = 40;
        third.timeRan = 95;
        third.distanceRan = 310;
        // Only the flag is set here, not the list of favourites. The next launch has to build that
        // list from the flags it loads.
        third.favorited = true;
        game.scene.SendApplicationPause(true);
        EXPECT_EQ(install.prefs->GetString("STAT3"), "3_1_40_95_310_1");
        EXPECT_EQ(install.prefs->GetString("STAT0"), "0_0_0_0_0_0");
    }
    Launch again(install);
    const game::AnimalPicture& third = *again.animals->animals[3];
    EXPECT_EQ(third.totalRuns, 1);
    EXPECT_EQ(third.coinsEarned, 40);
    EXPECT_EQ(third.timeRan, 95);
    EXPECT_EQ(third.distanceRan, 310);
    EXPECT_TRUE(third.favorited);
    ASSERT_EQ(again.animals->favoritedAnimals.size(), 1u);
    // The list must point at the entry itself, so that a change to the entry is seen through both
    // lists.
    EXPECT_EQ(again.animals->favoritedAnimals[0], &third);
}

// The reset writes the store itself, with no save following it. Unlike the full erase, which
// leaves no lastRunner key, it stores Chicken there.
TEST(StatsAndSettingsTest, ResettingStatisticsZeroesEveryRecordAndRemembersChicken) {
    Install install;
    Launch game(install);
    for (game::AnimalPicture* entry : game.animals->animals) {
        entry->totalRuns = 9;
        entry->favorited = true;
    }
    // This copies the pointers into a second list, so emptying the favourites leaves the list of
    // animals whole for the checks.
    game.animals->favoritedAnimals = game.animals->animals;
    game::AnimalStatsStore::ResetStats(*game.animals);
    for (size_t n = 0; n < game.animals->animals.size(); ++n) {
        EXPECT_EQ(install.prefs->GetString("STAT" + std::to_string(n)), std::to_string(n) + "_0_0_0_0_0");
        EXPECT_EQ(game.animals->animals[n]->totalRuns, 0);
        EXPECT_FALSE(game.animals->animals[n]->favorited);
    }
    EXPECT_TRUE(game.animals->favoritedAnimals.empty());
    EXPECT_EQ(install.prefs->GetString("lastRunner"), "Chicken");
    ASSERT_TRUE(game.animals->currentAnimalPicture);
    EXPECT_EQ(game.animals->currentAnimalPicture->gameObject().name, "Chicken");
}

// Each setting is first put to the opposite of its default, so both the save and the reset have
// something to change.
TEST(StatsAndSettingsTest, SettingsAreSavedInOrderAndResetToTheirDefaults) {
    Install install;
    Launch game(install);
    game::SettingsManager& settings = *game.settings;
    settings.sound = settings.music = settings.vibration = false;
    settings.reviewed = settings.promptReviewOne = settings.promptReviewTwo = settings.tutorialPlayed = true;
    // Saving the settings is not expected to write this key, so it is put in by hand to show that
    // the reset removes it too.
    install.prefs->SetInt("Notification", 1);
    install.log.ClearCapture();
    settings.SaveSettings();
    for (const char* key : {"Sound", "Music", "Vibration"}) EXPECT_EQ(install.prefs->GetInt(key, -1), 0) << key;
    for (const char* key : {"reviewed", "promptReviewOne", "promptReviewTwo", "tutorialPlayed"})
        EXPECT_EQ(install.prefs->GetInt(key, -1), 1) << key;

    settings.ResetSettings();
    EXPECT_TRUE(settings.sound && settings.music && settings.vibration);
    EXPECT_FALSE(settings.reviewed || settings.promptReviewOne || settings.promptReviewTwo || settings.tutorialPlayed);
    // The reset removes the keys instead of storing the defaults. A later load finds nothing there
    // and falls back to the same defaults as on a fresh install.
    for (const char* key : {"Sound", "Music", "Vibration", "Notification", "reviewed", "promptReviewOne",
                            "promptReviewTwo", "tutorialPlayed"})
        EXPECT_FALSE(install.prefs->HasKey(key)) << key;
}

}  // namespace
