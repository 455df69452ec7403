// The barn of the start screen on the real scene: closed with one animal, opened by the first check
// on the start screen that sees two, never during a run, closed again by an erase.

#include <gtest/gtest.h>

#include "CollectionFixture.h"
#include "game/persistence/SaveManager.h"
#include "game/presentation/UIManager.h"
#include "platform/animation/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Panel.h"

namespace collection_test {
namespace {

constexpr int kSecond = 60;

struct Barn {
    explicit Barn(Game& g) : game(g) {}

    engine::GameObject& Object() const { return *game.scene.FindWithTag(game::AnimalManager::kBarnTag); }
    engine::Animator& Anim() const { return *Object().GetComponent<engine::Animator>(); }
    bool ShowsClosed() const {
        return Object().GetComponent<engine::SpriteRenderer>()->sprite == game.animals->barnClosed &&
               Anim().IsInState("Closed");
    }
    float PanelOpacity() const { return game.gm->ui->canvasBarnPicker->opacity; }

    Game& game;
};

TEST(Barn, OpensAtTheFirstCheckAfterASecondAnimalOnTheStartScreen) {
    Store store;
    Game game(store);
    Barn barn(game);
    game.RunFrames(kSecond + 6);
    EXPECT_TRUE(barn.ShowsClosed());
    EXPECT_FALSE(game.animals->barnUnlocked);
    EXPECT_FLOAT_EQ(barn.PanelOpacity(), 0.0f);

    game.Reward({"Zebra"});
    // Checks run 1 s after the first frame and then every 15 s: the next one is at 16 s.
    game.RunFrames(14 * kSecond);
    EXPECT_FALSE(game.animals->barnUnlocked);
    game.RunFrames(kSecond + 6);
    EXPECT_TRUE(game.animals->barnUnlocked);
    EXPECT_FLOAT_EQ(barn.PanelOpacity(), 1.0f);
    EXPECT_TRUE(barn.Anim().GetBool("ARROW"));
    game.RunFrames(kSecond);
    EXPECT_TRUE(barn.Anim().IsInState("Open"));
}

TEST(Barn, StaysClosedDuringARunAndOpensBackOnTheStartScreen) {
    Store store;
    Game game(store);
    Barn barn(game);
    game.gm->GameStart();
    game.Reward({"Zebra"});
    for (int frame = 0; frame < 20 * kSecond; ++frame) {
        game.RunFrames(1);
        if (!game.gm->StartScreen()) {
            ASSERT_FALSE(game.animals->barnUnlocked) << "frame " << frame;
        }
    }
    if (!game.gm->StartScreen()) game.gm->GameOver();
    ASSERT_TRUE(game.gm->StartScreen());
    game.RunFrames(16 * kSecond);
    EXPECT_TRUE(game.animals->barnUnlocked);
}

TEST(Barn, AnEraseClosesItAgain) {
    Store store;
    Game game(store);
    Barn barn(game);
    game.Reward({"Zebra"});
    game.RunFrames(2 * kSecond);
    ASSERT_TRUE(game.animals->barnUnlocked);

    game.scene.FindObjectOfType<game::SaveManager>()->EraseData();
    EXPECT_FALSE(game.animals->barnUnlocked);
    EXPECT_FALSE(barn.Anim().GetBool("ARROW"));
    EXPECT_FLOAT_EQ(barn.PanelOpacity(), 0.0f);
    game.RunFrames(2);
    EXPECT_TRUE(barn.ShowsClosed());
    // Only Chicken is owned again: later checks leave it shut.
    game.RunFrames(16 * kSecond);
    EXPECT_FALSE(game.animals->barnUnlocked);
}

}  // namespace
}  // namespace collection_test
