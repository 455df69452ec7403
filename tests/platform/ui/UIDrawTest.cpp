/*
 * Builds small UI trees on the fixture's canvas, has the UI system draw them into a DrawList and
 * checks the recorded commands as plain data: their order, kind, boxes, source rectangles and
 * colours. Where a test changes the tree and draws again, it uses an emptied or new list, so a
 * check sees the latest draw alone. The later tests switch, add and destroy canvases and
 * components between draws, which shows that a draw follows the tree as it is at that moment.
 */
#include <gtest/gtest.h>

#include "UITestScene.h"

using namespace engine;

namespace {

using UIDrawTest = UITestScene;

// The size is given apart from the 4x4 image the callback makes, so a test can choose any aspect
// ratio without matching pixels.
SpritePtr MakeSprite(Vec2 size) {
    return std::make_shared<Sprite>("s", size, [] { return Image(4, 4); });
}

// Each field is compared on its own, so a failure shows which one is off; the tolerance absorbs
// float rounding in the layout sums.
void ExpectRect(Rect actual, Rect expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.w, expected.w, 1e-3f);
    EXPECT_NEAR(actual.h, expected.h, 1e-3f);
}

}  // namespace

TEST_F(UIDrawTest, CanvasesDrawBySortingOrderElementsDepthFirstImagesBeforeTexts) {
    GameObject& top = UIFactory::MakeCanvas(scene, "Top", 10);
    UIFactory::MakeImage(top, "TopImage", Box(0, 0, 10, 10), nullptr);
    // Puts this canvas below Top's 10. TopImage is made before the elements here, so the order in
    // which elements are made cannot explain the result.
    canvas.GetComponent<Canvas>()->sortingOrder = 0;
    GameObject& panel = UIFactory::MakePanel(canvas, "Panel", UILayout::Fill(), Color{0, 0, 0, 1});
    GameObject& titled = UIFactory::MakeImage(panel, "Titled", Box(0, 0, 10, 10), nullptr);
    titled.AddComponent<UIText>("Title");
    UIFactory::MakeText(panel, "After", Box(0, 0, 10, 10), "After");

    DrawList list;
    ui.Draw(list);
    std::vector<std::string> order;
    for (const DrawCommand& c : list.Commands())
        order.push_back(c.kind == DrawCommand::Kind::Text ? "text:" + c.text : "box");
    // In turn: the panel's box, Titled's box and then its own text, the sibling After, and last
    // TopImage from the higher canvas. Titled's text comes before After because an element is
    // finished before its next sibling starts.
    EXPECT_EQ(order, (std::vector<std::string>{"box", "box", "text:Title", "text:After", "box"}));
    EXPECT_EQ(list.Commands().back().box.w, 10.0f) << "the higher canvas draws last";
}

TEST_F(UIDrawTest, PanelOpacityMultipliesDownAndTransparentElementsAreSkipped) {
    GameObject& outer = UIFactory::MakePanel(canvas, "Outer", UILayout::Fill());
    GameObject& inner = UIFactory::MakePanel(outer, "Inner", UILayout::Fill());
    UIFactory::MakeImage(inner, "Image", Box(0, 0, 10, 10), nullptr, Color{1, 0, 0, 0.8f});
    UIFactory::MakeText(inner, "Text", Box(0, 0, 10, 10), "hi", 24, Color{0, 1, 0, 1});
    UIFactory::MakeImage(inner, "Clear", Box(0, 0, 10, 10), nullptr, Color{1, 1, 1, 0});
    UIFactory::MakeText(inner, "Empty", Box(0, 0, 10, 10), "");
    outer.GetComponent<Panel>()->opacity = 0.5f;
    inner.GetComponent<Panel>()->opacity = 0.5f;

    DrawList list;
    ui.Draw(list);
    // Only Image and Text are left: Clear has zero alpha, Empty has no characters, and panels made
    // without a colour add no box.
    ASSERT_EQ(list.Commands().size(), 2u);
    // The two panels give 0.5 * 0.5 = 0.25, so the image's alpha of 0.8 becomes 0.2. Red stays at
    // 1, as opacity scales alpha alone.
    EXPECT_FLOAT_EQ(list.Commands()[0].color.a, 0.8f * 0.25f);
    EXPECT_FLOAT_EQ(list.Commands()[0].color.r, 1.0f);
    EXPECT_FLOAT_EQ(list.Commands()[1].color.a, 0.25f);

    // A zero on the outer panel hides the whole subtree, although the inner panel still has 0.5.
    outer.GetComponent<Panel>()->opacity = 0.0f;
    list.Clear();
    ui.Draw(list);
    EXPECT_TRUE(list.Commands().empty());
}

