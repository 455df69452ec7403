// The unlock flags in the store: what a load makes of stored values, what a save writes back, the
// count and the all-unlocked mark, the erase of the flags and the developer report.

#include <gtest/gtest.h>

#include <string>

#include "CollectionFixture.h"
#include "game/collection/Animal.h"

namespace collection_test {
namespace {

// Builds the store key of an animal's flag, for example "unlockedZebra".
std::string Key(std::string_view name) { return "unlocked" + std::string(name); }

TEST(UnlockPersistence, AFreshInstallHasOnlyChickenUnlocked) {
    Store store;
    Game game(store);
    EXPECT_EQ(game.animals->animals.size(), 86u);
    EXPECT_EQ(game.animals->numberUnlocked, 1);
    EXPECT_FALSE(game.animals->allUnlocked);
    // Rebuilds the animalsUnlocked list, which is read next; numberUnlocked is a separate count
    // and is already right after the launch.
    game.animals->GetAllUnlocked();
    ASSERT_EQ(game.animals->animalsUnlocked.size(), 1u);
    EXPECT_EQ(game.animals->animalsUnlocked[0]->animalType, game::Animal::Chicken);
    EXPECT_EQ(game.RunnerName(), "Chicken");
}

TEST(UnlockPersistence, StoredValuesReadAsFlagsAndAreWrittenBackAsZeroOrOne) {
    Store store;
    // Chicken's key is never read; any non-zero value unlocks; a missing key locks.
    store.prefs->SetInt(Key("Chicken"), 0);
    // Set before the launch, because the flags are read while the game starts. Zebra and Alpaca
    // unlock on 2 and -7, and together with Chicken they make the count of 3.
    store.prefs->SetInt(Key("Zebra"), 2);
    store.prefs->SetInt(Key("Alpaca"), -7);
    store.prefs->SetInt(Key("Pig"), 0);
    Game game(store);
    EXPECT_TRUE(game.Entry("Chicken").unlocked);
    EXPECT_TRUE(game.Entry("Zebra").unlocked);
    EXPECT_TRUE(game.Entry("Alpaca").unlocked);
    EXPECT_FALSE(game.Entry("Pig").unlocked);
    EXPECT_FALSE(game.Entry("Dog").unlocked);
    EXPECT_EQ(game.animals->numberUnlocked, 3);

    // The save replaces what was stored: 2 and -7 become 1, Chicken's 0 becomes 1, and Dog, which
    // had no key, gets a 0.
    game.animals->SaveAnimals();
    // The default of -1 is a value no save writes, so a missing key cannot pass for a stored 0.
    EXPECT_EQ(store.prefs->GetInt(Key("Chicken"), -1), 1);
    EXPECT_EQ(store.prefs->GetInt(Key("Zebra"), -1), 1);
    EXPECT_EQ(store.prefs->GetInt(Key("Alpaca"), -1), 1);
    EXPECT_EQ(store.prefs->GetInt(Key("Pig"), -1), 0);
    EXPECT_EQ(store.prefs->GetInt(Key("Dog"), -1), 0);
    EXPECT_EQ(store.prefs->GetInt("allUnlocked", -1), 0);
}

TEST(UnlockPersistence, AllUnlockedIsSetAtRosterSizeMinusOneAndSurvivesARestart) {
    Store store;
    {
        Game game(store);
        // Chicken and 83 more: 84 counted, one short of the mark (86 - 1 = 85).
        for (int value = 2; value <= 84; ++value)
            (*game.animals->ANIMALPICKS.Pick(static_cast<game::Animal>(value)))->RewardAnimal();
        // Values 2 to 84 are 83 animals, and Chicken, value 1, makes 84.
        EXPECT_EQ(game.animals->numberUnlocked, 84);
        EXPECT_FALSE(game.animals->allUnlocked);
        EXPECT_EQ(store.prefs->GetInt("allUnlocked", -1), 0);
        // One of the two animals the loop left out. It brings the count to 85, which reaches the
        // mark, and the reward itself stores it without a call to SaveAnimals.
        game.Entry("MonkeyFancy").RewardAnimal();
        EXPECT_EQ(game.animals->numberUnlocked, 85);
        EXPECT_TRUE(game.animals->allUnlocked) << "the mark is the roster size minus one, with CatWinged still locked";
        EXPECT_FALSE(game.Entry("CatWinged").unlocked);
        EXPECT_EQ(store.prefs->GetInt("allUnlocked", -1), 1);
        // The check never clears the mark.
        game.animals->numberUnlocked = 3;
        // The count is lowered by hand to 3, far below the mark, to show that the check only ever
        // sets it.
        game.animals->CheckIfAllAnimalsUnlocked();
        EXPECT_TRUE(game.animals->allUnlocked);
    }
    Game again(store);
    // The count is taken from the stored flags at launch, so the 3 set by hand above leaves no
    // trace.
    EXPECT_EQ(again.animals->numberUnlocked, 85);
    EXPECT_TRUE(again.animals->allUnlocked);
}

TEST(UnlockPersistence, SavingAndLoadingKeepsEveryFlag) {
    Store store;
    // Outlives the first game, so the flags of the second launch can be compared with it. Animal
    // values start at 1 and the vector at 0, hence the index value - 1 below.
    std::vector<bool> saved;
    {
        Game game(store);
        // Every third animal, a pattern that touches both ends of the roster.
        for (int value = 2; value <= game::kAnimalCount; value += 3)
            (*game.animals->ANIMALPICKS.Pick(static_cast<game::Animal>(value)))->RewardAnimal();
        for (int value = 1; value <= game::kAnimalCount; ++value)
            saved.push_back(*game.animals->ANIMALPICKS.Flag(static_cast<game::Animal>(value)));
    }
    Game game(store);
    for (int value = 1; value <= game::kAnimalCount; ++value) {
        const auto animal = static_cast<game::Animal>(value);
        EXPECT_EQ(*game.animals->ANIMALPICKS.Flag(animal), saved[static_cast<size_t>(value - 1)])
            << game::AnimalName(animal);
        // The flag and the roster entry hold the same fact in two places, so a load has to set
        // both.
        EXPECT_EQ((*game.animals->ANIMALPICKS.Pick(animal))->unlocked, saved[static_cast<size_t>(value - 1)]);
    }
    // Values 2, 5, 8 and so on up to 86 are (86 - 2) / 3 + 1 = 29 animals, and Chicken is the one
    // more.
    EXPECT_EQ(game.animals->numberUnlocked, 1 + 29);
}

TEST(UnlockPersistence, ResetDeletesTheFlagsAndRunsChicken) {
    Store store;
    Game game(store);
    game.Reward({"Zebra", "GoatPlonk"});
    game.animals->currentStatPicture = game.Entry("Zebra");
    // Makes Zebra the runner first, so that the reset has to replace a runner that it has just
    // locked.
    game.gm->_ChangeToAnimalFromStats();
    game.RunFrames(1);
    ASSERT_EQ(game.RunnerName(), "Zebra");

    game.animals->ResetAnimals();
    game.RunFrames(1);
    EXPECT_EQ(store.prefs->GetInt(Key("Chicken"), -1), 1) << "Chicken's key stays";
    // Starts at 2 because Chicken is value 1 and keeps its key. The keys must be gone, not merely
    // 0, which is why HasKey is asked.
    for (int value = 2; value <= game::kAnimalCount; ++value)
        EXPECT_FALSE(store.prefs->HasKey(Key(game::AnimalName(static_cast<game::Animal>(value)))));
    EXPECT_FALSE(store.prefs->HasKey("allUnlocked"));
    EXPECT_EQ(game.animals->numberUnlocked, 1);
    EXPECT_FALSE(game.Entry("Zebra").unlocked);
    EXPECT_TRUE(game.Entry("Chicken").unlocked);
    EXPECT_EQ(game.RunnerName(), "Chicken");
    EXPECT_EQ(game.animals->currentAnimalPicture.Get(), &game.Entry("Chicken"));
    EXPECT_EQ(store.prefs->GetString("lastRunner"), "Chicken");
}

TEST(UnlockPersistence, TheDeveloperReportListsEveryFlagOnlyInDeveloperMode) {
    Store store;
    Game game(store);
    game.Reward({"Penguin"});
    // Removes what the launch and the reward logged, so the count of reports below starts from
    // nothing.
    store.log.ClearCapture();
    game.animals->CheckAnimalsConsole("Saved");
    EXPECT_FALSE(store.log.Contains(": Animals")) << "nothing outside developer mode";

    game.gm->DEVELOPER.isInDeveloperMode = true;
    game.animals->CheckAnimalsConsole("Saved");
    ASSERT_EQ(store.log.Count(": Animals"), 1u);
    const std::string report = game.animals->AnimalsConsoleReport("Saved");
    // Searching backwards from position 0 can only match at the very start, so this checks that
    // the report begins with this text.
    EXPECT_EQ(report.rfind("Saved: Animals\n\n - Chicken = True\n", 0), 0u);
    EXPECT_NE(report.find(" - Penguin =  True\n"), std::string::npos);
    // The names are display names with spaces, not the object names used elsewhere, and the
    // spacing after the equals sign is part of the expected text.
    EXPECT_NE(report.find(" - Goat Plonk =  False\n"), std::string::npos);
    EXPECT_NE(report.find(" - Bear Grizzly = False\n"), std::string::npos);
    EXPECT_NE(report.find(" - Cat in Box =  False\n"), std::string::npos);
    EXPECT_NE(report.find(" - Rudolph =  False\n"), std::string::npos);
    EXPECT_NE(report.find(" - Goose Canada Extra =  False\n"), std::string::npos);
    EXPECT_LT(report.find(" - Hog = "), report.find(" - Dino = ")) << "Hog's line comes first";
    // The heading ends in two line breaks and each of the 86 animals adds one, 88 in all, so a
    // missing or doubled line shows up here.
    EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 2 + 86);
}

}  // namespace
}  // namespace collection_test
