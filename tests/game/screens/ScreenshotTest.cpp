// The screens through the real drawing code, offscreen: the start screen, a run and the game-over
// panel each render a frame with the interface on it. The frames are written to the test's temporary
// folder for a look (screens_start.png, screens_run.png, screens_gameover.png).

#include <gtest/gtest.h>

#include <set>

#include "support/GameHarness.h"
#include "platform/render/Camera.h"
#include "platform/render/OffscreenBackend.h"
#include "platform/render/WorldPass.h"

namespace {

using GameScene = game_test::GameHarness;

// The frame of the scene as the app draws it: the world, then the interface.
engine::DrawList Frame(GameScene& game) {
    engine::DrawList list;
    engine::WorldPass world;
    world.Draw(game.scene, list);
    game.ui().Draw(list);
    return list;
}

size_t SpriteCommands(const engine::DrawList& list) {
    size_t count = 0;
    for (const engine::DrawCommand& command : list.Commands())
        count += command.kind == engine::DrawCommand::Kind::Sprite ? 1 : 0;
    return count;
}

std::set<std::string> Texts(const engine::DrawList& list) {
    std::set<std::string> out;
    for (const engine::DrawCommand& command : list.Commands())
        if (command.kind == engine::DrawCommand::Kind::Text) out.insert(command.text);
    return out;
}

TEST(ScreenshotTest, EachScreenRendersItsInterface) {
    GameScene game;
    engine::OffscreenBackend backend(&game.log);
    struct Shot {
        const char* file;
        std::vector<std::string> texts;
    };
    const std::vector<Shot> shots{{"screens_start.png", {"Critter Dash", "Tap to start", "Best"}},
                                  {"screens_run.png", {"3", "0"}},
                                  {"screens_gameover.png", {"Gameover", "Menu", "Continue"}}};
    for (size_t i = 0; i < shots.size(); ++i) {
        SCOPED_TRACE(shots[i].file);
        if (i == 1) game.Tap({640.0f, 420.0f});
        if (i == 2) game.scene.operations().Call("GameManager._DeathNow");
        game.RunFor(i == 1 ? 1.5f : 0.6f);
        const engine::DrawList list = Frame(game);
        EXPECT_GT(SpriteCommands(list), 5u);
        const std::set<std::string> texts = Texts(list);
        for (const std::string& text : shots[i].texts) EXPECT_TRUE(texts.count(text)) << text;
        backend.Present(list);
        EXPECT_TRUE(backend.SaveScreenshot(::testing::TempDir() + shots[i].file));
    }
}

// At window sizes that scale the layout by a fraction, tiles' shared edges fall on a pixel's middle,
// where float error used to round the two sides apart and let the sky show through a one-pixel
// seam. Rows through the ground must show no sky at any such size, wherever the view stands
// against the tile grid.
TEST(ScreenshotTest, TheGroundShowsNoSeamAtAnyWindowSize) {
    constexpr std::uint32_t kSky = 0x8FD3F4;
    GameScene game;
    game.RunFor(0.5f);
    engine::GameObject& camera = engine::Camera::Main(game.scene)->gameObject();
    const engine::Vec3 home = camera.Position();
    for (engine::PixelSize size : {engine::PixelSize{1920, 1080}, engine::PixelSize{640, 360},
                                   engine::PixelSize{1366, 768}, engine::PixelSize{1280, 720}}) {
        engine::OffscreenBackend backend(&game.log, size);
        const float scale = static_cast<float>(size.height) / engine::kReferenceHeight;
        // Twelve places across one tile, so every way an edge can fall against the pixels comes up.
        for (int shift = 0; shift < 12; ++shift) {
            SCOPED_TRACE(std::to_string(size.width) + " wide, shift " + std::to_string(shift));
            camera.SetPosition(home + engine::Vec3{0.16f * static_cast<float>(shift) / 12.0f, 0.0f, 0.0f});
            engine::DrawList list;
            engine::WorldPass().Draw(game.scene, list);
            backend.Present(list);
            const float groundLine = engine::Camera::Main(game.scene)->View().ToScreen(engine::Vec2{0.0f, 0.0f}).y;
            int sky = 0;
            for (float depth : {8.0f, 40.0f, 150.0f}) {
                const int row = static_cast<int>((groundLine + depth) * scale);
                for (int x = 0; x < size.width; ++x) sky += backend.PixelAt(x, row) == kSky ? 1 : 0;
            }
            EXPECT_EQ(sky, 0);
            if (shift == 0 && size.width == 1920)
                backend.SaveScreenshot(::testing::TempDir() + "screens_ground_1920.png");
        }
    }
    camera.SetPosition(home);
}

}  // namespace
