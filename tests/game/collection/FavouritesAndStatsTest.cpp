// Favourites up to the limit, their stored marks, the statistics a run adds and the reset of an
// erase, on the real scene.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CollectionFixture.h"
#include "game/collection/AnimalStatsStore.h"
#include "game/collection/Index.h"
#include "game/presentation/UIManager.h"
#include "game/run/EndHandler.h"
#include "game/run/EndManager.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Panel.h"

namespace collection_test {
namespace {

// The record key depends on the roster position, so tests look the position up instead of writing
// a number that a new roster order would change.
int PositionOf(Game& game, const std::string& name) {
    const auto& roster = game.animals->animals;
    return static_cast<int>(std::find(roster.begin(), roster.end(), &game.Entry(name)) - roster.begin());
}

// Shows an animal in the statistics panel and presses the favourite control.
void Favourite(Game& game, const std::string& name) {
    // Sets the shown animal directly instead of opening its panel, so locked animals can be marked
    // too; most tests here never unlock theirs. The control is a toggle: the same call on a
    // favourite takes it out again.
    game.animals->currentStatPicture = &game.Entry(name);
    game.animals->_Favourited();
}

// Keeps the order of the favourites list, so comparing the result checks the order as well as the
// members.
std::vector<std::string> FavouriteNames(const Game& game) {
    std::vector<std::string> names;
    for (const game::AnimalPicture* entry : game.animals->favoritedAnimals) names.push_back(entry->gameObject().name);
    return names;
}

bool CopyShown(Game& game, const std::string& name) {
    // Each animal has a copy on the favourites page whether or not it is a favourite, so the
    // copy's own active flag is the answer, not its presence.
    for (const game::Index* copy : game.animals->allFavoriteIndexList)
        if (copy->myAnimal->gameObject().name == name) return copy->gameObject().ActiveSelf();
    ADD_FAILURE() << "no favourites copy of " << name;
    return false;
}

// One more than the limit of ten. Index 9 is the tenth and index 10, Zebra, is the one refused.
const std::vector<std::string> kEleven{"Pig", "Dog",  "Sheep", "Rabbit", "Cow",  "Goat",
                                       "Cat", "Kobi", "Kora",  "Dino",   "Zebra"};

TEST(Favourites, TheTenthFitsAndTheEleventhIsRefused) {
    Store store;
    Game game(store);
    for (size_t i = 0; i < 9; ++i) Favourite(game, kEleven[i]);
    EXPECT_EQ(game.animals->indexFavouriteText->text, "9/10");
    Favourite(game, kEleven[9]);
    EXPECT_EQ(game.animals->indexFavouriteText->text, "10/10");
    EXPECT_TRUE(CopyShown(game, kEleven[9]));
    EXPECT_TRUE(game.animals->statAnimator->GetBool("FAV"));
    // Checked while the list is exactly full, so the notice seen below can only come from the
    // eleventh attempt.
    EXPECT_FLOAT_EQ(game.gm->ui->indexFavoriteFull->opacity, 0.0f);

    // The refusal must leave everything but the notice and the log untouched: label, mark and page
    // copy.
    Favourite(game, kEleven[10]);
    EXPECT_FLOAT_EQ(game.gm->ui->indexFavoriteFull->opacity, 1.0f);
    EXPECT_EQ(game.animals->indexFavouriteText->text, "10/10");
    EXPECT_FALSE(game.Entry("Zebra").favorited);
    EXPECT_FALSE(CopyShown(game, "Zebra"));
    EXPECT_TRUE(store.log.Contains("FAVOURITE: Not enough space"));
    // Every mark is in the store at once.
    EXPECT_EQ(store.prefs->GetString(game::AnimalStatsStore::RecordKey(PositionOf(game, "Pig")), ""),
              std::to_string(PositionOf(game, "Pig")) + "_0_0_0_0_1");
}

TEST(Favourites, RemovingTheThirdKeepsTheOthersInOrder) {
    Store store;
    Game game(store);
    for (const char* name : {"Pig", "Dog", "Sheep", "Cow"}) Favourite(game, name);
    // Drops the messages of the four additions, so the counts below concern the removal alone.
    store.log.ClearCapture();
    Favourite(game, "Sheep");
    EXPECT_EQ(FavouriteNames(game), (std::vector<std::string>{"Pig", "Dog", "Cow"}));
    // Pig and Dog are passed before Sheep matches. The search ends at the match; going on to Cow
    // would make it three.
    EXPECT_EQ(store.log.Count("UN-FAVOURITE: This one does not match = "), 2u);
    // The two halves of the message run together without a space, and the text is compared exactly
    // as logged.
    EXPECT_TRUE(
        store.log.Contains("UN-FAVOURITE: We have found a match. From the list = SheepCurrent selected = Sheep"));
    EXPECT_FALSE(CopyShown(game, "Sheep"));
    EXPECT_FALSE(game.animals->favouritedImage->ActiveSelf());
    EXPECT_FALSE(game.animals->statAnimator->GetBool("FAV"));
    EXPECT_EQ(game.animals->indexFavouriteText->text, "3/10");
}

TEST(Favourites, StoredMarksOverTheLimitAllLoadAndBlockAdding) {
    Store store;
    {
        // This launch only supplies the roster positions for the keys. Writing the marks straight
        // into the store goes round the limit, which the favourite control applies.
        Game first(store);
        for (const std::string& name : kEleven) {
            const int position = PositionOf(first, name);
            store.prefs->SetString(game::AnimalStatsStore::RecordKey(position),
                                   std::to_string(position) + "_0_0_0_0_1");
        }
    }
    Game game(store);
    EXPECT_EQ(game.animals->favoritedAnimals.size(), 11u);
    // Loading does not cut the list to the limit, so the label may show more than ten.
    EXPECT_EQ(game.animals->indexFavouriteText->text, "11/10");
    // Refused at eleven, so the limit has to be tested as "ten or more", not as "exactly ten".
    Favourite(game, "Chicken");
    EXPECT_FALSE(game.Entry("Chicken").favorited);
    for (const char* name : {"Pig", "Dog"}) Favourite(game, name);  // down to nine
    // 11 - 2 = 9 leaves one place, and Chicken fills it.
    Favourite(game, "Chicken");
    EXPECT_TRUE(game.Entry("Chicken").favorited);
    EXPECT_EQ(game.animals->indexFavouriteText->text, "10/10");
}

TEST(Statistics, ACountedRunAddsToTheCurrentAnimalsRecord) {
    Store store;
    Game game(store);
    game.Reward({"Zebra"});
    // Runs are credited to this picture, not to the animal seen running, so setting it is enough;
    // the runner itself is not changed.
    game.animals->currentAnimalPicture = &game.Entry("Zebra");
    game.gm->GameStart();
    // The run ends after 95 s and 310 m with 40 coins; the summary has counted.
    game.gm->SetScores(95, 310);
    game.gm->end_M->roundTotalCoinsCollected = 40;
    // Called directly in place of waiting for the summary. It adds the coins, the time and the
    // distance of the run.
    game.scene.FindObjectOfType<game::EndHandler>()->DoneCounting();
    game::AnimalPicture& zebra = game.Entry("Zebra");
    // GameStart has already counted the run, so the end of the run must not count it a second
    // time.
    EXPECT_EQ(zebra.totalRuns, 1);
    EXPECT_EQ(zebra.coinsEarned, 40);
    EXPECT_EQ(zebra.timeRan, 95);
    EXPECT_EQ(zebra.distanceRan, 310);
    // The record as it would read at roster position 7, and as stored at Zebra's own position.
    EXPECT_EQ(game::AnimalStatsStore::FormatRecord(7, zebra), "7_1_40_95_310_0");
    // The totals above live in the entry; this call writes them out under the animal's own
    // position.
    game.animals->SaveStats();
    const int position = PositionOf(game, "Zebra");
    EXPECT_EQ(store.prefs->GetString(game::AnimalStatsStore::RecordKey(position), ""),
              std::to_string(position) + "_1_40_95_310_0");
}

TEST(Statistics, TheBarsMeasureEachTotalAgainstTheRostersHighest) {
    Store store;
    Game game(store);
    game.Reward({"Zebra", "Pig"});
    game::AnimalPicture& zebra = game.Entry("Zebra");
    game::AnimalPicture& pig = game.Entry("Pig");
    // Each bar is the animal's total over the highest in the roster: runs 2 / 8 = 0.25, coins 30 /
    // 30 = 1 on a tie, time 10 / 40 = 0.25. Nobody has any distance, and that bar must read 0 and
    // not the result of 0 / 0.
    zebra.totalRuns = 2, zebra.coinsEarned = 30, zebra.timeRan = 10, zebra.distanceRan = 0;
    pig.totalRuns = 8, pig.coinsEarned = 30, pig.timeRan = 40, pig.distanceRan = 0;
    game.animals->ShowStats(zebra);
    EXPECT_FLOAT_EQ(game.animals->statRunsBar->fillAmount, 0.25f);
    EXPECT_FLOAT_EQ(game.animals->statCoinsBar->fillAmount, 1.0f);
    EXPECT_FLOAT_EQ(game.animals->statTimeBar->fillAmount, 0.25f);
    EXPECT_FLOAT_EQ(game.animals->statDistanceBar->fillAmount, 0.0f);
    EXPECT_EQ(game.animals->statRunsText->text, "2");
}

TEST(Statistics, ResetStatsZeroesEveryRecordAndEveryFavourite) {
    Store store;
    Game game(store);
    game.Reward({"Zebra"});
    // Gives the reset something to clear in both places: a stored mark and, on the next line, a
    // total held only in the entry.
    Favourite(game, "Zebra");
    game.Entry("Zebra").totalRuns = 4;
    game::AnimalStatsStore::ResetStats(*game.animals);
    // Every position gets a zero record, including animals that never had one.
    for (int n = 0; n < 86; ++n)
        EXPECT_EQ(store.prefs->GetString(game::AnimalStatsStore::RecordKey(n), ""), std::to_string(n) + "_0_0_0_0_0");
    EXPECT_EQ(store.prefs->GetString("lastRunner", ""), "Chicken");
    // The running game is reset along with the store: label, list, totals, page copy and current
    // animal are all checked without a new launch.
    EXPECT_EQ(game.animals->indexFavouriteText->text, "0/10");
    EXPECT_TRUE(game.animals->favoritedAnimals.empty());
    EXPECT_EQ(game.Entry("Zebra").totalRuns, 0);
    EXPECT_FALSE(CopyShown(game, "Zebra"));
    EXPECT_EQ(game.animals->currentAnimalPicture.Get(), &game.Entry("Chicken"));
}

}  // namespace
}  // namespace collection_test
