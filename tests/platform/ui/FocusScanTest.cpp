// One-switch play's scan on a scene of its own: the focus walks the buttons in reading order, one
// step an interval, wrapping; a new screen starts it again on its own start; the one switch (any of
// its inputs) presses the focused button, wherever a pointer press lands.

#include <string>
#include <vector>

#include "platform/core/Input.h"
#include "UITestScene.h"

namespace engine {
namespace {

struct FocusScanTest : UITestScene {
    int leftClicks = 0, rightClicks = 0, mainClicks = 0;
    // Two buttons in a row (the left one a little lower) and the screen's main one, largest, below.
    GameObject& left = CountingButton(canvas, "left", Box(100, 110, 200, 80), leftClicks);
    GameObject& right = CountingButton(canvas, "right", Box(900, 100, 200, 80), rightClicks);
    GameObject& main = CountingButton(canvas, "main", Box(400, 500, 300, 100), mainClicks);

    std::string Focused() const {
        const UIButton* focused = ui.FocusedButton();
        return focused ? focused->gameObject().name : "";
    }
    void RunFor(float seconds) {
        for (int frames = static_cast<int>(seconds * 60.0f + 0.5f); frames > 0; --frames) scene.Tick(kFrame);
    }
    void PressKey(Key key) {
        scene.input().SetKey(key, true);
        scene.Tick(kFrame);
        scene.input().SetKey(key, false);
        scene.Tick(kFrame);
    }
    int Clicks() const { return leftClicks + rightClicks + mainClicks; }
};

TEST_F(FocusScanTest, TheFocusStartsOnTheMainButtonAndWalksInReadingOrderOneStepAnIntervalWrapping) {
    ui.SetScanInterval(1.0f);
    scene.Tick(kFrame);
    EXPECT_TRUE(ui.Scanning());
    EXPECT_EQ(Focused(), "main");
    const char* walk[] = {"left", "right", "main", "left"};
    for (const char* next : walk) {
        RunFor(0.9f);
        EXPECT_NE(Focused(), next) << "a step came before its interval";
        RunFor(0.1f);
        EXPECT_EQ(Focused(), next);
    }
    EXPECT_EQ(Clicks(), 0) << "waiting presses nothing";

    // Switched off, the focus stays where it is and keeps still.
    ui.SetScanInterval(0.0f);
    RunFor(2.0f);
    EXPECT_FALSE(ui.Scanning());
    EXPECT_EQ(Focused(), "left");
}

TEST_F(FocusScanTest, ANewScreenStartsTheScanOnItsWayBackAndClosingItStartsTheOneUnderAgain) {
    int okClicks = 0, backClicks = 0;
    GameObject& question = UIFactory::MakePanel(canvas, "question", Box(300, 200, 680, 320), Color{0, 0, 0, 1});
    Panel& screen = *question.GetComponent<Panel>();
    CountingButton(question, "ok", Box(40, 200, 280, 80), okClicks);
    GameObject& back = CountingButton(question, "back", Box(360, 200, 280, 80), backClicks);
    screen.backButtons.push_back(back);
    auto show = [&screen](bool shown) {
        screen.opacity = shown ? 1.0f : 0.0f;
        screen.blocksInput = shown;
    };
    show(false);
    ui.SetScanInterval(1.0f);
    RunFor(1.1f);
    EXPECT_EQ(Focused(), "left");

    show(true);
    scene.Tick(kFrame);
    EXPECT_EQ(Focused(), "back") << "a question starts on its way back, not on its first button";
    RunFor(1.0f);
    EXPECT_EQ(Focused(), "ok") << "then walks its own buttons only";
    RunFor(1.0f);
    EXPECT_EQ(Focused(), "back");

    show(false);
    scene.Tick(kFrame);
    EXPECT_EQ(Focused(), "main") << "the screen under it starts again from its main button";
    EXPECT_EQ(okClicks + backClicks, 0);
}

TEST_F(FocusScanTest, EveryInputOfTheSwitchPressesTheFocusedButtonAndNothingElse) {
    struct Case {
        const char* input;
        Key key;
    };
    const Case cases[] = {{"Space", Key::Space},         {"Enter", Key::Return},    {"a pad's A", Key::GamepadA},
                          {"a bound jump key", Key::J}, {"a pointer press", Key::Space}};
    for (const Case& c : cases) {
        mainClicks = 0;
        scene.input().SetPointerKeys({Key::J, Key::Up});
        ui.SetScanInterval(1.0f);
        scene.Tick(kFrame);
        ASSERT_EQ(Focused(), "main");
        if (std::string(c.input) == "a pointer press") {
            // Pressed on another button: the focused one is pressed, the one under the pointer is not.
            Tap({200, 150});
        } else {
            PressKey(c.key);
        }
        EXPECT_EQ(mainClicks, 1) << c.input;
        EXPECT_EQ(leftClicks + rightClicks, 0) << c.input;
        ui.SetScanInterval(0.0f);
        scene.Tick(kFrame);
    }

    // Not the switch: the arrow keys neither press nor move the focus.
    ui.SetScanInterval(1.0f);
    for (Key key : {Key::Right, Key::Down, Key::Escape}) PressKey(key);
    EXPECT_EQ(Focused(), "main");
    EXPECT_EQ(Clicks(), 1);

    // After a press the focus stays a whole interval, so a choice can be pressed again.
    RunFor(0.8f);
    PressKey(Key::Space);
    RunFor(0.9f);
    EXPECT_EQ(Focused(), "main");
    RunFor(0.2f);
    EXPECT_EQ(Focused(), "left");

    // Scanning off, a pointer press clicks what it lands on again.
    ui.SetScanInterval(0.0f);
    Tap({200, 150});
    EXPECT_EQ(leftClicks, 1);
}

TEST_F(FocusScanTest, AScreenWithOneButtonKeepsItFocusedAndOneWithNoneFocusesNothing) {
    for (GameObject* button : {&left, &right}) button->SetActive(false);
    ui.SetScanInterval(0.8f);
    RunFor(3.0f);
    EXPECT_EQ(Focused(), "main");
    PressKey(Key::Space);
    EXPECT_EQ(mainClicks, 1);

    main.SetActive(false);
    RunFor(1.0f);
    EXPECT_EQ(Focused(), "");
    PressKey(Key::Space);
    left.SetActive(true);
    scene.Tick(kFrame);
    EXPECT_EQ(Focused(), "left") << "a button that comes back is found at once";
    EXPECT_EQ(Clicks(), 1);
}

}  // namespace
}  // namespace engine
