/*
 * Builds small scenes of sprites, a camera and a non-sprite drawable, runs the world pass over
 * them and reads the outcome back from the draw list. Nothing is rasterised: the checks look at
 * recorded commands, their order and the pass's counters. The expected numbers rest on a 1280x720
 * reference screen and a default view 3.2 units high, which gives 225 pixels per unit. The last
 * test checks that mapping directly on a view, without a scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldPass.h"
#include "platform/scene/Scene.h"

using namespace engine;

namespace {

// A drawable that is not a sprite (a tile map, say): it draws one labelled text command.
struct Label : Component, WorldDrawable {
    // In the initialisers the names inside the parentheses are the parameters, so the move empties
    // the argument and not the member.
    Label(std::string text, int order) : text(std::move(text)), order(order) {}
    int SortingOrder() const override { return order; }
    // The view is ignored, so this command does not depend on where the object stands.
    void DrawWorld(const WorldView&, DrawList& out) const override { out.DrawText(text, {}, 10, {}); }
    std::string text;
    int order;
};

// Each sprite gets its own name so the draw order can be read back from the commands.
class WorldPassTest : public ::testing::Test {
protected:
    // The name goes to both the object and its sprite, because Drawn() reads it back from the
    // sprite. The 0.2 x 0.2 size matters to the culling test's edge positions.
    SpriteRenderer& AddSprite(const std::string& name, Vec3 position, int order) {
        GameObject& o = scene.CreateObject(name, nullptr, position);
        return o.AddComponent<SpriteRenderer>(std::make_shared<const Sprite>(name, Vec2{0.2f, 0.2f}, nullptr), order);
    }
    // Background rectangles are neither Sprite nor Text and so drop out; a test that cares about
    // them must look at the commands itself.
    std::vector<std::string> Drawn() const {
        std::vector<std::string> names;
        for (const DrawCommand& c : list.Commands()) {
            if (c.kind == DrawCommand::Kind::Sprite) names.push_back(c.sprite->Name());
            if (c.kind == DrawCommand::Kind::Text) names.push_back(c.text);
        }
        return names;
    }
    Camera& AddCamera(Vec3 position) {
        Camera& camera = scene.CreateObject("camera", nullptr, position).AddComponent<Camera>();
        camera.background = Color::FromHex(0x336699);
        return camera;
    }

    // GoogleTest builds a new fixture for every test, so objects and commands do not carry over.
    Scene scene;
    DrawList list;
    WorldPass pass;
};

}  // namespace

TEST_F(WorldPassTest, NothingWithoutACamera) {
    AddSprite("a", {}, 0);
    // Without a camera not even a background is recorded, since its colour belongs to the camera.
    EXPECT_FALSE(pass.Draw(scene, list));
    EXPECT_TRUE(list.Commands().empty());
}

// Two ties are set up on purpose: back1 and back2 share order -1, tiles and mid share order 0. The
// second tie mixes a Label with a sprite, so both kinds must be sorted in one sequence and not
// kind by kind.
TEST_F(WorldPassTest, BackgroundFirstThenSortingOrderThenCreationOrder) {
    AddCamera({0, 0, -10});
    AddSprite("front", {0, 0, 0}, 5);
    AddSprite("back1", {0.1f, 0, 0}, -1);
    scene.CreateObject("tiles").AddComponent<Label>("tiles", 0);
    AddSprite("back2", {0.2f, 0, 0}, -1);
    AddSprite("mid", {0.3f, 0, 0}, 0);

    ASSERT_TRUE(pass.Draw(scene, list));
    ASSERT_FALSE(list.Commands().empty());
    const DrawCommand& background = list.Commands()[0];
    EXPECT_EQ(background.kind, DrawCommand::Kind::FillRect);
    EXPECT_EQ(background.color, Color::FromHex(0x336699));
    EXPECT_EQ(background.box, (Rect{0, 0, kReferenceWidth, kReferenceHeight}));
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"back1", "back2", "tiles", "mid", "front"}));
}

TEST_F(WorldPassTest, LeavesOutHiddenDisabledInactiveAndOffscreenSprites) {
    AddCamera({0, 0, 0});  // shows x in [-2.844, 2.844], y in [-1.6, 1.6]
    AddSprite("shown", {0, 0, 0}, 0);
    AddSprite("hidden", {0, 0, 0}, 0).visible = false;
    AddSprite("disabled", {0, 0, 0}, 0).enabled = false;
    AddSprite("inactive", {0, 0, 0}, 0).gameObject().SetActive(false);
    // Spans x 2.8 to 3.0, so it overlaps the right edge at 2.844; the next sprite starts at 2.9
    // and misses it.
    AddSprite("edge", {2.9f, 0, 0}, 0);                                   // half of it still on screen
    AddSprite("right", {3.0f, 0, 0}, 0);                                  // just beyond the right edge
    AddSprite("below", {0, -1.75f, 0}, 0);                                // just below the bottom
    // Unrotated, its bottom would be at 1.62, above the 1.6 limit. Turned by 45 degrees, the half
    // diagonal of about 0.141 brings a corner down to about 1.579, so culling has to take rotation
    // into account.
    AddSprite("turned", {0, 1.72f, 0}, 0).gameObject().rotation = 45.0f;  // a corner pokes in
    Label& label = scene.CreateObject("label").AddComponent<Label>("label", 0);
    label.enabled = false;

    ASSERT_TRUE(pass.Draw(scene, list));
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"shown", "edge", "turned"}));
    // The two are "right" and "below". Hidden, disabled and inactive sprites are left out without
    // being counted as culled.
    EXPECT_EQ(pass.LastStats().culled, 2u);
    EXPECT_EQ(pass.LastStats().drawn, 3u);
}

TEST_F(WorldPassTest, MainCameraIsTheFirstActiveOneAndFollowsItsParent) {
    Camera& off = AddCamera({100, 0, 0});
    off.gameObject().SetActive(false);
    Camera& main = AddCamera({0, 0, 0});
    EXPECT_EQ(Camera::Main(scene), &main);

    GameObject& runner = scene.CreateObject("runner", nullptr, {5, 1, 0});
    main.gameObject().SetParent(&runner, false);
    main.gameObject().SetLocalPosition({2, 0, -10});
    // The runner's (5, 1) plus the local (2, 0) gives (7, 1); the depth of -10 plays no part in
    // the view.
    EXPECT_EQ(main.View().center, (Vec2{7, 1}));
    EXPECT_FLOAT_EQ(main.View().unitsHigh, 3.2f);

    // A sprite at the runner's position is on screen only through the followed view.
    AddSprite("near runner", {6, 1, 0}, 0);
    // The followed view covers x from about 4.16 to 9.84. A view still at the origin would end at
    // 2.844, and the sprite, which starts at 5.9, would be culled.
    ASSERT_TRUE(pass.Draw(scene, list));
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"near runner"}));
}

// World y grows upwards and screen y downwards, so a rect's lower-left world corner becomes its
// top-left screen corner. The cell's top is 0.16 * 225 = 36 pixels above the centre, hence y = 360
// - 36.
TEST(WorldView, MapsWorldRectsToReferencePixels) {
    const WorldView view{{10.0f, 2.0f}, 3.2f};
    EXPECT_FLOAT_EQ(view.PixelsPerUnit(), 225.0f);
    // One cell of 0.16 whose lower-left corner is the view centre.
    const Rect cell = view.ToScreen(Rect{10.0f, 2.0f, 0.16f, 0.16f});
    EXPECT_FLOAT_EQ(cell.x, 640.0f);
    EXPECT_FLOAT_EQ(cell.y, 360.0f - 36.0f);
    EXPECT_FLOAT_EQ(cell.w, 36.0f);
    EXPECT_FLOAT_EQ(cell.h, 36.0f);
    const Rect visible = view.VisibleWorld();
    const Rect whole = view.ToScreen(visible);
    // Going to world units and back adds float rounding, so these checks allow a small tolerance.
    EXPECT_NEAR(whole.x, 0.0f, 1e-3f);
    EXPECT_NEAR(whole.y, 0.0f, 1e-3f);
    EXPECT_NEAR(whole.w, kReferenceWidth, 1e-3f);
    EXPECT_NEAR(whole.h, kReferenceHeight, 1e-3f);
}
