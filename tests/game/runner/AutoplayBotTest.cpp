// The autoplay bot: it starts runs, jumps only when something is ahead, and keeps a summary of each run.

#include <gtest/gtest.h>

#include "BuildPaths.h"
#include "RunnerFixture.h"
#include "game/run/RunOperations.h"
#include "scene/runner/AutoplayBot.h"
#include "scene/world/ChunkLibrary.h"
#include "scene/world/DifficultyContent.h"
#include "scene/world/WorldTemplates.h"

namespace runner_test {
namespace {

using Kind = game::Player::MyCharacter;

scene::AutoplayBot& AddBot(RunnerFixture& f) {
    game::RegisterRunOperations(f.scene);
    // The scene owns the bot, so the returned reference must not outlive the fixture.
    return f.scene.CreateObject("AutoplayBot").AddComponent<scene::AutoplayBot>();
}

TEST(AutoplayBot, StartsARunAndSurvivesAFlatCourseWithoutJumping) {
    RunnerFixture f;
    scene::AutoplayBot& bot = AddBot(f);
    // The test never calls StartRun; leaving the start screen is up to the bot.
    f.RunFor(60.0f);
    EXPECT_FALSE(f.gm->StartScreen()) << "the bot starts the run from the start screen";
    EXPECT_FALSE(f.gm->DeathScreen());
    EXPECT_TRUE(bot.Runs().empty());
    // 55 of the 60 seconds at full speed, which leaves five for the start screen. At a speed of
    // 1.5 the runner must get past 0.5 + 82.5 = 83.
    EXPECT_GT(f.runner->Position().x, 0.5f + 55.0f * f.player->speed);
    // Not one jump in a minute shows that the bot does not jump on a timer.
    EXPECT_EQ(f.Played("Jump Sound"), 0);
    EXPECT_NE(f.Chaser(), nullptr);
}

class BotCourse : public ::testing::TestWithParam<Kind> {};

// Holes of two to four cells, a two-cell step up and a step down, for every kind of runner.
TEST_P(BotCourse, ClearsHolesAndSteps) {
    // With false the test lays its own ground, and does so before Begin.
    RunnerFixture f(GetParam(), false);
    // One cell is 0.16. The holes are 4 to 4.32 (two cells), 7 to 7.64 (four) and 18 to 18.48
    // (three); the ground rises by 0.32 (two cells) at 10 and drops back at 14.
    f.AddGround(-5.0f, 4.0f);
    f.AddGround(4.32f, 7.0f);
    f.AddGround(7.64f, 10.0f);
    f.AddGround(10.0f, 14.0f, 0.32f);
    f.AddGround(14.0f, 18.0f);
    f.AddGround(18.48f, 60.0f);
    f.Begin();
    scene::AutoplayBot& bot = AddBot(f);
    // Stops at a death as well as at the goal, so this fails only for a runner that got stuck; the
    // next line tells the two endings apart.
    ASSERT_TRUE(f.RunUntil(40.0f, [&] { return f.runner->Position().x > 25.0f || f.gm->DeathScreen(); }));
    EXPECT_FALSE(f.gm->DeathScreen()) << "died at x = " << f.runner->Position().x;
    EXPECT_TRUE(bot.Runs().empty());
    // One jump for each of the three holes and one for the step up; the step down needs none.
    EXPECT_GE(f.Played("Jump Sound"), 4);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, BotCourse,
                         ::testing::Values(Kind::Chicken, Kind::Pig, Kind::Kobi, Kind::Kora, Kind::Dino,
                                           Kind::NoAbility));

// The real chunks of the course's first stretch, streamed by the real level streamer: a fair course
// that an attentive player runs for minutes, so the bot loses no heart on it.
class BotOnTheRealCourse : public ::testing::TestWithParam<Kind> {};

TEST_P(BotOnTheRealCourse, RunsTwoMinutesWithoutLosingAHeart) {
    std::vector<engine::ContentError> errors;
    const scene::ChunkLibrary library = scene::ChunkLibrary::LoadDirectory(CD_CONTENT_DIR "/chunks", errors);
    const scene::WorldTemplates world = scene::BuildWorldTemplates(library);
    const scene::DifficultyContent difficulty = scene::DifficultyContent::Load(CD_CONTENT_DIR, errors);
    ASSERT_NE(world.startLevel, nullptr);
    // Must come before front() below, which is undefined on an empty vector.
    ASSERT_FALSE(difficulty.bands.empty());
    // Only chunks of the first band's grades are handed to the streamer.
    const std::vector<const engine::Template*> firstStretch = world.LevelsOfGrades(difficulty.bands.front().grades);
    ASSERT_FALSE(firstStretch.empty());

    RunnerFixture f(GetParam(), false);
    // The lambda holds f, world and firstStretch by reference, so the template may be instantiated
    // only while these locals are alive.
    const engine::Template streamer{"Levels", [&](engine::GameObject& root) {
                                        auto& levels = root.AddComponent<game::LevelManager>();
                                        levels.startLevel = world.startLevel;
                                        levels.Levels = firstStretch;
                                        levels.endLevelTemplate = world.endLevelTemplate;
                                        levels.mapParent = root;
                                        levels.player = f.player;
                                        // The game manager must use this streamer as its level
                                        // manager, so it is set here, before Begin.
                                        f.gm->lvl_M = levels;
                                    }};
    f.scene.Instantiate(streamer, {});
    f.Begin();
    scene::AutoplayBot& bot = AddBot(f);
    for (int second = 0; second < 120; ++second) {
        f.RunFor(1.0f);
        // Checked every second and not once at the end, so a failure names the place within about
        // a second's run of the hit.
        ASSERT_EQ(f.gm->Hearts(), 3) << "hit near x = " << f.runner->Position().x;
    }
    EXPECT_TRUE(bot.Runs().empty());
    // 100 of the 120 seconds at full speed; the other 20 allow for the start screen and for time
    // lost at obstacles.
    EXPECT_GT(f.runner->Position().x, 100.0f * f.player->speed);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, BotOnTheRealCourse,
                         ::testing::Values(Kind::Chicken, Kind::Pig, Kind::Kobi, Kind::Kora, Kind::Dino,
                                           Kind::NoAbility));

TEST(AutoplayBot, SummarisesEachRunAndStartsTheNext) {
    // Ground ends for good at x = 6: every run ends in the hole.
    RunnerFixture f(Kind::Chicken, false);
    f.AddGround(-5.0f, 6.0f);
    f.Begin();
    scene::AutoplayBot& bot = AddBot(f);
    std::vector<std::string> lines;
    // The callback formats a run as it ends, so lines.at(0) belongs to Runs()[0].
    bot.onRunEnded = [&](const scene::RunSummary& run) { lines.push_back(scene::FormatRunLine(run)); };
    f.RunFor(1.0f);
    // The course has no kill zone below its end, so the test plays the hole's part.
    ASSERT_TRUE(f.RunUntil(8.0f, [&] { return f.runner->Position().y < -1.0f; }));
    // The runner is already below y = -1 when it dies, and the summary is expected to call that a
    // fall into a hole.
    f.player->Death();
    ASSERT_TRUE(f.RunUntil(5.0f, [&] { return f.gm->StartScreen(); })) << "the bot returns to the start screen";
    ASSERT_TRUE(f.RunUntil(2.0f, [&] { return !f.gm->StartScreen(); })) << "and starts the next run";
    // The second run has only just begun, and a run joins the list when it ends.
    ASSERT_EQ(bot.Runs().size(), 1u);
    const scene::RunSummary& first = bot.Runs()[0];
    EXPECT_EQ(first.number, 1);
    EXPECT_EQ(first.causeOfDeath, "fell into a hole");
    EXPECT_EQ(first.coins, 0);
    // The seconds and metres come from the summary itself, so this checks the wording and order of
    // the line, not the values.
    EXPECT_EQ(lines.at(0), "run 1: " + std::to_string(first.seconds) + " s, " + std::to_string(first.metres) +
                               " m, 0 coins, fell into a hole");
    // Metres are not scene units: the ground ends at x = 6, yet the run must count at least 35.
    EXPECT_GE(first.metres, 35);
    // The wait above stops as soon as the start screen has gone, so the runner has had no time to
    // get far from the marker.
    EXPECT_NEAR(f.runner->Position().x, f.startMarker->Position().x, 0.5f) << "the next run starts from the start";
}

TEST(AutoplayBot, NamesTheChaserWhenItCatchesAHeldUpRunner) {
    RunnerFixture f;
    scene::AutoplayBot& bot = AddBot(f);
    // Long enough for the bot to start the run and for the chaser to appear, five seconds into it.
    f.RunFor(6.0f);
    ASSERT_NE(f.Chaser(), nullptr);
    // Set by hand to a number the run would not reach by chance, so the summary must have read it
    // from here.
    f.end->roundTotalCoinsCollected = 31;
    // Holding the runner still lets the chaser close in; one that keeps running is not caught.
    f.player->StopMovement();
    ASSERT_TRUE(f.RunUntil(6.0f, [&] { return !bot.Runs().empty(); }));
    EXPECT_EQ(bot.Runs()[0].causeOfDeath, "caught by the chaser");
    EXPECT_EQ(bot.Runs()[0].coins, 31);
}

TEST(AutoplayBot, OnlyJumpsWhenAScriptDrivesTheSession) {
    RunnerFixture f;
    scene::AutoplayBot& bot = AddBot(f);
    // Set before any frame runs, since the bot would otherwise start a run. Three seconds are
    // enough to tell: in the summary test it leaves the start screen within two.
    bot.jumpOnly = true;
    f.RunFor(3.0f);
    EXPECT_TRUE(f.gm->StartScreen());
}

}  // namespace
}  // namespace runner_test
