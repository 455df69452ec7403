// The screens through the real drawing code, offscreen: the start screen, a run and the game-over
// panel each render a frame with the interface on it. The frames are written to the test's temporary
// folder for a look (screens_start.png, screens_run.png, screens_gameover.png).

#include <gtest/gtest.h>

#include <set>

#include "ScreensFixture.h"
#include "platform/render/OffscreenBackend.h"
#include "platform/render/WorldPass.h"

namespace {

using screens_test::GameScene;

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

}  // namespace