TEST_F(UIDrawTest, FillAmountCropsTheBoxAndTheSourceFromTheLeft) {
    SpritePtr bar = MakeSprite({4, 1});
    GameObject& o = UIFactory::MakeImage(canvas, "Bar", Box(100, 50, 400, 40), bar);
    UIImage& image = *o.GetComponent<UIImage>();
    // Shows the right half of the texture, so the crop has to work inside this part and not on the
    // full 0 to 1 range.
    image.uvRect = {0.5f, 0.0f, 0.5f, 1.0f};
    image.fillAmount = 0.25f;

    DrawList list;
    ui.Draw(list);
    ASSERT_EQ(list.Commands().size(), 1u);
    const DrawCommand& c = list.Commands()[0];
    EXPECT_EQ(c.kind, DrawCommand::Kind::Sprite);
    ExpectRect(c.box, {100, 50, 100, 40});
    // Both widths are scaled by the fill: the box goes from 400 to 100 and the source from 0.5 to
    // 0.125. The left edges stay at 100 and 0.5, so the picture is cut off and not squeezed.
    ExpectRect(c.source, {0.5f, 0.0f, 0.125f, 1.0f});

    // A plain box is cropped the same way; nothing is drawn at zero fill.
    image.sprite = nullptr;
    list.Clear();
    ui.Draw(list);
    ASSERT_EQ(list.Commands().size(), 1u);
    EXPECT_EQ(list.Commands()[0].kind, DrawCommand::Kind::FillRect);
    ExpectRect(list.Commands()[0].box, {100, 50, 100, 40});
    image.fillAmount = 0.0f;
    list.Clear();
    ui.Draw(list);
    EXPECT_TRUE(list.Commands().empty());
}

TEST_F(UIDrawTest, PreserveAspectFitsTheSpriteCentredInTheBox) {
    GameObject& o = UIFactory::MakeImage(canvas, "Icon", Box(0, 0, 200, 100), MakeSprite({1, 1}));
    o.GetComponent<UIImage>()->preserveAspect = true;
    DrawList list;
    ui.Draw(list);
    ASSERT_EQ(list.Commands().size(), 1u);
    // A square sprite in a 200x100 box is limited by the height, so it is drawn 100x100 with (200
    // - 100) / 2 = 50 left free on each side.
    ExpectRect(list.Commands()[0].box, {50, 0, 100, 100});
}

TEST_F(UIDrawTest, ButtonImagesAreTintedWhileHeldAndWhenDisabled) {
    // The base colour is white, so the drawn colour can be compared with the tint itself.
    GameObject& button = UIFactory::MakeButton(canvas, "Go", Box(0, 0, 100, 100), "Go", {}, Color{1, 1, 1, 1});
    UIButton& clicks = *button.GetComponent<UIButton>();
    // Draws anew at each call. Command 0 is the button's image, since an image comes before any
    // text.
    auto imageColor = [&] {
        DrawList list;
        ui.Draw(list);
        return list.Commands().at(0).color;
    };
    EXPECT_EQ(imageColor(), clicks.normalTint);
    Down({50, 50});
    EXPECT_EQ(imageColor(), clicks.pressedTint);
    Up();
    EXPECT_EQ(imageColor(), clicks.normalTint);
    // No frame runs between this and the draw, so the disabled tint has to be chosen while
    // drawing.
    clicks.interactable = false;
    EXPECT_EQ(imageColor(), clicks.disabledTint);
}

