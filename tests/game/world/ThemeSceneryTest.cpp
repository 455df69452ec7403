// The scenery follows the course's themes on the real scene: the backdrop shows the theme of the
// chunk the camera looks at, and wherever a chunk of one theme follows one of another a piece joins
// them (a blended strip of ground and a signpost), and nowhere else.

#include <gtest/gtest.h>

#include "support/GameHarness.h"
#include "WorldFixture.h"
#include "game/world/CourseThemes.h"
#include "game/world/LevelManager.h"
#include "game/world/ThemeBackdrop.h"
#include "game/world/ThemeSeams.h"
#include "platform/render/SpriteRenderer.h"
#include "scene/runner/AutoplayBot.h"
#include "scene/world/BackdropArt.h"
#include "scene/world/ChunkLibrary.h"

namespace world_test {
namespace {

using game::ThemeTall;
using game_test::GameHarness;

// The level picker's number of the first streamable chunk of a theme (the picker counts from 1).
int FirstLevelOf(ThemeTall theme) {
    // The picker numbers the levels in this order, starting at 1: a theme first found at index 4
    // gives 5. Zero is never a valid number and means that no level has the theme, which a caller
    // can assert on.
    const auto levels = RealLibrary().OfKind(scene::ChunkKind::Level);
    for (size_t i = 0; i < levels.size(); ++i)
        if (levels[i]->theme == theme) return static_cast<int>(i) + 1;
    return 0;
}

// A game whose runner the jump bot plays.
struct PlayedGame {
    // The bot is in the scene before the two frames run, so it is already there when a test clicks
    // its way into a run. The same seed is used unless a test asks for another.
    explicit PlayedGame(uint64_t seed = 3) : game({.seed = seed}) {
        game.scene.CreateObject("Player's Thumb").AddComponent<scene::AutoplayBot>().jumpOnly = true;
        game.RunFrames(2);
    }
    game::LevelManager& Levels() { return *game.gm->lvl_M; }
    game::ThemeBackdrop& Backdrop() { return *game.scene.Single<game::ThemeBackdrop>(); }
    float CameraX() { return game.gm->cameraObject->Position().x; }
    GameHarness game;
};

TEST(ThemeBackdrop, TheBackdropShowsTheThemeOfTheChunkTheCameraLooksAt) {
    // This is a second set of art, separate from the one the game made for itself. The sprites are
    // therefore compared by name further down and not by pointer.
    const scene::BackdropArt art = scene::BackdropArt::Create();
    for (const ThemeTall theme : {ThemeTall::MedievalRed, ThemeTall::MedievalBlue, ThemeTall::Western,
                                  ThemeTall::Hazmat, ThemeTall::Agent, ThemeTall::Miner}) {
        SCOPED_TRACE(static_cast<int>(theme));
        const int level = FirstLevelOf(theme);
        ASSERT_GT(level, 0);
        // A new game for each theme, so that the backdrop starts from the farm every time and has
        // to change to reach the expected theme.
        PlayedGame played;
        GameHarness& game = played.game;
        game.scene.operations().Call("GameManager._DevEnableLevelSelector", "");
        game.scene.operations().Call("UIManager._ShowAnimCanvas", "canvasLevelPicker");
        game.RunFor(0.5f);
        EXPECT_EQ(game.Play("at 0.1 click levelPickerButton" + std::to_string(level) +
                            "\nat 1.0 click startScreenButton\n"),
                  std::vector<std::string>{});
        EXPECT_EQ(played.Backdrop().shown, ThemeTall::Farmer) << "the start chunk is a farm";
        // The runner carries the camera over the seam into the tested chunk.
        for (int i = 0; i < 60 * 30 && game::CourseThemeAt(played.Levels(), played.CameraX()) != theme; ++i)
            game.Step();
        // The loop above gives up after 1800 frames, 30 seconds of play. This tells an arrival
        // from a timeout before the backdrop itself is judged.
        ASSERT_EQ(game::CourseThemeAt(played.Levels(), played.CameraX()), theme);
        // Two fade lengths and a tenth of a second let the change finish; a check in mid-fade
        // would find renderers that are not yet fully opaque.
        game.RunFor(2.0f * game::ThemeBackdrop::kFadeSeconds + 0.1f);
        EXPECT_EQ(played.Backdrop().shown, theme);
        // The theme's numeric value is the index into the art, so the order of the enum and the
        // order of the themes have to agree.
        const scene::BackdropArt::Depths& expected = art.themes[static_cast<size_t>(theme)];
        ASSERT_EQ(played.Backdrop().depths.size(), expected.size());
        // A depth can be drawn by several renderers, and each of them must have changed to the new
        // sprite.
        for (size_t depth = 0; depth < expected.size(); ++depth)
            for (const auto& renderer : played.Backdrop().depths[depth]) {
                ASSERT_TRUE(renderer && renderer->sprite);
                EXPECT_EQ(renderer->sprite->Name(), expected[depth]->Name()) << "depth " << depth;
                EXPECT_FLOAT_EQ(renderer->color.a, 1.0f) << "the fade has ended";
            }
        // Compares the farthest depth with the farm's. If both used the same sprite, a backdrop
        // that never left the farm could pass for this theme.
        const auto& farFarm = art.themes[static_cast<size_t>(ThemeTall::Farmer)][0];
        EXPECT_NE(expected[0]->Name(), farFarm->Name()) << "every theme has its own far backdrop";
    }
}

TEST(ThemeBackdrop, BackAtTheStartAfterAGameOverTheBackdropIsTheFarmsAgain) {
    PlayedGame played;
    GameHarness& game = played.game;
    game.scene.operations().Call("GameManager._DevEnableLevelSelector", "");
    game.scene.operations().Call("UIManager._ShowAnimCanvas", "canvasLevelPicker");
    game.RunFor(0.5f);
    EXPECT_EQ(game.Play("at 0.1 click levelPickerButton" + std::to_string(FirstLevelOf(ThemeTall::Western)) +
                        "\nat 1.0 click startScreenButton\n"),
              std::vector<std::string>{});
    // Waits on the backdrop itself and not on the camera, for at most 30 seconds, because this
    // test only needs a backdrop that has left the farm before the run ends.
    for (int i = 0; i < 60 * 30 && played.Backdrop().shown != ThemeTall::Western; ++i) game.Step();
    ASSERT_EQ(played.Backdrop().shown, ThemeTall::Western);
    // The run is ended directly and then given three seconds, before the script clicks the button
    // that leads back to the picker and closes it.
    game.gm->Runner()->Death();
    game.RunFor(3.0f);
    EXPECT_EQ(game.Play("at 0.1 click backLevelPickerButton\nat 1.0 click levelPickerCloseButton\n"),
              std::vector<std::string>{});
    game.RunFor(1.0f);
    EXPECT_EQ(played.Backdrop().shown, ThemeTall::Farmer);
}

// Every pair of neighbouring chunks on the course (a chunk whose neighbour was taken down has none): a piece joins them exactly when their themes
// differ, showing the blend from the one into the other and the new theme's sign. Returns how many
// pieces it found.
int CheckJoins(game::LevelManager& levels) {
    int seams = 0;
    // The walk begins at the start chunk, so the join between it and the first streamed chunk is
    // checked too. Every chunk is compared with the one before it, which relies on the children
    // being in course order.
    const engine::GameObject* previous = levels.mapStart.Get();
    for (const engine::GameObject* chunk : levels.mapParent->Children()) {
        // A chunk on its way out is passed over without becoming the previous one, so the next
        // chunk is never compared with it.
        if (chunk->IsDestroying()) continue;
        // Chunks that do not touch have no join to judge. The later one still becomes the previous
        // chunk, so checking resumes at the next pair.
        if (!game::ChunksMeet(*previous, *chunk)) {
            previous = chunk;
            continue;
        }
        const ThemeTall from = game::ThemeOfChunk(*previous), to = game::ThemeOfChunk(*chunk);
        // The piece is a child of the later chunk, the one that brings in the new theme.
        const engine::GameObject* seam = chunk->FindChild(game::ThemeSeams::kSeamName);
        SCOPED_TRACE(previous->name + " > " + chunk->name);
        // Works in both directions: a missing piece between two themes fails, and so does a piece
        // between two chunks of the same theme.
        EXPECT_EQ(seam != nullptr, from != to);
        if (seam) {
            ++seams;
            const auto* ground = seam->FindChild("Seam Ground")->GetComponent<engine::SpriteRenderer>();
            // The ground sprite's name carries both theme numbers, so a change from 0 to 3 must
            // read "Seam Ground 0>3". The sign names only the theme ahead, "Sign 3".
            EXPECT_EQ(ground->sprite->Name(), "Seam Ground " + std::to_string(static_cast<int>(from)) + ">" +
                                                  std::to_string(static_cast<int>(to)));
            const auto* sign = seam->FindChild("Seam Sign")->GetComponent<engine::SpriteRenderer>();
            EXPECT_EQ(sign->sprite->Name(), "Sign " + std::to_string(static_cast<int>(to)));
            EXPECT_FLOAT_EQ(seam->Position().x, chunk->Position().x) << "the piece stands on the seam";
        }
        previous = chunk;
    }
    return seams;
}

TEST(ThemeSeams, AThemeChangeAlongTheStreamedCourseLaysAPieceAndASameThemeJoinLaysNone) {
    int seams = 0, checks = 0;
    for (const uint64_t seed : {3u, 8u}) {
        PlayedGame played(seed);
        EXPECT_EQ(played.game.Play("at 0.1 click startScreenButton\n"), std::vector<std::string>{});
        // One check per second for up to 40 seconds, fewer if the runner dies first. Checking all
        // along the way matters because old chunks are taken down as the course moves on.
        for (int second = 0; second < 40 && !played.game.gm->DeathScreen(); ++second) {
            played.game.RunFor(1.0f);
            // A piece that is still standing a second later is counted again, so the sum shows
            // that joins were found and not how many different ones there were.
            seams += CheckJoins(played.Levels());
            ++checks;
        }
    }
    // Guards against runs that end so early that the course was hardly looked at.
    EXPECT_GT(checks, 10);
    EXPECT_GT(seams, 0) << "the streamed courses changed theme somewhere";
}

TEST(ThemeSeams, ALevelTestOfAnotherThemeIsJoinedToTheStartAndToTheFinish) {
    PlayedGame played;
    played.game.scene.operations().Call("GameManager._DevEnableLevelSelector", "");
    played.game.scene.operations().Call("UIManager._ShowAnimCanvas", "canvasLevelPicker");
    played.game.RunFor(0.5f);
    EXPECT_EQ(played.game.Play("at 0.1 click levelPickerButton" + std::to_string(FirstLevelOf(ThemeTall::Miner)) +
                               "\n"),
              std::vector<std::string>{});
    // Choosing the level is enough to lay the test course; the run is not started here.
    ASSERT_TRUE(played.Levels().testCourse);
    EXPECT_EQ(CheckJoins(played.Levels()), 2) << "farm > mine > farm";
}

}  // namespace
}  // namespace world_test
