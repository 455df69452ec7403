// Whatever is on top takes every press: the buttons of a screen under a question, a message or the
// credits cannot be hit, focused or pressed by name, Back closes only the top one, and a screen the
// game leaves closes the questions opened from it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Input.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIRect.h"
#include "support/GameHarness.h"

namespace {

using engine::Key;
using game_test::GameHarness;

// Down and up are both set before a frame runs; the two frames after them give the scene time to
// act on the key before the caller checks the outcome.
void Press(GameHarness& game, Key key) {
    game.scene.input().SetKey(key, true);
    game.scene.input().SetKey(key, false);
    game.RunFrames(2);
}

// No focus gives an empty name, so a failure message can stream the result without a null check.
std::string FocusedName(GameHarness& game) {
    const engine::UIButton* focused = game.ui().FocusedButton();
    return focused ? focused->gameObject().name : "";
}

// Climbs from the object itself to the root, so an object counts as inside a panel that is itself.
// Names are compared whole.
bool Inside(const engine::GameObject& object, const std::string& panel) {
    for (const engine::GameObject* o = &object; o; o = o->Parent())
        if (o->name == panel) return true;
    return false;
}

// Every settings control under the panel on top: none of them may answer a tap or a press by name.
const std::vector<std::string> kSettingsControls = {
    "soundSwitch",   "musicSwitch",     "vibrationSwitch", "fullscreenSwitch",  "language1",
    "privacyButton", "rateButton",      "creditsButton",   "tutorialButton",    "resetButton",
    "settingsQuitButton", "settingsBackButton"};

// Each control under the panel is tried twice, by name and by a tap at its place, and then the
// arrow keys are walked. The case's opener is itself a settings control, so it is tried again
// while its own panel is up.
TEST(ScreenOnTop, TheQuestionOrTheCreditsOverTheSettingsTakeEveryPress) {
    struct Case {
        const char* opener;
        const char* top;
        const char* topButtons;  // a prefix every focused button's panel name has
    };
    for (const Case& c : {Case{"resetButton", "canvasReset", "canvasReset"},
                          Case{"creditsButton", "canvasCredits", "canvasCredits"}}) {
        GameHarness game;
        ASSERT_TRUE(game.Play(std::string("at 0.2 click settingsButton\nat 0.4 click ") + c.opener + "\n").empty());
        ASSERT_TRUE(game.Shown(c.top));
        // Read before the loop reaches soundSwitch, so the comparison after the loop covers just
        // these presses.
        const bool sound = game.settings->sound;
        for (const std::string& name : kSettingsControls) {
            engine::GameObject* control = game.ui().FindElement(name);
            ASSERT_NE(control, nullptr) << name;
            // Press gives nullopt when the press is taken, so a value here means the control
            // refused it.
            EXPECT_NE(game.ui().Press(*control), std::nullopt) << name << " answered under " << c.top;
            // The tap goes by position, through whatever lies on top at that point. If it hit
            // something that closes the top panel, the check after the loop would fail.
            game.Tap(engine::UIRect::ScreenRectOf(*control).Center());
            game.RunFrames(2);
        }
        // These look for the effects of a press that got through: a panel closed, the quit
        // question raised, the game asked to quit or the sound flipped.
        EXPECT_TRUE(game.Shown(c.top)) << c.top;
        EXPECT_TRUE(game.Shown("canvasSettings")) << c.top;
        EXPECT_FALSE(game.Shown("canvasQuitConfirm")) << c.top;
        EXPECT_FALSE(game.QuitRequested()) << c.top;
        EXPECT_EQ(game.settings->sound, sound) << c.top;
        // The keys walk only the top panel's own buttons.
        for (Key key : {Key::Down, Key::Left, Key::Up, Key::Right, Key::Down, Key::Left}) {
            Press(game, key);
            // Has to stop the test when nothing is focused, since the next check dereferences the
            // button.
            ASSERT_NE(game.ui().FocusedButton(), nullptr) << c.top;
            EXPECT_TRUE(Inside(game.ui().FocusedButton()->gameObject(), c.topButtons))
                << c.top << " let the keys reach " << FocusedName(game);
        }
    }
}

// Each case reaches its screen by a script in a fresh game, then sends one Escape. The screen must
// be gone and the quit question must not have come up in its place.
TEST(ScreenOnTop, BackLeavesEachScreenForTheOneItCameFromAndNeverAsksToQuitThere) {
    struct Case {
        const char* script;
        const char* screen;
    };
    const Case cases[] = {
        {"at 0.5 click shopButton\n", "canvasShop"},
        {"at 0.2 call AnimalPicture.RewardAnimal Zebra\nat 1.4 click pickRunnerButton\n", "canvasAnimalPicker"},
        {"at 0.5 click settingsButton\nat 0.7 click resetButton\nat 0.9 click resetConfirmButton\n",
         "canvasResetConfirmed"},
        {"at 0.5 click bookButton\nat 0.7 call GameManager._DevEnableLevelSelector\n"
         "at 0.7 call UIManager._ShowAnimCanvas canvasLevelPicker\n",
         "canvasLevelPicker"},
    };
    for (const Case& c : cases) {
        GameHarness game;
        ASSERT_TRUE(game.Play(c.script).empty()) << c.screen;
        // The wait lets the script's last step finish showing its screen. Without the check that
        // follows, a screen that never opened would pass as one that Back had closed.
        game.RunFor(1.0f);
        ASSERT_TRUE(game.Shown(c.screen)) << c.screen;
        Press(game, Key::Escape);
        game.RunFor(1.0f);
        EXPECT_FALSE(game.Shown(c.screen)) << c.screen;
        EXPECT_FALSE(game.Shown("canvasQuitConfirm")) << c.screen;
    }
}

TEST(ScreenOnTop, BackUnderTheEraseQuestionClosesOnlyTheQuestionAndEnterPressesCancel) {
    GameHarness game;
    // The coins are the witness: 700 before the erase question is opened, and still 700 at the end
    // if Enter did not confirm it.
    game.gm->Restore(game::Resource::Coin, 700);
    ASSERT_TRUE(game.Play("at 0.2 click settingsButton\nat 0.4 click resetButton\n").empty());
    Press(game, Key::Escape);
    EXPECT_FALSE(game.Shown("canvasReset"));
    EXPECT_TRUE(game.Shown("canvasSettings"));
    EXPECT_FALSE(game.Shown("canvasQuitConfirm"));

    // Escape closed the question, so it is opened again by name; nullopt means the press was
    // taken.
    ASSERT_EQ(game.ui().Press("resetButton"), std::nullopt);
    game.RunFrames(2);
    // No arrow key is sent first, so Enter acts on whatever the question focuses by itself. The
    // panel has to close with the coins untouched, which tells cancel from confirm.
    Press(game, Key::Return);
    EXPECT_FALSE(game.Shown("canvasReset"));
    EXPECT_EQ(game.gm->Coins(), 700) << "an unwalked Enter erased everything";
}

// The script leaves Settings through direct calls, all at 0.6, with no button or Back pressed on
// the question. It can then close only as a consequence of its screen being hidden.
TEST(ScreenOnTop, ASettingsScreenLeftBehindClosesTheQuestionItOpened) {
    GameHarness game;
    ASSERT_TRUE(game.Play("at 0.2 click settingsButton\n"
                          "at 0.4 click resetButton\n"
                          "at 0.6 call UIManager._HideCanvas canvasSettings\n"
                          "at 0.6 call UIManager._ShowCanvas canvasTop\n"
                          "at 0.6 call UIManager.TriggerStartTextAnim START\n")
                    .empty());
    EXPECT_FALSE(game.Shown("canvasReset")) << "the question floats over the start screen";
    // No screen may be left on top of the start screen, and shopButton must take a press by name,
    // which a control under an open question refuses.
    EXPECT_EQ(game.ui().TopScreen(), nullptr);
    EXPECT_EQ(game.ui().Press("shopButton"), std::nullopt);
}

}  // namespace
