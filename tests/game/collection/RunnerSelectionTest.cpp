// Choosing the runner: picking mode, the arrows at both ends of the unlocked list, the statistics
// panel's choice, and the recall of the last runner at start-up.

#include <gtest/gtest.h>

#include <string>

#include "CollectionFixture.h"
#include "game/runner/Player.h"
#include "platform/ui/UIText.h"

namespace collection_test {
namespace {

// A game with Alpaca, Chicken and Zebra unlocked (in name order), in picking mode.
struct Picking : testing::Test {
    // Leaves the unlocked list as Alpaca 0, Chicken 1, Zebra 2. The cycling position is 0 although
    // the runner is Chicken, so the first arrow press counts from Alpaca.
    Picking() {
        game.Reward({"Zebra", "Alpaca"});
        game.gm->PickingRunner(true);
        game.RunFrames(1);
    }

    // Presses an arrow and lets the frame end, so the old runner is gone.
    void Arrow(bool right) {
        // Callers that compare runners rely on the frame run after this: the replaced runner still
        // exists until the frame ends.
        game.gm->ChangeAnimalNow(right);
        game.RunFrames(1);
    }

    // The replaced runner is wired everywhere it must be.
    void ExpectRunnerWired(const std::string& name) {
        // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
        ASSERT_EQ(game.RunnerName(), name);
        engine::GameObject* runner = game.animals->activeAnimal.Get();
        // The manager's runner must be the Player of the new object. Camera and runner must share
        // the player parent, or the camera would be left out when that parent moves.
        EXPECT_EQ(game.gm->Runner().Get(), runner->GetComponent<game::Player>());
        EXPECT_EQ(game.gm->cameraObject->Parent(), game.gm->playerParent.Get());
        EXPECT_EQ(runner->Parent(), game.gm->playerParent.Get());
        EXPECT_EQ(game.scene.FindObjectsOfType<game::Player>(true).size(), 1u) << "the old runner is destroyed";
    }

