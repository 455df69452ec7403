// The game camera on the real scene: the runner keeps its place across the view, a jump leaves the
// view's height alone, landing on a higher level eases the view up, a fall into a hole leaves the
// view at the ground line, and the shake moves only the drawn view, briefly.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/runner/Player.h"
#include "game/world/CameraFollow.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/tilemap/Tilemap.h"
#include "support/GameHarness.h"

namespace {

using GameScene = game_test::GameHarness;

// The view's centre above the ground it frames (the ground a bit above the bottom of the view).
constexpr float kFraming = (0.5f - 0.28f) * 3.2f;

struct Running : GameScene {
    Running() {
        Tap({640.0f, 420.0f});
        RunFor(0.5f);
    }
    game::Player& runner() { return *gm->Runner(); }
    engine::GameObject& camera() { return engine::Camera::Main(scene)->gameObject(); }
    game::CameraFollow& follow() { return *camera().GetComponent<game::CameraFollow>(); }
    float ScreenX() {
        return engine::Camera::Main(scene)->View().ToScreen(runner().gameObject().RenderPosition().XY()).x;
    }
};

}  // namespace

TEST(CameraTest, TheRunnerKeepsItsPlaceInTheLeftThirdAndAJumpLeavesTheViewsHeight) {
    Running game;
    EXPECT_EQ(game.camera().Parent(), &game.runner().gameObject());
    EXPECT_NEAR(game.camera().Position().y, kFraming, 1e-3f);
    const float height = game.camera().Position().y;
    game.scene.input().PointerMove({900.0f, 300.0f});
    game.scene.input().PointerDown({900.0f, 300.0f});
    game.RunFrames(3);
    game.scene.input().PointerUp();
    float highest = 0.0f;
    for (int i = 0; i < 50; ++i) {
        game.RunFrames(1);
        highest = std::max(highest, game.runner().gameObject().Position().y);
        EXPECT_NEAR(game.ScreenX(), 0.3f * 1280.0f, 0.01f) << i;
        EXPECT_EQ(game.camera().Position().y, height) << i;
        EXPECT_EQ(game.camera().RenderPosition().y, height) << i;
    }
    EXPECT_GT(highest, 0.4f) << "the runner did jump";
}

TEST(CameraTest, AFallIntoAHoleLeavesTheViewAtTheGroundLine) {
    Running game;
    const engine::GameObject* pit = game.scene.Find("Pit");
    ASSERT_NE(pit, nullptr) << "the course laid at the start has a hole";
    const float height = game.camera().Position().y;
    game.runner().rb->SetPosition({pit->Position().x - 0.3f, 0.2f});
    float lowest = 10.0f;
    for (int i = 0; i < 150; ++i) {
        game.RunFrames(1);
        lowest = std::min(lowest, game.runner().gameObject().Position().y);
        EXPECT_NEAR(game.camera().Position().y, height, 1e-4f) << i;
    }
    EXPECT_LT(lowest, -1.0f) << "the runner fell into the hole";
}

TEST(CameraTest, LandingOnAHigherLevelEasesTheViewUp) {
    Running game;
    // A block three cells high right under the runner's next steps, in the start chunk's ground.
    engine::Tilemap* ground = nullptr;
    for (engine::Tilemap* map : game.scene.FindObjectsOfType<engine::Tilemap>())
        if (map->gameObject().name == "Ground" && map->WorldBounds().x < 0.0f) ground = map;
    ASSERT_NE(ground, nullptr);
    const engine::Vec2 at = game.runner().gameObject().Position().XY();
    const engine::Vec2i first = ground->WorldToCell({at.x + 0.3f, 0.0f});
    for (int column = first.x; column < first.x + 12; ++column)
        for (int row = 0; row < 3; ++row) ground->SetTile({column, row}, 2);
    const float before = game.camera().Position().y;
    // Put it down on top, close enough to count as a move, not a jump to elsewhere.
    game.runner().rb->SetPosition({at.x + 0.5f, 0.7f});
    float last = before, largestStep = 0.0f;
    for (int i = 0; i < 60; ++i) {
        game.RunFrames(1);
        const float y = game.camera().Position().y;
        EXPECT_GE(y, last - 1e-5f) << i;
        largestStep = std::max(largestStep, y - last);
        last = y;
    }
    EXPECT_NEAR(game.follow().RestingGround(), 0.48f, 1e-3f);
    EXPECT_NEAR(last, 0.48f + kFraming, 0.01f);
    EXPECT_LT(largestStep, 0.1f) << "eased, not jumped";
    EXPECT_GT(largestStep, 0.0f);
    EXPECT_NEAR(before, kFraming, 1e-3f);
}

TEST(CameraTest, TheNamedShakeMovesOnlyTheDrawnViewAndDiesAway) {
    Running game;
    ASSERT_TRUE(game.scene.operations().Call("CameraFollow._Shake"));
    EXPECT_TRUE(game.follow().Shaking());
    float largest = 0.0f;
    for (int i = 0; i < 15; ++i) {
        game.RunFrames(1);
        const engine::Vec3 drawn = game.camera().RenderPosition();
        const engine::Vec3 logic = game.camera().Position();
        const engine::Vec2 runnerDrift =
            game.runner().gameObject().RenderPosition().XY() - game.runner().gameObject().Position().XY();
        const float away = std::hypot(drawn.x - runnerDrift.x - logic.x, drawn.y - logic.y);
        largest = std::max(largest, away);
        EXPECT_LE(away, game.follow().shakeAmplitude * 1.5f);
        EXPECT_NEAR(logic.y, kFraming, 1e-3f);
    }
    EXPECT_GT(largest, 0.01f);
    game.RunFor(0.5f);
    EXPECT_FALSE(game.follow().Shaking());
    EXPECT_NEAR(game.ScreenX(), 0.3f * 1280.0f, 0.01f);
    EXPECT_EQ(game.camera().RenderPosition().y, game.camera().Position().y);
}
