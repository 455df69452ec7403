// Whole runs on the real game scene: a run nobody plays ends by itself, every run gets its own
// chaser and shout, and a quick restart keeps time at one a second.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "game/run/Enemy.h"
#include "game/runner/Player.h"
#include "game/world/LevelManager.h"
#include "platform/render/Camera.h"
#include "scene/runner/AutoplayBot.h"
#include "support/GameHarness.h"

namespace {

using GameScene = game_test::GameHarness;
using game_test::kOpenGround;

// A seed whose first chunks a jumping runner crosses for many seconds.
constexpr uint64_t kPlayedSeed = 3;

// The bot only jumps: the test itself presses the screens' controls.
void AddJumpingBot(GameScene& game) {
    game.scene.CreateObject("AutoplayBot").AddComponent<scene::AutoplayBot>().jumpOnly = true;
}

engine::GameObject* LiveChaser(GameScene& game) { return game.scene.FindWithTag("Chaser"); }

void DieAndGoToMenu(GameScene& game, float secondsOnThePanel) {
    game.scene.operations().Call("GameManager._DeathNow");
    game.RunFor(secondsOnThePanel);
    ASSERT_EQ(game.ui().Press("mainMenuButton"), std::nullopt);
}

class NoInputRun : public ::testing::TestWithParam<int> {};

// Nobody touches the screen after the start: a hole, the hazards or the chaser end the run; a
// runner stopped against a step is not left standing there while the timer runs on.
TEST_P(NoInputRun, EndsByItselfWithinThirtySeconds) {
    GameScene game({.seed = static_cast<uint64_t>(GetParam())});
    game.Tap(kOpenGround);
    ASSERT_FALSE(game.gm->StartScreen());
    for (int frame = 0; frame < 30 * 60 && !game.gm->DeathScreen(); ++frame) game.RunFrames(1);
    EXPECT_TRUE(game.gm->DeathScreen()) << "still running after 30 s at x = "
                                      << game.gm->Runner()->gameObject().Position().x;
}

INSTANTIATE_TEST_SUITE_P(Seeds, NoInputRun, ::testing::Range(1, 51));

TEST(RunScenario, ARunAfterADeathAndMenuGetsItsOwnChaserAndShout) {
    GameScene game({.seed = kPlayedSeed});
    game.gm->playerSneak = 0;
    AddJumpingBot(game);
    game.Tap(kOpenGround);
    game.RunFor(5.3f);
    ASSERT_NE(LiveChaser(game), nullptr);
    ASSERT_EQ(game.audio.PlayCount("Shout Sound"), 1);

    // Not a catch: the chaser is only stopped by the death, and the way back removes it.
    DieAndGoToMenu(game, 0.6f);
    game.RunFor(0.6f);
    ASSERT_TRUE(game.gm->StartScreen());
    EXPECT_EQ(LiveChaser(game), nullptr);

    game.Tap(kOpenGround);
    game.RunFor(4.8f);
    EXPECT_EQ(LiveChaser(game), nullptr) << "nothing left over from the first run";
    game.RunFor(0.5f);
    ASSERT_FALSE(game.gm->DeathScreen());
    engine::GameObject* chaser = LiveChaser(game);
    ASSERT_NE(chaser, nullptr);
    EXPECT_TRUE(chaser->GetComponent<game::Enemy>()->canMove);
    EXPECT_EQ(game.audio.PlayCount("Shout Sound"), 2);
    EXPECT_TRUE(game.screens->shoutGO->ActiveSelf());
}

TEST(RunScenario, AfterAContinuedRunTheNextRunIsNotCaughtAtItsStart) {
    GameScene game({.seed = kPlayedSeed, .quickAds = true});
    game.gm->playerSneak = 0;
    AddJumpingBot(game);
    game.Tap(kOpenGround);
    game.RunFor(5.5f);
    ASSERT_NE(LiveChaser(game), nullptr);
    game.scene.operations().Call("GameManager._DeathNow");
    game.RunFor(0.6f);
    ASSERT_EQ(game.ui().Press("rewardedAdButton"), std::nullopt);
    game.RunFor(game_test::kAdWait + 4.0f);
    ASSERT_TRUE(game.gm->Runner()->moving) << "the continued run is under way";
    ASSERT_NE(LiveChaser(game), nullptr);

    DieAndGoToMenu(game, 0.6f);
    game.RunFor(0.6f);
    game.Tap(kOpenGround);
    game.RunFor(3.0f);
    EXPECT_FALSE(game.gm->DeathScreen());
    EXPECT_EQ(LiveChaser(game), nullptr);
    EXPECT_FALSE(game.log.Contains("DEATH TEST 4"));
}

// The first run's one-second link is still waiting when the next run starts: it must not count
// beside the new run's own chain.
TEST(RunScenario, AQuickRestartCountsOneASecond) {
    GameScene game({.seed = kPlayedSeed});
    AddJumpingBot(game);
    game.Tap(kOpenGround);
    game.RunFor(2.1f);
    ASSERT_EQ(game.gm->Score(), 2);
    DieAndGoToMenu(game, 0.3f);
    game.RunFor(0.3f);
    game.Tap(kOpenGround);
    ASSERT_FALSE(game.gm->StartScreen());
    game.RunFor(5.1f);
    ASSERT_FALSE(game.gm->DeathScreen());
    EXPECT_EQ(game.gm->Score(), 5);
    EXPECT_EQ(game.screens->scoreNumber->text, "5s");
}

// A script plays on the harness as `--script` plays it in the app, and the dump it reads is the app's.
TEST(RunScenario, AScriptStartsARunAndItsExpectationsHold) {
    GameScene game;
    const std::vector<std::string> failures = game.Play(R"(
at 0.2 expect game.startScreen == true
at 0.5 click startScreenButton
at 1.0 hold
at 1.4 release
at 3.0 expect game.startScreen == false
at 3.0 expect runner.moving == true
)");
    EXPECT_TRUE(failures.empty()) << failures.front();
    EXPECT_FALSE(game.State()["game"]["startScreen"].get<bool>());
    EXPECT_TRUE(game.State()["runner"]["moving"].get<bool>());
    // A failed expectation is reported with its line.
    const std::vector<std::string> failed = game.Play("at 6.0 expect game.startScreen == true\n");
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_NE(failed.front().find(":1:"), std::string::npos) << failed.front();
}

}  // namespace