    // The store is declared before the game because members are built in this order and destroyed
    // in reverse, so the store outlives the game using it.
    Store store;
    Game game{store};
};

TEST_F(Picking, PickingModeSwitchesTheScreenFlagsAndTheNameLabel) {
    EXPECT_TRUE(game.gm->PickScreen());
    EXPECT_FALSE(game.gm->StartScreen());
    EXPECT_EQ(game.gm->cameraObject->Parent(), game.gm->playerParent.Get());
    // The label is dereferenced below, so the test ends here if the runner has none.
    ASSERT_TRUE(game.gm->Runner()->animalNameText);
    EXPECT_TRUE(game.gm->Runner()->animalNameText->gameObject().ActiveInHierarchy());
    EXPECT_EQ(game.gm->Runner()->animalNameText->text, "Chicken");

    // Leaving the mode must undo both flags and hide the label again.
    game.gm->PickingRunner(false);
    EXPECT_FALSE(game.gm->PickScreen());
    EXPECT_TRUE(game.gm->StartScreen());
    EXPECT_FALSE(game.gm->Runner()->animalNameText->gameObject().ActiveInHierarchy());
}

TEST_F(Picking, TheRightArrowWrapsFromTheLastToTheFirst) {
    // Zebra is the last of three, so one step right leads to 3, past the end, and wraps to 0.
    game.animals->currentPicked = 2;
    Arrow(true);
    EXPECT_EQ(game.animals->currentPicked, 0);
    ExpectRunnerWired("Alpaca");
    EXPECT_EQ(game.animals->currentAnimalPicture.Get(), &game.Entry("Alpaca"));
    // An arrow choice is remembered in three places: the animal that gets the runs, the stored
    // name and the manager's own copy of it.
    EXPECT_EQ(store.prefs->GetString("lastRunner"), "Alpaca");
    EXPECT_EQ(game.animals->lastRunner, "Alpaca");
    EXPECT_TRUE(store.log.Contains("LAST: We save Alpaca"));
    // The label belongs to the runner, so a replacement made in picking mode has to have its own
    // switched on.
    EXPECT_TRUE(game.gm->Runner()->animalNameText->gameObject().ActiveInHierarchy()) << "the new label shows";
}

TEST_F(Picking, TheLeftArrowWrapsFromTheFirstToTheLast) {
    ASSERT_EQ(game.animals->currentPicked, 0);
    // One step left of 0 wraps to 2, and the next goes plainly from 2 to 1.
    Arrow(false);
    EXPECT_EQ(game.animals->currentPicked, 2);
    ExpectRunnerWired("Zebra");
    Arrow(false);
    EXPECT_EQ(game.animals->currentPicked, 1);
    ExpectRunnerWired("Chicken");
    EXPECT_EQ(store.prefs->GetString("lastRunner"), "Chicken");
}

TEST_F(Picking, APositionPastAShrunkListWrapsToTheEnds) {
    // 7 lies outside 0 to 2. A step left gives 6, still outside, and ends at the last entry; a
    // step right gives 8 and ends at the first.
    game.animals->currentPicked = 7;
    Arrow(false);
    EXPECT_EQ(game.animals->currentPicked, 2);
    game.animals->currentPicked = 7;
    Arrow(true);
    EXPECT_EQ(game.animals->currentPicked, 0);
}

TEST(RunnerSelection, WithOnlyChickenBothArrowsCloneChickenAgain) {
    Store store;
    Game game(store);
    game.gm->PickingRunner(true);
    for (const bool right : {true, false}) {
        // Kept only to compare addresses. The old runner is destroyed by the end of the frame, so
        // this pointer must not be followed after it.
        engine::GameObject* before = game.animals->activeAnimal.Get();
        game.gm->ChangeAnimalNow(right);
        game.RunFrames(1);
        EXPECT_EQ(game.RunnerName(), "Chicken");
        EXPECT_NE(game.animals->activeAnimal.Get(), before) << "a fresh clone";
        // With one entry both 0 + 1 and 0 - 1 fall outside the list and come back to 0.
        EXPECT_EQ(game.animals->currentPicked, 0);
    }
}

TEST(RunnerSelection, TheStatisticsPanelChoiceRunsAndRemembersItsAnimal) {
    Store store;
    Game game(store);
    // No animal has been shown in the panel yet, so the call must neither swap the runner nor
    // store a name.
    game.gm->_ChangeToAnimalFromStats();
    EXPECT_EQ(game.RunnerName(), "Chicken") << "nothing shown, nothing changes";
    EXPECT_FALSE(store.prefs->HasKey("lastRunner"));

    game.Reward({"GoatPlonk"});
    game.animals->currentPicked = 0;
    game.animals->currentStatPicture = game.Entry("GoatPlonk");
    game.gm->_ChangeToAnimalFromStats();
    game.RunFrames(1);
    EXPECT_EQ(game.RunnerName(), "GoatPlonk");
    EXPECT_EQ(game.animals->currentAnimalPicture.Get(), &game.Entry("GoatPlonk"));
    EXPECT_EQ(store.prefs->GetString("lastRunner"), "GoatPlonk");
    // The unlocked list is Chicken, GoatPlonk, so the chosen animal sits at 1, but a choice from
    // the panel leaves the cycling position where it was.
    EXPECT_EQ(game.animals->currentPicked, 0);
    EXPECT_EQ(game.gm->cameraObject->Parent(), game.gm->playerParent.Get());
    // Picking mode is off, so the new runner comes without its name label.
    EXPECT_FALSE(game.gm->Runner()->animalNameText->gameObject().ActiveInHierarchy());
}

TEST(RunnerSelection, TheStoredRunnerComesBackEvenWhenLocked) {
    Store store;
    // Stored before the launch, because the name is read while the game starts.
    store.prefs->SetString("lastRunner", "GoatPlonk");
    Game game(store);
    EXPECT_EQ(game.RunnerName(), "GoatPlonk");
    // The recall goes by name alone and neither checks the lock nor opens it.
    EXPECT_FALSE(game.Entry("GoatPlonk").unlocked);
    EXPECT_EQ(game.animals->currentAnimalPicture.Get(), &game.Entry("GoatPlonk"));
    EXPECT_EQ(game.gm->Runner().Get(), game.animals->activeAnimal->GetComponent<game::Player>());
}

TEST(RunnerSelection, AnUnknownStoredRunnerFallsBackToChickenWhoTakesTheRuns) {
    Store store;
    // Differs from the real name only in its capitals, which is enough to make it unknown.
    store.prefs->SetString("lastRunner", "goatplonk");
    Game game(store);
    EXPECT_EQ(game.RunnerName(), "Chicken") << "names match exactly, case included";
    EXPECT_EQ(game.animals->currentAnimalPicture.Get(), &game.Entry("Chicken"));
    EXPECT_EQ(store.prefs->GetString("lastRunner"), "goatplonk") << "kept until the next choice";

    // Starting the run is what counts it, and with the fallback it must go to Chicken.
    game.gm->GameStart();
    game.RunFrames(1);
    EXPECT_EQ(game.Entry("Chicken").totalRuns, 1);
}

TEST(RunnerSelection, AfterARestartTheCyclingPositionStartsAtZero) {
    Store store;
    {
        Game game(store);
        game.Reward({"Zebra", "Alpaca"});
        game.gm->PickingRunner(true);
        // From 1 the right arrow goes to 2, Zebra, which is then the stored runner.
        game.animals->currentPicked = 1;
        game.gm->ChangeAnimalNow(true);
        game.RunFrames(1);
        ASSERT_EQ(game.RunnerName(), "Zebra");
    }
    Game game(store);
    EXPECT_EQ(game.RunnerName(), "Zebra");
    EXPECT_EQ(game.animals->currentAnimalPicture.Get(), &game.Entry("Zebra"));
    // Only the runner's name is stored, not the position, so the two no longer agree after a
    // launch.
    EXPECT_EQ(game.animals->currentPicked, 0);
    game.gm->PickingRunner(true);
    // Goes from 0 to 1 and lands on Chicken. Had the position followed Zebra at 2, the arrow would
    // have wrapped to Alpaca.
    game.gm->ChangeAnimalNow(true);
    game.RunFrames(1);
    EXPECT_EQ(game.RunnerName(), "Chicken") << "position 1 of Alpaca, Chicken, Zebra";
}

TEST(RunnerSelection, EveryRosterRunnerCarriesItsAnimalsValues) {
    Store store;
    Game game(store);
    for (game::AnimalPicture* entry : game.animals->animals) {
        // The animal is dereferenced on the next line. Its name must equal the entry's, since
        // runners are recognised by name.
        ASSERT_NE(entry->animal, nullptr) << entry->gameObject().name;
        EXPECT_EQ(entry->animal->name, entry->gameObject().name);
        EXPECT_NE(entry->gameplaySprite, nullptr);
    }
    game.Reward({"Pig", "Kobi"});
    game.animals->currentStatPicture = game.Entry("Pig");
    game.gm->_ChangeToAnimalFromStats();
    game.RunFrames(1);
    // The runner itself has to carry the right character, not only the right object name.
    EXPECT_EQ(game.gm->Runner()->animalChosen, game::Player::MyCharacter::Pig);
    EXPECT_EQ(game.gm->Runner()->collectibleItems.size(), 2u);
}

}  // namespace
}  // namespace collection_test
