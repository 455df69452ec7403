// Every screen can be walked without a pointer: a direction key or the d-pad puts a focus on one
// of that screen's own visible buttons (never one under it, nor a see-through one), Enter or the pad's A presses the
// focused one, and in a run the keys steer the runner instead.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/core/Input.h"
#include "platform/ui/UIButton.h"
#include "support/GameHarness.h"

namespace {

using engine::Key;

void Press(game_test::GameHarness& game, Key key) {
    game.scene.input().SetKey(key, true);
    game.scene.input().SetKey(key, false);
    game.RunFrames(2);
}

bool Inside(const engine::GameObject& object, const engine::GameObject* panel) {
    for (const engine::GameObject* o = &object; o; o = o->Parent())
        if (o == panel) return true;
    return false;
}

std::string FocusedName(game_test::GameHarness& game) {
    const engine::UIButton* focused = game.ui().FocusedButton();
    return focused ? focused->gameObject().name : "";
}

TEST(MenuWalk, EveryScreenOffersItsOwnButtonsToTheKeysAndThePad) {
    struct Case {
        const char* script;
        const char* screen;
    };
    const Case cases[] = {
        {"at 0.2 expect game.startScreen == true\n", "canvasStart"},
        {"at 0.2 call AnimalPicture.RewardAnimal Zebra\nat 1.4 click pickRunnerButton\n", "canvasAnimalPicker"},
        {"at 0.5 click shopButton\n", "canvasShop"},
        {"at 0.5 click bookButton\n", "canvasIndex"},
        {"at 0.5 click settingsButton\n", "canvasSettings"},
        {"at 0.5 click dailyButton\n", "canvasDaily"},
        {"at 0.5 click startScreenButton\nat 1.5 key Escape\n", "canvasPause"},
        {"at 0.5 click startScreenButton\nat 1.5 call GameManager._DeathNow\nat 3.0 expect game.deathScreen == true\n",
         "canvasGameover"},
    };
    for (const Case& c : cases) {
        game_test::GameHarness game;
        const std::vector<std::string> failures = game.Play(c.script);
        ASSERT_TRUE(failures.empty()) << c.screen << ": " << failures.front();
        const engine::GameObject* screen = game.ui().FindElement(c.screen);
        ASSERT_NE(screen, nullptr) << c.screen;
        for (Key key : {Key::GamepadDown, Key::Right, Key::GamepadLeft}) {
            Press(game, key);
            const engine::UIButton* focused = game.ui().FocusedButton();
            ASSERT_NE(focused, nullptr) << c.screen;
            EXPECT_TRUE(Inside(focused->gameObject(), screen)) << c.screen << " offered " << FocusedName(game);
            // The book's see-through developer steps show nothing and are never offered.
            EXPECT_EQ(FocusedName(game).rfind("devStep", 0), std::string::npos) << c.screen;
        }
    }
}

TEST(MenuWalk, TheKeysWalkFromTheStartScreenIntoTheMissionsAndTheSettingsAndEnterStartsARun) {
    game_test::GameHarness game;
    game.RunFor(0.5f);
    Press(game, Key::Right);
    EXPECT_EQ(FocusedName(game), "startScreenButton") << "the first key focuses the screen's main button";
    Press(game, Key::Down);
    EXPECT_EQ(FocusedName(game), "missionsButton") << "the missions panel under it";
    Press(game, Key::Left);
    EXPECT_EQ(FocusedName(game), "settingsButton");
    Press(game, Key::Right);
    Press(game, Key::Right);
    EXPECT_EQ(FocusedName(game), "dailyButton") << "the daily run, above the book";
    Press(game, Key::Down);
    EXPECT_EQ(FocusedName(game), "bookButton");
    Press(game, Key::Left);
    Press(game, Key::Left);
    EXPECT_EQ(FocusedName(game), "settingsButton");
    Press(game, Key::GamepadA);
    EXPECT_TRUE(game.Shown("canvasSettings"));
    // A pointer press puts the focus away.
    game.Tap({640.0f, 690.0f});
    game.RunFrames(2);
    EXPECT_EQ(game.ui().FocusedButton(), nullptr);

    // The missions panel opens the missions screen, and Back closes it.
    game_test::GameHarness missions;
    missions.RunFor(0.5f);
    for (Key key : {Key::Right, Key::Down, Key::GamepadA}) Press(missions, key);
    EXPECT_TRUE(missions.Shown("canvasMissions"));
    Press(missions, Key::GamepadB);
    EXPECT_FALSE(missions.Shown("canvasMissions"));
    EXPECT_TRUE(missions.gm->StartScreen());

    // The barn's own button joins the start screen's when its panel opens.
    game_test::GameHarness barn;
    ASSERT_TRUE(barn.Play("at 0.2 call AnimalPicture.RewardAnimal Zebra\n").empty());
    std::set<std::string> reached;
    for (Key key : {Key::Right, Key::Down, Key::Left, Key::Up, Key::Left, Key::Down, Key::Up, Key::Up}) {
        Press(barn, key);
        reached.insert(FocusedName(barn));
    }
    EXPECT_TRUE(reached.count("pickRunnerButton")) << "the barn's button is never reached";

    game_test::GameHarness fresh;
    fresh.RunFor(0.5f);
    Press(fresh, Key::Return);
    EXPECT_FALSE(fresh.gm->StartScreen()) << "Enter starts a run from the start screen";
    Press(fresh, Key::Down);
    EXPECT_EQ(fresh.ui().FocusedButton(), nullptr) << "in a run Down is the ability, not a walk";
}

}  // namespace