// A script's developer speed-up: "timescale" sets the game's time scale, from 0 to 10, and refuses
// anything else before the script starts.
TEST(RunScenario, AScriptSetsTheTimeScaleWithinItsRange) {
    GameScene game({.seed = kPlayedSeed});
    EXPECT_EQ(game.Play("at 0.1 timescale 2.5\n"
                        "at 0.2 expect game.timeScale == 2.5\n"
                        "at 0.3 timescale 1\n"
                        "at 0.4 expect game.timeScale == 1\n"),
              std::vector<std::string>{});
    for (const char* bad :
         {"at 0.1 timescale 11\n", "at 0.1 timescale fast\n", "at 0.1 timescale -1\n", "at 0.1 timescale\n"}) {
        const std::vector<std::string> errors = game.Play(bad);
        ASSERT_EQ(errors.size(), 1u) << bad;
        EXPECT_NE(errors[0].find("\"timescale\" takes one number from 0 to 10"), std::string::npos) << errors[0];
    }
}

// A streamed chunk is placed ten units ahead and goes up a part at a time: none of it is built
// while the camera shows where it stands, even with the game sped up past the fastest animal.
TEST(RunScenario, AChunkStillBeingBuiltIsNeverInView) {
    GameScene game({.seed = kPlayedSeed});
    AddJumpingBot(game);
    game.Tap(kOpenGround);
    game.scene.time().SetTimeScale(1.5f);
    const engine::Camera& camera = *game.scene.FindObjectOfType<engine::Camera>();
    const game::LevelManager& levels = *game.scene.Single<game::LevelManager>();
    const int placedBefore = levels.chunksPlaced;
    float closest = 1e9f;
    for (int frame = 0; frame < 60 * 60 && !game.gm->DeathScreen(); ++frame) {
        game.RunFrames(1);
        const engine::Rect view = camera.View().VisibleWorld();
        for (const engine::GameObject* chunk : levels.mapParent->Children()) {
            if (!levels.IsBeingBuilt(*chunk)) continue;
            closest = std::min(closest, chunk->Position().x - (view.x + view.w));
            ASSERT_GT(chunk->Position().x, view.x + view.w) << "frame " << frame << ": " << chunk->name;
        }
    }
    EXPECT_GE(levels.chunksPlaced - placedBefore, 4) << "the run streamed too few chunks to tell";
    EXPECT_GT(levels.buildFrames, 40);
    std::printf("closest a chunk being built came to the view's edge: %.2f units\n", closest);
}
