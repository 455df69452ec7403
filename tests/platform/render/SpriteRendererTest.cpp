/*
 * Checks where a SpriteRenderer says it is and what it puts in a DrawList, on scenes built in the
 * test and with no backend. Bounds() answers in world units with y up, from the object's world
 * position, its scale, the pivot and the size override. DrawWorld() takes the same placement
 * through a WorldView into reference pixels with y down, and adds a command that carries tint,
 * flip and rotation.
 */
#include <gtest/gtest.h>

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"

using namespace engine;

namespace {

void ExpectRectNear(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.w, expected.w, 1e-4f);
    EXPECT_NEAR(actual.h, expected.h, 1e-4f);
}

// The painter is null, which is enough for tests that stop at bounds and draw commands and need no
// pixels.
SpritePtr MakeSprite(Vec2 size, Vec2 pivot) { return std::make_shared<const Sprite>("test", size, nullptr, pivot); }

}  // namespace

// Width and height stay positive whatever the sign of the scale. Mirrored about its left edge, the
// sprite runs from 1.5 back to 1.5 - 0.4 = 1.1. With the pivot at the top and a y scale of -0.5 it
// stands on y = 2.5 and rises 0.2 * 0.5 = 0.1.
TEST(SpriteRenderer, BoundsFollowPivotScaleAndParentWithoutPainting) {
    struct Case {
        const char* what;
        Vec2 pivot;
        Vec2 scale;
        Rect expected;
    };
    // A 0.4 x 0.2 sprite whose object sits at world (1.5, 2.5) under a parent at (1, 2).
    const Case cases[] = {
        {"centre pivot", {0.5f, 0.5f}, {1, 1}, {1.3f, 2.4f, 0.4f, 0.2f}},
        {"bottom-centre pivot", {0.5f, 0.0f}, {1, 1}, {1.3f, 2.5f, 0.4f, 0.2f}},
        {"lower-left pivot, doubled", {0.0f, 0.0f}, {2, 2}, {1.5f, 2.5f, 0.8f, 0.4f}},
        {"lower-left pivot, mirrored", {0.0f, 0.0f}, {-1, 1}, {1.1f, 2.5f, 0.4f, 0.2f}},
        {"top-right pivot, flipped vertically", {1.0f, 1.0f}, {1, -0.5f}, {1.1f, 2.5f, 0.4f, 0.1f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene scene;
        GameObject& parent = scene.CreateObject("parent", nullptr, {1, 2, 0});
        GameObject& child = scene.CreateObject("child", &parent, {0.5f, 0.5f, 0});
        child.localScale = c.scale;
        SpritePtr sprite = MakeSprite({0.4f, 0.2f}, c.pivot);
        auto& renderer = child.AddComponent<SpriteRenderer>(sprite);
        ExpectRectNear(renderer.Bounds(), c.expected);
        EXPECT_FALSE(sprite->Painted());
    }
}

TEST(SpriteRenderer, SizeOverrideAndVisibility) {
    Scene scene;
    GameObject& o = scene.CreateObject("box", nullptr, {2, 1, 0});
    auto& renderer = o.AddComponent<SpriteRenderer>();
    EXPECT_FALSE(renderer.IsVisible()) << "nothing to show";
    renderer.size = Vec2{0.5f, 1.0f};
    // With no sprite to give a pivot, the box is centred on the object: 2 - 0.5 / 2 = 1.75 and 1 -
    // 1.0 / 2 = 0.5.
    ExpectRectNear(renderer.Bounds(), {1.75f, 0.5f, 0.5f, 1.0f});
    EXPECT_TRUE(renderer.IsVisible());

    renderer.sprite = MakeSprite({0.1f, 0.1f}, {0, 0});
    {
        SCOPED_TRACE("the override wins over the sprite's size");
        // The sprite still supplies the pivot: at (0, 0) the box starts at the object itself.
        ExpectRectNear(renderer.Bounds(), {2.0f, 1.0f, 0.5f, 1.0f});
    }

    // Each switch is turned back on before the next goes off, so each is seen to hide the renderer
    // by itself.
    renderer.visible = false;
    EXPECT_FALSE(renderer.IsVisible());
    renderer.visible = true;
    renderer.enabled = false;
    EXPECT_FALSE(renderer.IsVisible());
    renderer.enabled = true;
    o.SetActive(false);
    EXPECT_FALSE(renderer.IsVisible());
}

TEST(SpriteRenderer, DrawsIntoTheViewWithTintFlipAndRotationAboutThePivot) {
    Scene scene;
    GameObject& o = scene.CreateObject("runner", nullptr, {1.0f, 0.0f, 0});
    SpritePtr sprite = MakeSprite({0.32f, 0.32f}, {0.5f, 0.0f});
    auto& renderer = o.AddComponent<SpriteRenderer>(sprite);
    renderer.color = {1, 0, 0, 0.5f};
    renderer.flipX = true;
    const WorldView view{{1.0f, 0.16f}, 3.2f};  // 225 reference pixels per unit

    DrawList list;
    renderer.DrawWorld(view, list);
    ASSERT_EQ(list.Commands().size(), 1u);
    const DrawCommand& plain = list.Commands()[0];
    EXPECT_EQ(plain.kind, DrawCommand::Kind::Sprite);
    EXPECT_EQ(plain.sprite, sprite);
    EXPECT_EQ(plain.color, renderer.color);
    EXPECT_TRUE(plain.flipX);
    // The sprite's bottom-centre sits 0.16 below the view centre: 36 px under the middle of the screen.
    ExpectRectNear(plain.box, {640 - 36, 360 - 36, 72, 72});

    // Turned a quarter counter-clockwise about its foot, the box centre swings to the left of the foot.
    o.rotation = 90.0f;
    // The pivot is in the middle of the width, so the mirror leaves the box where it is and shows
    // up in flipX alone.
    o.localScale = {-1, 1};
    list.Clear();
    renderer.DrawWorld(view, list);
    const DrawCommand& turned = list.Commands()[0];
    EXPECT_FLOAT_EQ(turned.rotation, 90.0f);
    EXPECT_FALSE(turned.flipX) << "negative scale undoes flipX";
    // The box is the unturned rectangle about the swung centre, with the angle kept beside it. The
    // foot is at (640, 396); the centre goes from 36 above it to 36 left of it, (604, 396), so the
    // corner is (568, 360).
    ExpectRectNear(turned.box, {640 - 36 - 36, 396 - 36, 72, 72});
}

// An upright box goes out as a plain FillRect, a turned one as a Sprite command with the angle.
// One unit is 720 / 3.2 = 225 pixels, so the box reaches 112.5 to each side of the screen centre.
TEST(SpriteRenderer, BoxWithoutSpriteFillsOrRotatesAsTintedPixel) {
    Scene scene;
    GameObject& o = scene.CreateObject("debug", nullptr, {0, 0, 0});
    auto& renderer = o.AddComponent<SpriteRenderer>();
    renderer.size = Vec2{1.0f, 1.0f};
    renderer.color = {0, 1, 0, 1};
    DrawList list;
    renderer.DrawWorld(WorldView{{0, 0}, 3.2f}, list);
    o.rotation = 30.0f;
    renderer.DrawWorld(WorldView{{0, 0}, 3.2f}, list);
    ASSERT_EQ(list.Commands().size(), 2u);
    EXPECT_EQ(list.Commands()[0].kind, DrawCommand::Kind::FillRect);
    ExpectRectNear(list.Commands()[0].box, {640 - 112.5f, 360 - 112.5f, 225, 225});
    EXPECT_EQ(list.Commands()[1].kind, DrawCommand::Kind::Sprite);
    EXPECT_EQ(list.Commands()[1].color, renderer.color);
    EXPECT_FLOAT_EQ(list.Commands()[1].rotation, 30.0f);
}
