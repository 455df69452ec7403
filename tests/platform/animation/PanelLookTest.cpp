/*
 * Checks that an animator's tween looks reach the panel and rectangle on the same object. The
 * fixture walks a menu through its states with triggers and exit times, and the tests read
 * opacity, scale and offset after a counted number of ticks. A last test covers the easing curves
 * that shape those values.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/animation/Animator.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/UIRect.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A menu panel with the usual Hidden -> Enter -> Shown -> Exit -> Hidden looks.
struct PanelLookTest : ::testing::Test {
    Scene scene;
    // Each member is built from the ones above it, so their order matters. The Panel and UIRect
    // are fetched from the object MakePanel returns and dereferenced at once, so it has to carry
    // both.
    GameObject& canvas = UIFactory::MakeCanvas(scene, "Canvas");
    GameObject& menu = UIFactory::MakePanel(canvas, "Menu", UILayout::Centered({400, 300}));
    Panel& panel = *menu.GetComponent<Panel>();
    UIRect& rect = *menu.GetComponent<UIRect>();
    Animator& animator = menu.AddComponent<Animator>();

    PanelLookTest() {
        // Start and end values are equal, so the state, having no length, shows one fixed look.
        // Each look names just the properties it drives.
        animator.AddState("Hidden", 0.0f).WithLook(TweenLook{}.Opacity(0, 0).Scale(0.5f, 0.5f));
        animator.AddState("Enter", 0.4f)
            .WithLook(TweenLook{}.Opacity(0, 1).Scale(0.5f, 1).Offset({0, 100}, {0, 0}).Ease(Easing::EaseOut));
        animator.AddState("Shown", 0.0f).WithLook(TweenLook{}.Opacity(1, 1).Scale(1, 1));
        animator.AddState("Exit", 0.2f).WithLook(TweenLook{}.Opacity(1, 0));
        animator.AddTransition("Hidden", "Enter").OnTrigger("SHOW");
        animator.AddTransition("Enter", "Shown").AfterExitTime();
        animator.AddTransition("Shown", "Exit").OnTrigger("FADE");
        animator.AddTransition("Exit", "Hidden").AfterExitTime();
    }
    void Run(float seconds) {
        const int frames = static_cast<int>(std::lround(seconds / kFrame));
        for (int i = 0; i < frames; ++i) scene.Tick(kFrame);
    }
};

}  // namespace

TEST_F(PanelLookTest, TheEnterLookEasesFromItsStartToItsEndValues) {
    scene.Tick(kFrame);
    EXPECT_EQ(panel.opacity, 0.0f);
    EXPECT_EQ(rect.animatedScale, 0.5f);

    animator.SetTrigger("SHOW");
    scene.Tick(kFrame);
    ASSERT_EQ(animator.CurrentStateName(), "Enter");
    EXPECT_EQ(panel.opacity, 0.0f) << "the first frame of a state shows its start";
    EXPECT_EQ(rect.animatedOffset, (Vec2{0, 100}));

    Run(0.2f);  // halfway: ease-out has covered three quarters
    EXPECT_NEAR(panel.opacity, 0.75f, 1e-3f);
    // With p = 0.75 the scale is 0.5 + 0.5 * 0.75 = 0.875, and 100 * (1 - 0.75) = 25 of the offset
    // is left.
    EXPECT_NEAR(rect.animatedScale, 0.875f, 1e-3f);
    EXPECT_NEAR(rect.animatedOffset.y, 25.0f, 0.1f);

    // 15 more frames after the first 12 pass the 24 of Enter, so Shown has taken over.
    Run(0.25f);
    EXPECT_EQ(animator.CurrentStateName(), "Shown");
    EXPECT_EQ(panel.opacity, 1.0f);
    EXPECT_EQ(rect.animatedScale, 1.0f);
    // The look of Shown names no offset, so this makes sure nothing of Enter's slide is left over.
    EXPECT_EQ(rect.animatedOffset, (Vec2{0, 0}));
    EXPECT_EQ(rect.ScreenRect(), (Rect{440, 210, 400, 300}));
}

TEST_F(PanelLookTest, FadingOutReachesZeroAndReturnsToHidden) {
    scene.Tick(kFrame);
    animator.SetTrigger("SHOW");
    // 36 frames leave room for the 24 of Enter, so Shown is reached before FADE is set.
    Run(0.6f);
    animator.SetTrigger("FADE");
    scene.Tick(kFrame);
    // Six of the twelve frames of Exit, about halfway through the fade. The 12 further frames
    // below run past its end.
    Run(0.1f);
    EXPECT_GT(panel.opacity, 0.0f);
    EXPECT_LT(panel.opacity, 1.0f);
    Run(0.2f);
    EXPECT_EQ(animator.CurrentStateName(), "Hidden");
    EXPECT_EQ(panel.opacity, 0.0f);
}

TEST(Easing, CurvesStartAtZeroEndAtOneAndClampOutside) {
    for (Easing e : {Easing::Linear, Easing::EaseIn, Easing::EaseOut, Easing::EaseInOut}) {
        // The ends are compared exactly, since a finished look has to land on its target and not
        // merely near it.
        EXPECT_EQ(Ease(e, 0.0f), 0.0f);
        EXPECT_EQ(Ease(e, 1.0f), 1.0f);
        EXPECT_EQ(Ease(e, -1.0f), 0.0f);
        EXPECT_EQ(Ease(e, 2.0f), 1.0f);
    }
    EXPECT_EQ(Ease(Easing::Linear, 0.25f), 0.25f);
    // Here only the side of the straight line is tested; the panel test above pins EaseOut to 0.75
    // at the midpoint.
    EXPECT_GT(Ease(Easing::EaseOut, 0.25f), 0.25f);
    EXPECT_LT(Ease(Easing::EaseIn, 0.25f), 0.25f);
    EXPECT_EQ(Ease(Easing::EaseInOut, 0.5f), 0.5f);
}