TEST_F(UIDrawTest, CanvasesThatComeAndGoBetweenFramesAreFollowed) {
    // Each image here gives one command, so the count tells how many canvases were drawn.
    const auto images = [&] {
        DrawList list;
        ui.Draw(list);
        return list.Commands().size();
    };
    UIFactory::MakeImage(canvas, "Backdrop", Box(0, 0, 10, 10), nullptr);
    EXPECT_EQ(images(), 1u);

    GameObject& later = UIFactory::MakeCanvas(scene, "Later", 5);
    UIFactory::MakeImage(later, "LaterImage", Box(0, 0, 10, 10), nullptr);
    EXPECT_EQ(images(), 2u) << "a canvas made after a frame draws in the next";

    later.SetActive(false);
    EXPECT_EQ(images(), 1u) << "a canvas switched off";
    later.SetActive(true);
    later.GetComponent<Canvas>()->enabled = false;
    EXPECT_EQ(images(), 1u) << "a canvas component switched off";
    later.GetComponent<Canvas>()->enabled = true;
    EXPECT_EQ(images(), 2u);

    // Destroy only marks the object, and it is removed in FlushDestroyed. The canvas must stop
    // drawing in between as well as afterwards.
    scene.Destroy(later);
    EXPECT_EQ(images(), 1u) << "a canvas about to be destroyed";
    scene.FlushDestroyed();
    EXPECT_EQ(images(), 1u);

    // Destroys the component and not its object: Backdrop and its parent still exist but no longer
    // belong to a canvas.
    scene.Destroy(*canvas.GetComponent<Canvas>());
    scene.FlushDestroyed();
    EXPECT_EQ(images(), 0u) << "an object whose canvas component was removed";
}

TEST_F(UIDrawTest, ComponentsAddedToOrRemovedFromAnElementShowInTheNextFrame) {
    GameObject& holder = UIFactory::MakePanel(canvas, "Holder", UILayout::Fill());
    GameObject& element = UIFactory::MakeImage(holder, "Element", Box(0, 0, 10, 10), nullptr);
    const auto drawn = [&] {
        DrawList list;
        ui.Draw(list);
        std::vector<std::string> kinds;
        for (const DrawCommand& c : list.Commands())
            kinds.push_back(c.kind == DrawCommand::Kind::Text ? "text:" + c.text : "box");
        return kinds;
    };
    EXPECT_EQ(drawn(), (std::vector<std::string>{"box"}));

    auto& label = element.AddComponent<UIText>("Label");
    EXPECT_EQ(drawn(), (std::vector<std::string>{"box", "text:Label"})) << "a text added after a frame";

    // The holder already has the Panel that MakePanel gave it, so this is a second one; a zero in
    // either is enough to hide what is below.
    holder.AddComponent<Panel>().opacity = 0.0f;
    EXPECT_TRUE(drawn().empty()) << "a see-through panel added over it";
    // The last Panel in the list is the one just added; the factory's own stays.
    scene.Destroy(*holder.GetComponents<Panel>().back());
    scene.FlushDestroyed();
    EXPECT_EQ(drawn().size(), 2u) << "the panel taken away again";

    scene.Destroy(label);
    scene.FlushDestroyed();
    EXPECT_EQ(drawn(), (std::vector<std::string>{"box"})) << "the text removed";
    EXPECT_EQ(ui.HitTest({5, 5}), &element);
    element.AddComponent<UIButton>();
    // With the image no longer a target, only the button can make the element hittable.
    element.GetComponent<UIImage>()->raycastTarget = false;
    EXPECT_EQ(ui.HitTest({5, 5}), &element) << "a button added makes it hittable by itself";
}
