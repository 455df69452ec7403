// The ways an animal becomes unlocked, the shop prompt for a locked one, and the name order of the
// unlocked list.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CollectionFixture.h"
#include "game/presentation/UIManager.h"
#include "platform/ui/Panel.h"

namespace collection_test {
namespace {

// Rebuilds the unlocked list first, so the names include every unlock made just before the call,
// in the list's own order.
std::vector<std::string> UnlockedNames(game::AnimalManager& animals) {
    animals.GetAllUnlocked();
    std::vector<std::string> names;
    for (const game::AnimalPicture* entry : animals.animalsUnlocked) names.push_back(entry->gameObject().name);
    return names;
}

// The balance is given relative to the price, so the cases hold for whatever Zebra costs: the
// exact price is enough, one coin less is not.
struct CoinCase {
    int coinsOverPrice;
    bool unlocks;
};

class UnlockAnimalAtPrice : public testing::TestWithParam<CoinCase> {};

TEST_P(UnlockAnimalAtPrice, PaysThePriceOrChangesNothing) {
    Store store;
    Game game(store);
    game::AnimalPicture& zebra = game.Entry("Zebra");
    // A price of zero would unlock for nothing and leave the case of one coin short without
    // meaning.
    ASSERT_GT(zebra.unlockCost, 0);
    game.gm->Restore(game::Resource::Coin, zebra.unlockCost + GetParam().coinsOverPrice);
    // Read back from the game, so the amount paid is measured against the real balance.
    const int before = game.gm->Coins();

    zebra.UnlockAnimal();
    EXPECT_EQ(zebra.unlocked, GetParam().unlocks);
    EXPECT_EQ(*game.animals->ANIMALPICKS.Flag(game::Animal::Zebra), GetParam().unlocks);
    // Chicken is always counted, so one unlock makes 2 and a refusal leaves 1.
    EXPECT_EQ(game.animals->numberUnlocked, GetParam().unlocks ? 2 : 1);
    EXPECT_EQ(game.gm->Coins(), GetParam().unlocks ? before - zebra.unlockCost : before);
    // The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(store.prefs->GetInt("unlockedZebra", -1), GetParam().unlocks ? 1 : -1)
        << "an unlock stores the flags at once; a refused one stores nothing";
}

INSTANTIATE_TEST_SUITE_P(Coins, UnlockAnimalAtPrice,
                         testing::Values(CoinCase{0, true}, CoinCase{-1, false}, CoinCase{1, true}));

TEST(Unlocking, AnEntryWithoutAPriceUnlocksForNothing) {
    Store store;
    Game game(store);
    game::AnimalPicture& pig = game.Entry("Pig");
    pig.unlockCost = 0;
    // With an empty purse the unlock can succeed only because nothing has to be paid, and the
    // balance must not fall below zero.
    game.gm->Restore(game::Resource::Coin, 0);
    pig.UnlockAnimal();
    EXPECT_TRUE(pig.unlocked);
    EXPECT_EQ(game.gm->Coins(), 0);
}

TEST(Unlocking, RewardingChickenCountsItAgainAndStoresItsKey) {
    Store store;
    Game game(store);
    // Removes the key so that the 1 read below can come only from the reward.
    store.prefs->DeleteKey("unlockedChicken");
    game.Entry("Chicken").RewardAnimal();
    EXPECT_EQ(game.animals->numberUnlocked, 2) << "an unlock never looks at the entry's state";
    EXPECT_EQ(store.prefs->GetInt("unlockedChicken", -1), 1);
    // The next launch counts correctly again.
    Game again(store);
    // The second launch takes its count from the stored flags, where Chicken appears once however
    // often it was rewarded.
    EXPECT_EQ(again.animals->numberUnlocked, 1);
}

TEST(Unlocking, PickingALockedEntryOpensTheShopAndChangesNothing) {
    Store store;
    Game game(store);
    game::UIManager* ui = game::UIManager::MyInstance(game.scene);
    ASSERT_TRUE(ui && ui->canvasShop);
    ASSERT_EQ(ui->canvasShop->opacity, 0.0f);
    // Remembered to show that the same runner object is still there after the shop opens, not a
    // fresh clone of Chicken.
    engine::GameObject* runner = game.animals->activeAnimal.Get();

    // Zebra is locked, so the call leads to the shop instead of changing the runner.
    game.Entry("Zebra").PickOrUnlockAnimal();
    // The shop comes in with its animation.
    game.RunFrames(30);
    EXPECT_EQ(ui->canvasShop->opacity, 1.0f);
    // Being visible is not enough: the shop must also take the input.
    EXPECT_TRUE(ui->canvasShop->blocksInput);
    EXPECT_EQ(game.animals->activeAnimal.Get(), runner);
    EXPECT_EQ(game.animals->currentAnimalPicture.Get(), &game.Entry("Chicken"));
}

TEST(Unlocking, PickingAnUnlockedEntryChangesOnlyTheRunner) {
    Store store;
    Game game(store);
    game.Reward({"Zebra"});
    // Only what the pick itself logs should count for the message checked below.
    store.log.ClearCapture();

    game.Entry("Zebra").PickOrUnlockAnimal();
    game.RunFrames(1);
    EXPECT_EQ(game.RunnerName(), "Zebra");
    EXPECT_TRUE(store.log.Contains("we change it to the animal"));
    // Unlike the arrows and the statistics panel, this way swaps the runner but leaves the
    // credited animal and the remembered name alone.
    EXPECT_EQ(game.animals->currentAnimalPicture.Get(), &game.Entry("Chicken")) << "runs still count for Chicken";
    EXPECT_FALSE(store.prefs->HasKey("lastRunner"));
    EXPECT_EQ(game.animals->lastRunner, "Chicken");
}

TEST(Unlocking, TheUnlockedListIsInNameOrder) {
    Store store;
    Game game(store);
    // Roster order is Zebra (49) before Alpaca (57); names decide.
    game.Reward({"Zebra", "Alpaca"});
    // Chicken was never rewarded here; it is in the list because it is unlocked from the start.
    EXPECT_EQ(UnlockedNames(*game.animals), (std::vector<std::string>{"Alpaca", "Chicken", "Zebra"}));

    // A name that starts another sorts before it, whatever case its next letter has.
    game.Reward({"CatWinged", "Cat", "CatInBox", "ChickenBaby", "BearGrizzly", "Bull"});
    EXPECT_EQ(UnlockedNames(*game.animals),
              (std::vector<std::string>{"Alpaca", "BearGrizzly", "Bull", "Cat", "CatInBox", "CatWinged", "Chicken",
                                        "ChickenBaby", "Zebra"}));
}

TEST(Unlocking, EntriesWithEqualNamesKeepRosterOrder) {
    Store store;
    Game game(store);
    game.Reward({"Pig", "Dog"});
    // Pig comes before Dog in the roster; named alike, they stay that way.
    game.Entry("Pig").gameObject().name = "Twin";
    game.Entry("Dog").gameObject().name = "Twin";
    game.animals->GetAllUnlocked();
    // Guards the fixed positions below. Chicken sorts before Twin and takes 0, so the twins are at
    // 1 and 2, and the sort must be stable to keep Pig first.
    ASSERT_EQ(game.animals->animalsUnlocked.size(), 3u);
    EXPECT_EQ(game.animals->animalsUnlocked[1]->animalType, game::Animal::Pig);
    EXPECT_EQ(game.animals->animalsUnlocked[2]->animalType, game::Animal::Dog);
}

}  // namespace
}  // namespace collection_test
