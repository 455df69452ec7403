// The collection book on the real scene: entries in name order per page, group and overall counts,
// the stars and frames of favourites, and the developer sequence on the entries.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CollectionFixture.h"
#include "game/collection/AnimalStatsStore.h"
#include "game/collection/Index.h"
#include "game/collection/IndexPicker.h"
#include "platform/animation/Animator.h"
#include "platform/ui/UIImage.h"

namespace collection_test {
namespace {

using game::Index;

// Goes through the book entries and matches on the name of the animal's own object, not on the
// entry's name. A miss is recorded without stopping the test, so a reference still has to come
// back: the first entry stands in, and later checks then speak of that entry. The list must not be
// empty.
Index& EntryOf(Game& game, const std::string& name) {
    for (Index* index : game.animals->allIndexList)
        if (index->myAnimal->gameObject().name == name) return *index;
    ADD_FAILURE() << "no book entry of " << name;
    return *game.animals->allIndexList.front();
}

// Same pattern as EntryOf: a missing group is recorded as a failure and the first picker is
// returned, so callers can use the reference without a check.
game::IndexPicker& PickerOf(Game& game, game::IndexGroup group) {
    for (game::IndexPicker* picker : game.animals->animalIndexPickers)
        if (picker->group == group) return *picker;
    ADD_FAILURE() << "no picker of group " << static_cast<int>(group);
    return *game.animals->animalIndexPickers.front();
}

// Stores a record that marks the animal at that roster position as a favourite.
void StoreFavourite(Store& store, int position) {
    // The fields are position, runs, coins, time, distance and the favourite mark, so position 49
    // gives "49_0_0_0_0_1". This replaces the whole record, totals included.
    store.prefs->SetString(game::AnimalStatsStore::RecordKey(position), std::to_string(position) + "_0_0_0_0_1");
}

// Searches by the entry's address, since the roster holds pointers. The result is both the index
// in the record's key and the record's first field.
int PositionOf(Game& game, const std::string& name) {
    const auto& roster = game.animals->animals;
    const auto it = std::find(roster.begin(), roster.end(), &game.Entry(name));
    return static_cast<int>(it - roster.begin());
}

TEST(Book, EveryPageHoldsItsAnimalsInNameOrder) {
    Store store;
    Game game(store);
    ASSERT_EQ(game.animals->allIndexList.size(), 86u);
    ASSERT_EQ(game.animals->allFavoriteIndexList.size(), 86u);
    size_t placed = 0;
    for (const auto& container : {game.animals->indexSafariSquad, game.animals->indexClassics,
                                  game.animals->indexTheOddLot, game.animals->indexFavorites}) {
        std::vector<game::AnimalPicture*> shown;
        // Each child is used without a check, so everything placed on a page must carry an Index
        // with its animal set.
        for (const engine::GameObject* child : container->Children())
            shown.push_back(child->GetComponent<Index>()->myAnimal.Get());
        // Sorting what is shown must change nothing; that tests the order without a written list
        // of names for each page.
        EXPECT_EQ(shown, game::AnimalManager::ByName(shown)) << container->name;
        placed += shown.size();
    }
    // Safari Squad (9) + Classics (11) + The Odd Lot (11) + one copy of each animal in the favourites.
    EXPECT_EQ(placed, 9u + 11u + 11u + 86u);
    const auto& safari = game.animals->indexSafariSquad->Children();
    // The entry objects are named "Index" plus the animal's name, so the two ends of the sorted
    // page are Alpaca and Zebra.
    EXPECT_EQ(safari.front()->name, "IndexAlpaca");
    EXPECT_EQ(safari.back()->name, "IndexZebra");
}

TEST(Book, OverallAndGroupCountsFollowTheUnlocks) {
    Store store;
    Game game(store);
    // Chicken and 42 more: half the roster.
    int rewarded = 0;
    // Chicken is unlocked from the start and is skipped, so 42 rewards make 43 unlocked, and 43 of
    // 86 fills exactly half the bar.
    for (game::AnimalPicture* entry : game.animals->animals)
        if (!entry->unlocked && rewarded < 42) {
            entry->RewardAnimal();
            ++rewarded;
        }
    // The label and the bar are read only after this call, so the test does not rest on a reward
    // refreshing them by itself.
    game.animals->_UpdateMasterProgress();
    EXPECT_EQ(game.animals->maxIndexProgressText->text, "43/86");
    EXPECT_FLOAT_EQ(game.animals->imageMaxIndexProgress->fillAmount, 0.5f);

    // A group of eight with three unlocked: Safari Squad less one of its locked animals.
    Store fresh;
    // A second store keeps the 42 unlocks above out of this part.
    Game other(fresh);
    other.Reward({"Zebra", "Alpaca", "Hippo"});
    game::IndexPicker& safari = PickerOf(other, game::IndexGroup::SafariSquad);
    auto& group = safari.animalPictures;
    // Rhino is still locked, so taking it out lowers only the total, from 9 to 8, and leaves the
    // three unlocked. It must be in the group, because erasing the end iterator is undefined.
    group.erase(std::find(group.begin(), group.end(), &other.Entry("Rhino")));
    safari.UpdateProgress();
    EXPECT_EQ(safari.currentProgressText->text, "3/8");
    // 3 / 8 = 0.375.
    EXPECT_FLOAT_EQ(safari.imageProgress->fillAmount, 0.375f);
    // The favourites picker shows no count of its own.
    game::IndexPicker& favourites = PickerOf(other, game::IndexGroup::Favourites);
    favourites.UpdateProgress();
    // Four animals are unlocked here and each has a copy on the favourites page, yet the count
    // stays at zero.
    EXPECT_EQ(favourites.currentUnlocked, 0);
}

TEST(Book, AnUnlockShowsInColourOnlyAfterTheRefresh) {
    Store store;
    Game game(store);
    Index& zebra = EntryOf(game, "Zebra");
    EXPECT_EQ(zebra.animalImage->color, Index::kLockedTint);
    game.Reward({"Zebra"});
    // The unlock alone leaves the entry's picture as it was; the tint follows the animal's state
    // when _UpdateIndex runs.
    EXPECT_EQ(zebra.animalImage->color, Index::kLockedTint);
    game.animals->_UpdateIndex();
    EXPECT_EQ(zebra.animalImage->color, Index::kUnlockedTint);
}

TEST(Book, AStoredFavouriteKeepsItsStarAndFrameWhileLocked) {
    Store store;
    {
        // The first launch ends with this block, so the second one starts from the store alone. It
        // unlocks Zebra and supplies the roster position for the key.
        Game first(store);
        first.Reward({"Zebra"});
        // The mark goes straight into the store while the first launch is already running; it is
        // the next launch that must load it.
        StoreFavourite(store, PositionOf(first, "Zebra"));
    }
    Game game(store);
    // Stops here on an empty list, because the next line reads its first element.
    ASSERT_EQ(game.animals->favoritedAnimals.size(), 1u);
    EXPECT_EQ(game.animals->favoritedAnimals.front()->gameObject().name, "Zebra");
    Index& zebra = EntryOf(game, "Zebra");
    game.animals->_UpdateIndex();
    EXPECT_TRUE(zebra.starImage->ActiveSelf());
    EXPECT_EQ(zebra.borderImage->sprite, zebra.borderFavSprite);
    // Locked again (as after a lost unlock): only the tint changes.
    game.Entry("Zebra").unlocked = false;
    // The flag was cleared by hand, so the refresh is what carries it to the entry. Star and frame
    // depend on the favourite mark and must not follow the lock.
    game.animals->_UpdateIndex();
    EXPECT_EQ(zebra.animalImage->color, Index::kLockedTint);
    EXPECT_TRUE(zebra.starImage->ActiveSelf());
    EXPECT_EQ(zebra.borderImage->sprite, zebra.borderFavSprite);
    // Its copy in the favourites page is the one shown there.
    EXPECT_EQ(game.animals->indexFavorites->Children().size(), 86u);
    size_t shown = 0;
    // Each active copy adds one. All 86 copies exist from the start; being a favourite only
    // switches a copy on.
    for (const engine::GameObject* copy : game.animals->indexFavorites->Children()) shown += copy->ActiveSelf();
    EXPECT_EQ(shown, 1u);
}

TEST(Book, TheDeveloperSequenceOpensThePanelOnlyInOrder) {
    struct Case {
        const char* what;
        std::vector<const char*> taps;
        int devNumber;
        bool opened;
    };
    // A right tap moves devNumber on by one, a wrong one puts it back to 0, and the fourth right
    // one opens the panel and also leaves 0. A second Alien counts as a wrong tap, not as a new
    // first one: Alien 1, Alien 0, and then Unicorn, Dodo and Snail find no sequence to continue.
    // After Alien, Dodo the number is 0 as well, so a full sequence from there opens the panel.
    const std::vector<Case> cases{
        {"the four in order", {"Alien", "Unicorn", "Dodo", "Snail"}, 0, true},
        {"three of them", {"Alien", "Unicorn", "Dodo"}, 3, false},
        {"another animal in between", {"Alien", "Unicorn", "Zebra", "Dodo", "Snail"}, 0, false},
        {"the first twice", {"Alien", "Alien"}, 0, false},
        {"the first twice, then the rest", {"Alien", "Alien", "Unicorn", "Dodo", "Snail"}, 0, false},
        {"starting over after a slip", {"Alien", "Dodo", "Alien", "Unicorn", "Dodo", "Snail"}, 0, true},
        {"the last alone", {"Snail"}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new store and game for each case, so no taps and no opened panel carry over.
        Store store;
        Game game(store);
        for (const char* name : c.taps) EntryOf(game, name)._Checking();
        EXPECT_EQ(game.gm->DEVELOPER.devNumber, c.devNumber);
        EXPECT_EQ(game.gm->DEVELOPER.devMode->ActiveSelf(), c.opened);
    }
}

TEST(Book, PressingAnEntryOpensStatisticsOnlyForAnUnlockedAnimal) {
    Store store;
    Game game(store);
    game.Reward({"Zebra"});
    // Alpaca is locked: no animal becomes the shown one and nothing is written, which the missing
    // key on the line after next confirms.
    EntryOf(game, "Alpaca")._OpenStats();
    EXPECT_FALSE(game.animals->currentStatPicture);
    EXPECT_FALSE(store.prefs->HasKey("STAT0"));
    EntryOf(game, "Zebra")._OpenStats();
    // The shown animal is dereferenced next, so an unset one has to end the test here.
    ASSERT_TRUE(game.animals->currentStatPicture);
    EXPECT_EQ(game.animals->currentStatPicture->gameObject().name, "Zebra");
    EXPECT_EQ(game.animals->statNameText->text, EntryOf(game, "Zebra").animalNameText->text);
    EXPECT_TRUE(store.prefs->HasKey("STAT0"));
    // The panel changes state through its animator, which needs frames to get there; the same wait
    // follows the closing.
    game.RunFrames(30);
    EXPECT_TRUE(game.animals->statAnimator->IsInState("Shown"));
    game.animals->_CloseStats();
    game.RunFrames(30);
    EXPECT_TRUE(game.animals->statAnimator->IsInState("Hidden"));
}

TEST(Book, ALockedEntryTellsWhatTheAnimalIsAndHowToGetItInThePlayersLanguage) {
    struct Case {
        const char* animal;
        const char* locale;  // the language's position
        const char* how;
    };
    // The table covers both kinds of answer: a shop price, in coins or in diamonds, and a crate,
    // where no price is named. The expected texts hold the real prices, so a changed price needs a
    // change here too.
    for (const Case& c : {Case{"Dog", "0", "In the shop for 250 coins"}, Case{"Fox", "1", "Im Laden für 180 Diamanten"},
                          Case{"Alpaca", "4", "Vem numa caixa do rancho ou da fazenda"},
                          Case{"Zebra", "2", "Dans une caisse de ranch ou de ferme"}}) {
        Store store;
        Game game(store);
        // The language is switched before the panel opens, and the frames after it let the change
        // settle before any text is read.
        game.scene.operations().Call("LocalizationManager.ChangeLocale", c.locale);
        game.RunFrames(2);
        Index& entry = EntryOf(game, c.animal);
        entry._OpenStats();
        game.RunFrames(2);
        EXPECT_FALSE(game.animals->currentStatPicture) << c.animal;
        EXPECT_TRUE(game.Shown("lockedAnimalPanel")) << c.animal;
        EXPECT_EQ(game.animals->lockedAnimalName->text, entry.animalNameText->text) << c.animal;
        // Two empty labels would also be equal, so the name itself must hold text.
        EXPECT_FALSE(entry.animalNameText->text.empty()) << c.animal;
        EXPECT_EQ(game.animals->lockedAnimalHow->text, c.how) << c.animal;
        EXPECT_EQ(game.animals->lockedAnimalPicture->color, Index::kLockedTint) << "the picture gives nothing away";
        // An empty optional is the expected answer to the press; the hidden panel on the next line
        // shows that the button did its work.
        EXPECT_EQ(game.ui().Press("lockedAnimalOkButton"), std::nullopt) << c.animal;
        EXPECT_FALSE(game.Shown("lockedAnimalPanel")) << c.animal;
    }
}

}  // namespace
}  // namespace collection_test
