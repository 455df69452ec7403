// What the game places at run time keeps clear of what shows beside it: the barn's bobbing arrow of
// the start screen's buttons, the runner's name while picking of the picker's banner, and the
// chaser's shout of the first run's tutorial card. (Overlaps within the layouts are the content
// check's to find.)

#include <gtest/gtest.h>

#include <string>

#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UIRect.h"
#include "scene/ui/LayoutWalk.h"
#include "support/GameHarness.h"

namespace {

using game_test::GameHarness;

// A returning player who owns a second animal, so the barn is open and its panel shows.
game_test::HarnessOptions BarnOpen() {
    // The values are written by a hook handed to the harness's constructor, because a test gets
    // the game only once it is built.
    return {.beforeLoad = [](engine::PreferencesStore& prefs) {
        prefs.SetInt("tutorialPlayed", 1);
        prefs.SetInt("unlockedDog", 1);
    }};
}

// A missing element is recorded with EXPECT, as ASSERT cannot be used in a function that returns a
// value. The caller then goes on with an empty rectangle, but the test has already failed.
engine::Rect ScreenRectOf(GameHarness& game, const std::string& element) {
    engine::GameObject* object = game.ui().FindElement(element);
    EXPECT_NE(object, nullptr) << element;
    return object ? engine::UIRect::ScreenRectOf(*object) : engine::Rect{};
}

// The casts drop fractions: x 12.8, y 40, w 100.5, h 30 reads "(12, 40, 100 x 30)". Two rectangles
// that overlap by less than a pixel can therefore look as if they only touch.
std::string Describe(engine::Rect r) {
    return "(" + std::to_string(static_cast<int>(r.x)) + ", " + std::to_string(static_cast<int>(r.y)) + ", " +
           std::to_string(static_cast<int>(r.w)) + " x " + std::to_string(static_cast<int>(r.h)) + ")";
}

TEST(ScreenOverlap, TheBarnsArrowKeepsClearOfTheStartScreensButtonsAsItBobs) {
    GameHarness game(BarnOpen());
    // Gives the barn's panel time to come up; the arrow's visibility is checked before anything is
    // measured.
    game.RunFor(2.0f);
    engine::GameObject* arrow = game.scene.Find("BarnArrow");
    ASSERT_NE(arrow, nullptr);
    const auto* renderer = arrow->GetComponent<engine::SpriteRenderer>();
    ASSERT_TRUE(renderer && renderer->visible) << "the arrow shows once the barn's panel is up";
    const engine::Camera* camera = engine::Camera::Main(game.scene);
    ASSERT_NE(camera, nullptr);
    // One position would prove little for a moving arrow, so it is measured on 90 frames in a row,
    // the first before any step.
    for (int frame = 0; frame < 90; ++frame) {
        // The sprite's bounds are in world units while the buttons' rectangles are on the screen,
        // so the bounds go through the camera's view before the two are compared.
        const engine::Rect drawn = camera->View().ToScreen(renderer->Bounds());
        // ASSERT ends the test at the first overlap, instead of repeating the same failure for the
        // remaining frames.
        for (const char* button : {"userAdRanchGO", "userAdCoinGO", "pickRunnerButton", "settingsButton"})
            ASSERT_FALSE(scene::Overlap(drawn, ScreenRectOf(game, button)))
                << "the arrow at " << Describe(drawn) << " lies under " << button << " "
                << Describe(ScreenRectOf(game, button));
        game.Step();
    }
}

TEST(ScreenOverlap, TheRunnersNameWhilePickingKeepsClearOfThePickersBanner) {
    GameHarness game(BarnOpen());
    // The picker opens at 2.0, after the same wait the barn's panel gets in the arrow test, and
    // one step to the right follows before the name is measured.
    ASSERT_TRUE(game.Play("at 2.0 click pickRunnerButton\nat 2.5 click pickerRightArrow\n").empty());
    ASSERT_TRUE(game.Shown("canvasAnimalPicker"));
    engine::GameObject* name = game.ui().FindElement("AnimalNameText");
    // A hidden label would make the comparison meaningless, so it must be active first.
    ASSERT_TRUE(name && name->ActiveInHierarchy()) << "the runner's name shows while picking";
    const engine::Rect label = engine::UIRect::ScreenRectOf(*name);
    const engine::Rect banner = ScreenRectOf(game, "pickerTitlePill");
    EXPECT_FALSE(scene::Overlap(label, banner)) << "the name " << Describe(label) << " is under the banner "
                                                << Describe(banner);
}

TEST(ScreenOverlap, TheChasersShoutKeepsClearOfTheTutorialCard) {
    // Built without BarnOpen, so tutorialPlayed is not set and the tap starts a first run, with
    // its tutorial.
    GameHarness game;
    game.Tap(game_test::kOpenGround);
    engine::GameObject* shout = game.ui().FindElement("shoutGO");
    ASSERT_NE(shout, nullptr);
    // Waits at most 480 frames and stops on the first one with the shout active, so the bubble is
    // measured as it appears. The check after the loop tells a shout from a timeout.
    for (int frame = 0; frame < 8 * 60 && !shout->ActiveInHierarchy(); ++frame) game.Step();
    ASSERT_TRUE(shout->ActiveInHierarchy()) << "the chaser shouts as it comes";
    // Both must be up at the same moment; otherwise a lack of overlap would say nothing.
    ASSERT_TRUE(game.ui().FindElement("tutorialGO")->ActiveInHierarchy()) << "the first run's tutorial shows";
    const engine::Rect bubble = engine::UIRect::ScreenRectOf(*shout);
    const engine::Rect card = ScreenRectOf(game, "tutorialGO");
    EXPECT_FALSE(scene::Overlap(bubble, card)) << "the shout " << Describe(bubble) << " covers the tutorial card "
                                               << Describe(card);
}

}  // namespace
