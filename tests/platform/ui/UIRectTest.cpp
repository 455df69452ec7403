/*
 * Checks where UI elements end up on the 1280x720 screen, given their layout, their parents and
 * their animated scale and offset. Expected boxes are worked out by hand and compared with
 * ScreenRect(), which resolves an element through its chain of parents up to the nearest canvas.
 * One test also compares that result with the box the UI system really draws, since the two must
 * agree.
 */
#include <gtest/gtest.h>

#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UISystem.h"

using namespace engine;

namespace {

void ExpectRect(Rect actual, Rect expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.w, expected.w, 1e-3f);
    EXPECT_NEAR(actual.h, expected.h, 1e-3f);
}

struct UIRectTest : ::testing::Test {
    Scene scene;
    GameObject& canvas = UIFactory::MakeCanvas(scene, "Canvas");

    // The element gets a UIRect and nothing visible, so a test that draws has to add an image
    // itself.
    UIRect& Element(GameObject& parent, const std::string& name, const UILayout& layout) {
        return scene.CreateObject(name, &parent).AddComponent<UIRect>(layout);
    }
};

}  // namespace

// The box's corner is the parent's corner + anchor * parent size + offset - pivot * own size, with
// y growing downwards. For the bottom centre case, x = 640 - 100 = 540 and y = 720 - 30 - 50 =
// 640.
TEST_F(UIRectTest, AnchorPivotAndOffsetPlaceARootElement) {
    struct Case {
        Vec2 anchor, pivot, offset;
        Rect expected;
    };
    const Case cases[] = {
        {{0, 0}, {0, 0}, {10, 20}, {10, 20, 200, 50}},              // top-left corner
        {{1, 0}, {1, 0}, {-10, 10}, {1070, 10, 200, 50}},           // top-right corner
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {540, 335, 200, 50}},  // centred
        {{0.5f, 1}, {0.5f, 1}, {0, -30}, {540, 640, 200, 50}},      // bottom centre, lifted
        {{1, 1}, {0, 0}, {0, 0}, {1280, 720, 200, 50}},             // hangs off the bottom-right corner
    };
    for (const Case& c : cases) {
        // At() takes anchor, size, offset, pivot, while the table lists the pivot before the
        // offset.
        UIRect& rect = Element(canvas, "e", UILayout::At(c.anchor, {200, 50}, c.offset, c.pivot));
        SCOPED_TRACE(testing::Message() << "anchor " << c.anchor.x << "," << c.anchor.y);
        ExpectRect(rect.ScreenRect(), c.expected);
    }
}

TEST_F(UIRectTest, NestedElementsLayOutInTheirParentsBox) {
    UIRect& panel = Element(canvas, "Panel", UILayout::Centered({400, 300}));
    ExpectRect(panel.ScreenRect(), {440, 210, 400, 300});

    UIRect& corner = Element(panel.gameObject(), "Corner", UILayout::At({0, 1}, {100, 40}, {20, -20}, {0, 1}));
    // Anchor and pivot are both bottom-left: x = 440 + 20 and y = 210 + 300 - 20 - 40.
    ExpectRect(corner.ScreenRect(), {460, 450, 100, 40});

    UIRect& fill = Element(panel.gameObject(), "Fill", UILayout::Fill({10, 20, 30, 40}));
    // The insets are left, top, right, bottom: the width is 400 - 10 - 30 = 360 and the height 300
    // - 20 - 40 = 240.
    ExpectRect(fill.ScreenRect(), {450, 230, 360, 240});

    // A stretched child of a stretched child keeps insetting.
    UIRect& inner = Element(fill.gameObject(), "Inner", UILayout::Fill({5, 5, 5, 5}));
    ExpectRect(inner.ScreenRect(), {455, 235, 350, 230});

    // An object without a UIRect in between passes its parent's box through.
    GameObject& group = scene.CreateObject("Group", &panel.gameObject());
    UIRect& grouped = Element(group, "Grouped", UILayout::At({1, 0}, {50, 50}, {}, {1, 0}));
    // The right edge meets the panel's right edge: 440 + 400 - 50 = 790.
    ExpectRect(grouped.ScreenRect(), {790, 210, 50, 50});
    ExpectRect(UIRect::ScreenRectOf(group), {440, 210, 400, 300});
}

TEST_F(UIRectTest, AnimatedLookScalesAboutThePivotAndCarriesChildren) {
    UIRect& panel = Element(canvas, "Panel", UILayout::Centered({400, 300}));
    UIRect& child = Element(panel.gameObject(), "Child", UILayout::At({0, 1}, {100, 40}, {20, -20}, {0, 1}));

    panel.animatedScale = 0.5f;
    // Half size about the pivot at (640, 360). The child, at (460, 450) when unscaled, moves to
    // 640 - 180 / 2 = 550 and 360 + 90 / 2 = 405.
    ExpectRect(panel.ScreenRect(), {540, 285, 200, 150});
    // The child shrinks towards the panel's pivot (the screen centre), not its own.
    ExpectRect(child.ScreenRect(), {550, 405, 50, 20});

    // The child's own shift is scaled by the panel too.
    child.animatedOffset = {10, 0};
    // The shift of 10 counts in the panel's scaled space, so the child moves 5 pixels on screen.
    ExpectRect(child.ScreenRect(), {555, 405, 50, 20});

    panel.animatedScale = 1.0f;
    panel.animatedOffset = {0, 100};
    // At full scale the child's own shift counts whole, 460 + 10 = 470, and the panel's shift adds
    // 100 to y.
    ExpectRect(child.ScreenRect(), {470, 550, 100, 40});
}

// Off-centre pivots and scales above and below 1 are mixed at several levels, so applying the
// steps in a different order in either calculation would give boxes that differ.
TEST_F(UIRectTest, TheDrawnBoxMatchesScreenRectUnderNestedLooks) {
    UIRect& panel = Element(canvas, "Panel", UILayout::At({0.25f, 0.75f}, {300, 200}, {5, -7}, {0.2f, 0.9f}));
    UIRect& middle = Element(panel.gameObject(), "Middle", UILayout::Fill({12, 8, 20, 4}));
    UIRect& leaf = Element(middle.gameObject(), "Leaf", UILayout::At({1, 0}, {40, 30}, {-3, 9}, {1, 0}));
    leaf.gameObject().AddComponent<UIImage>();
    panel.animatedScale = 0.7f;
    panel.animatedOffset = {-15, 4};
    middle.animatedScale = 1.3f;
    leaf.animatedOffset = {2, 2};

    DrawList list;
    scene.System<UISystem>().Draw(list);
    // Only the leaf has an image, so the single command must be its box.
    ASSERT_EQ(list.Commands().size(), 1u);
    ExpectRect(list.Commands()[0].box, leaf.ScreenRect());
}

TEST_F(UIRectTest, ACanvasIsARootWhateverItHangsUnder) {
    UIRect& holder = Element(canvas, "Holder", UILayout::Centered({100, 100}));
    GameObject& inner = UIFactory::MakeCanvas(scene, "InnerCanvas");
    inner.SetParent(&holder.gameObject());
    UIRect& e = Element(inner, "E", UILayout::At({0, 0}, {10, 10}, {}, {0, 0}));
    // Laid out inside the holder, the element would sit at (590, 310); the canvas between them
    // starts again from the screen's corner.
    ExpectRect(e.ScreenRect(), {0, 0, 10, 10});
}
