// The ghost of the day's best try: it follows the stored track step for step in the next try of the
// same day, shows how far ahead or behind it is, and touches nothing on the course.

#include <gtest/gtest.h>

#include <vector>

#include "game/daily/DailyRun.h"
#include "game/daily/GhostRunner.h"
#include "game/runner/Player.h"
#include "platform/core/Input.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/ui/UIText.h"
#include "support/GameHarness.h"

namespace {

using game_test::GameHarness;

game::DailyRun& Daily(GameHarness& game) { return *game.scene.Single<game::DailyRun>(); }

// One try of today's run, pressing jump at the given seconds after its start, ended by the course
// or at `seconds`, back on the start screen afterwards.
void PlayTry(GameHarness& game, const std::vector<float>& jumps, float seconds) {
    game.scene.operations().Call("DailyRun.Open");
    game.scene.operations().Call("DailyRun.Play");
    game.RunFrames(2);
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0f) && !game.gm->DeathScreen(); ++frame) {
        const float at = static_cast<float>(frame) / 60.0f;
        bool press = false;
        for (float jump : jumps) press = press || (at >= jump && at < jump + 0.2f);
        game.scene.input().SetKey(engine::Key::Space, press);
        game.Step();
    }
    game.scene.input().SetKey(engine::Key::Space, false);
    game.scene.operations().Call("GameManager._DeathNow");
    game.RunFrames(2);
    game.scene.operations().Call("GameManager.GameOver");
    game.RunFrames(2);
}

TEST(Ghost, TheNextTryOfTheDayDrawsTheGhostOnTheRecordedTrackAtEveryStep) {
    GameHarness game;
    // The first try: where the runner stood at every physics step.
    std::vector<engine::Vec2> ran;
    game.scene.AddFixedStepHook([&] {
        game::DailyRun& daily = Daily(game);
        if (daily.InDailyRun() && daily.TryTrack().Size() > ran.size()) {
            const engine::Vec3 at = game.gm->Runner()->gameObject().Position();
            ran.push_back({at.x, at.y});
        }
    });
    PlayTry(game, {1.0f, 2.5f}, 6.0f);
    const std::string stored = game.install.prefs->GetString(game::DailyRun::kGhostTrackKey);
    game::GhostTrack best;
    ASSERT_TRUE(best.Decode(stored));
    ASSERT_GT(best.Size(), 100u);
    ASSERT_EQ(best.Size(), ran.size());
    // A step's stored position is where the runner stood as the step began, so where the step before
    // left it, on the track's grid.
    for (size_t i = 1; i < ran.size(); ++i) {
        ASSERT_NEAR(best.At(i).x, ran[i - 1].x, 0.51f / game::GhostTrack::kStepsPerUnit) << "step " << i;
        ASSERT_NEAR(best.At(i).y, ran[i - 1].y, 0.51f / game::GhostTrack::kStepsPerUnit) << "step " << i;
    }

    // The second try, run differently: at every step the ghost stands on the stored track.
    size_t checked = 0;
    bool sawGap = false;
    game.scene.AddFixedStepHook([&] {
        const game::GhostRunner& ghost = *Daily(game).ghost;
        if (!ghost.Running()) return;
        const engine::Vec3 drawn = ghost.gameObject().Position();
        const engine::Vec2 expected = best.At(ghost.StepIndex());
        ASSERT_EQ(drawn.x, expected.x) << "step " << ghost.StepIndex();
        ASSERT_EQ(drawn.y, expected.y) << "step " << ghost.StepIndex();
        ASSERT_EQ(ghost.StepIndex(), Daily(game).TryTrack().Size()) << "the ghost keeps step with the try";
        ++checked;
    });
    game.scene.operations().Call("DailyRun.Open");
    game.scene.operations().Call("DailyRun.Play");
    game.RunFrames(2);
    EXPECT_TRUE(game.State()["ghost"]["shown"]);
    for (int frame = 0; frame < 240 && !game.gm->DeathScreen(); ++frame) {
        game.Step();
        const std::string gap = Daily(game).ghostGapText->text;
        sawGap = sawGap || gap.rfind("Ghost: ", 0) == 0;
    }
    EXPECT_GT(checked, 150u);
    EXPECT_TRUE(sawGap) << "the marker shows how far ahead or behind the ghost is";
    game.scene.operations().Call("GameManager._DeathNow");
    game.RunFrames(2);
    game.scene.operations().Call("GameManager.GameOver");
    game.RunFrames(2);
    EXPECT_FALSE(game.State()["ghost"]["shown"]) << "the ghost leaves with its run";
}

TEST(Ghost, AGhostTouchesNothingTheSameTryRunsAlikeWithAndWithoutIt) {
    // Two installs play the same first try; one of them forgets its ghost before the second try.
    GameHarness withGhost({.seed = 5});
    GameHarness withoutGhost({.seed = 5});
    const std::vector<float> firstJumps = {1.0f, 2.2f, 3.4f};
    PlayTry(withGhost, firstJumps, 8.0f);
    PlayTry(withoutGhost, firstJumps, 8.0f);
    withoutGhost.install.prefs->DeleteKey(game::DailyRun::kGhostDayKey);

    nlohmann::json ends[2];
    GameHarness* games[2] = {&withGhost, &withoutGhost};
    for (int i = 0; i < 2; ++i) {
        GameHarness& game = *games[i];
        game.scene.operations().Call("DailyRun.Open");
        game.scene.operations().Call("DailyRun.Play");
        game.RunFrames(2);
        EXPECT_EQ(game.State()["ghost"]["running"], i == 0);
        EXPECT_EQ(game.State()["ghost"]["colliders"], 0);
        EXPECT_EQ(game.State()["ghost"]["bodies"], 0);
        // The same presses, so the ghost runs through the same pickups, hazards and chaser as the runner.
        for (int frame = 0; frame < 60 * 8 && !game.gm->DeathScreen(); ++frame) {
            const float at = static_cast<float>(frame) / 60.0f;
            game.scene.input().SetKey(engine::Key::Space, (at >= 1.0f && at < 1.2f) || (at >= 2.2f && at < 2.4f));
            game.Step();
        }
        const nlohmann::json state = game.State();
        ends[i] = {state["game"], state["runner"], state["chaser"], state["end"]};
    }
    EXPECT_EQ(ends[0], ends[1]);
}

}  // namespace
