// The chaser: its spawn and shout, the leash, the gap probes, stopping, resuming and deleting, the
// idle catch-up and the catch.

#include <gtest/gtest.h>

#include <algorithm>

#include "RunnerFixture.h"
#include "game/run/Enemy.h"
#include "scene/runner/ChaserTemplate.h"
#include "scene/runner/RunnerTemplate.h"

namespace runner_test {
namespace {

game::Enemy& EnemyOf(engine::GameObject& chaser) { return *chaser.GetComponent<game::Enemy>(); }

TEST(Chaser, AppearsFiveSecondsIntoTheRunWithAShoutShownForTwoSeconds) {
    RunnerFixture f;
    f.StartRun();
    f.RunFor(4.9f);
    EXPECT_EQ(f.Chaser(), nullptr);
    EXPECT_EQ(f.Played("Shout Sound"), 0);

    f.RunFor(0.2f);
    engine::GameObject* chaser = f.Chaser();
    ASSERT_NE(chaser, nullptr);
    EXPECT_EQ(f.gm->enemyToDelete.Get(), chaser);
    EXPECT_EQ(chaser->Parent(), f.gm->playerParent.Get());
    EXPECT_TRUE(EnemyOf(*chaser).canMove);
    EXPECT_EQ(f.Played("Shout Sound"), 1);
    EXPECT_TRUE(f.ui->shoutGO->ActiveSelf());

    f.RunFor(1.8f);
    EXPECT_TRUE(f.ui->shoutGO->ActiveSelf());
    f.RunFor(0.2f);
    EXPECT_FALSE(f.ui->shoutGO->ActiveSelf());
}

TEST(Chaser, ExtraSneakSecondsDelayTheSpawn) {
    RunnerFixture f;
    f.gm->playerSneak = 3;
    f.StartRun();
    f.RunFor(7.9f);
    EXPECT_EQ(f.Chaser(), nullptr);
    f.RunFor(0.2f);
    EXPECT_NE(f.Chaser(), nullptr);
}

TEST(Chaser, ARunnerThatDiedDuringTheDelayGetsNoChaserButTheShoutIsStillHidden) {
    RunnerFixture f;
    f.StartRun();
    f.RunFor(1.0f);
    f.player->Death();
    f.ui->shoutGO->SetActive(true);
    f.RunFor(4.2f);
    EXPECT_EQ(f.Chaser(), nullptr);
    EXPECT_EQ(f.Played("Shout Sound"), 0);
    EXPECT_TRUE(f.ui->shoutGO->ActiveSelf());
    f.RunFor(2.0f);
    EXPECT_FALSE(f.ui->shoutGO->ActiveSelf());
}

// A run lost early and restarted at once must not meet the first run's chaser at the start line.
TEST(Chaser, ASpawnLeftOverFromAnEarlierRunSpawnsNothingInTheNextRun) {
    RunnerFixture f;
    f.StartRun();
    f.RunFor(2.0f);
    f.gm->_DeathNow();
    f.gm->GameOver();
    f.RunFor(1.0f);
    f.StartRun();
    f.RunFor(3.0f);  // the first run's spawn time has passed
    EXPECT_EQ(f.Chaser(), nullptr);
    EXPECT_TRUE(f.player->moving);
    f.RunFor(2.2f);  // the second run's own spawn time
    EXPECT_NE(f.Chaser(), nullptr);
}

TEST(Chaser, NeverSpawnsASecondChaserWhileOneIsLive) {
    RunnerFixture f;
    f.StartRun();
    f.RunFor(5.2f);
    ASSERT_NE(f.Chaser(), nullptr);
    f.gm->StartCoroutine(f.gm->SpawnChaser());
    f.RunFor(5.2f);
    EXPECT_EQ(f.scene.FindGameObjectsWithTag("Chaser").size(), 1u);
    EXPECT_EQ(f.Played("Shout Sound"), 1);
}

struct LeashCase {
    float distance;
    bool canMove;
    bool putBack;
};

class ChaserLeash : public ::testing::TestWithParam<LeashCase> {};

TEST_P(ChaserLeash, IsPutBackAtMaxDistancePointFromFourUnitsOn) {
    const LeashCase c = GetParam();
    RunnerFixture f;
    f.StartRun();
    f.runner->SetPosition({10.0f, 0.16f, 0.0f});
    engine::GameObject& chaser = f.scene.Instantiate(f.chaserTemplate, {0.0f, 0.17f, 0.0f}, f.gm->playerParent.Get());
    f.RunFor(kFrame);
    game::Enemy& enemy = EnemyOf(chaser);
    ASSERT_EQ(enemy.playerTarget.Get(), f.runner);
    enemy.canMove = c.canMove;
    f.runner->SetPosition({10.0f, 0.16f, 0.0f});
    chaser.SetPosition({10.0f - c.distance, 0.16f, 0.0f});
    enemy.GetDistance();
    enemy.Update();
    const float expectedX = c.putBack ? 10.0f + scene::kMaxDistanceOffset : 10.0f - c.distance;
    EXPECT_FLOAT_EQ(chaser.Position().x, expectedX);
}

INSTANTIATE_TEST_SUITE_P(Distances, ChaserLeash,
                         ::testing::Values(LeashCase{4.0f, true, true}, LeashCase{3.99f, true, false},
                                           LeashCase{4.0f, false, true}, LeashCase{3.99f, false, false}));

struct ProbeCase {
    const char* course;
    bool jumps;
};

class ChaserProbes : public ::testing::TestWithParam<ProbeCase> {};

// The chaser stands at x = 5 on ground ending at x = 5.5; what lies beyond depends on the case.
TEST_P(ChaserProbes, OnlyAClearForwardAndDownwardProbeAskForAJump) {
    const std::string course = GetParam().course;
    RunnerFixture f(game::Player::MyCharacter::Chicken, false);
    f.AddGround(-5.0f, 5.5f);
    if (course == "ground one unit ahead") f.AddGround(5.9f, 8.0f);
    if (course == "wall just ahead") {
        f.AddGround(5.15f, 5.5f, 0.1f);
        f.AddGround(5.15f, 5.5f, 0.3f);
    }
    f.Begin();
    f.StartRun();
    engine::GameObject& chaser = f.scene.Instantiate(f.chaserTemplate, {5.0f, 0.03f, 0.0f}, f.gm->playerParent.Get());
    f.RunFor(0.2f);
    game::Enemy& enemy = EnemyOf(chaser);
    chaser.SetPosition({5.0f, 0.03f, 0.0f});
    enemy.shouldJump = false;
    ASSERT_TRUE(enemy.IsGrounded());
    enemy.Update();
    EXPECT_EQ(enemy.shouldJump, GetParam().jumps);
}

INSTANTIATE_TEST_SUITE_P(Courses, ChaserProbes,
                         ::testing::Values(ProbeCase{"a hole ahead", true}, ProbeCase{"ground one unit ahead", false},
                                           ProbeCase{"wall just ahead", false}));

TEST(Chaser, StopResumeAndDelete) {
    RunnerFixture f;
    f.StartRun();
    f.RunFor(5.2f);
    engine::GameObject* chaser = f.Chaser();
    ASSERT_NE(chaser, nullptr);

    f.gm->StopChaser();
    EXPECT_FALSE(EnemyOf(*chaser).canMove);
    f.RunFor(0.5f);
    EXPECT_NEAR(chaser->GetComponent<engine::Rigidbody2D>()->Velocity().x, 0.0f, 1e-4f);

    f.gm->ResumeChaser();
    EXPECT_EQ(f.Chaser(), chaser);
    EXPECT_TRUE(EnemyOf(*chaser).canMove);

    f.gm->_DeleteChaser();
    f.RunFor(kFrame);
    EXPECT_EQ(f.Chaser(), nullptr);
    EXPECT_FALSE(f.gm->enemyToDelete);
    f.gm->StopChaser();  // nothing to stop: a quiet no-op
    f.gm->_DeleteChaser();

    // With none left, resuming re-creates it at the runner's maxDistancePoint.
    f.gm->ResumeChaser();
    engine::GameObject* recreated = f.Chaser();
    ASSERT_NE(recreated, nullptr);
    EXPECT_FLOAT_EQ(recreated->Position().x, f.player->maxDistancePoint->Position().x);
}

TEST(Chaser, IsBroughtToTheChasePointOnceAfterEnoughRunning) {
    RunnerFixture f;
    f.gm->timeToShowEnemy = 7.0f;
    f.StartRun();
    f.RunFor(5.5f);
    ASSERT_NE(f.Chaser(), nullptr);
    EXPECT_FALSE(f.gm->teleported);
    ASSERT_TRUE(f.RunUntil(2.0f, [&] { return f.gm->teleported; }));
    EXPECT_GE(f.gm->timeSinceLastClick, 7.0f);
    EXPECT_NEAR(f.Chaser()->Position().x, f.player->enemyChasePoint->Position().x, 0.05f);

    // Only once: the chaser falls back from there and is left alone.
    f.RunFor(3.0f);
    EXPECT_TRUE(f.gm->teleported);
    EXPECT_LT(f.Chaser()->Position().x, f.player->enemyChasePoint->Position().x - 0.3f);

    // Running time only adds up while the runner moves.
    f.player->StopMovement();
    const float clock = f.gm->timeSinceLastClick;
    f.RunFor(1.0f);
    EXPECT_FLOAT_EQ(f.gm->timeSinceLastClick, clock);
}

TEST(Chaser, StaysWithinReachButNeverCatchesARunnerThatKeepsRunning) {
    RunnerFixture f;
    f.StartRun();
    for (int second = 0; second < 40; ++second) {
        f.RunFor(1.0f);
        ASSERT_FALSE(f.gm->deathScreen) << "caught after " << second << " s";
        if (engine::GameObject* chaser = f.Chaser()) {
            EXPECT_LT(chaser->Position().x, f.runner->Position().x);
            EXPECT_GT(chaser->Position().x, f.runner->Position().x - 4.1f);
        }
    }
    EXPECT_NE(f.Chaser(), nullptr);
}

TEST(Chaser, CatchesAHeldUpRunnerAndATestLevelCountsAsANormalDeath) {
    RunnerFixture f;
    f.lvl->testingLevel = true;
    f.StartRun();
    f.RunFor(5.5f);
    ASSERT_NE(f.Chaser(), nullptr);
    f.player->StopMovement();
    ASSERT_TRUE(f.RunUntil(5.0f, [&] { return f.gm->deathScreen; }));
    EXPECT_TRUE(f.log.Contains("DEATH TEST 4"));
    EXPECT_FALSE(f.lvl->testingLevel);
    EXPECT_EQ(f.gm->alltimeDeaths, 1) << "scored as a normal death";
    EXPECT_NE(f.end->roundTotalCoinsNumber->text, "You earned a total of 0 coins!");
    f.RunFor(kFrame);
    EXPECT_EQ(f.Chaser(), nullptr);

    // A dead runner is not caught again.
    f.gm->ResumeChaser();
    f.RunFor(2.0f);
    EXPECT_EQ(f.gm->alltimeDeaths, 1);
}

TEST(Chaser, JumpsAGapOnTheWayAndLandsBeyondIt) {
    RunnerFixture f(game::Player::MyCharacter::Chicken, false);
    f.AddGround(-5.0f, 3.0f);
    f.AddGround(3.4f, 30.0f);
    f.Begin();
    f.StartRun();
    f.player->StopMovement();
    const engine::Ref<engine::GameObject> chaser =
        f.scene.Instantiate(f.chaserTemplate, {1.0f, 0.03f, 0.0f}, f.gm->playerParent.Get());
    f.runner->SetPosition({4.5f, 0.16f, 0.0f});
    f.RunFor(kFrame);
    float lowest = chaser->Position().y;
    for (int i = 0; i < 180 && chaser->Position().x < 3.6f; ++i) {
        f.RunFor(kFrame);
        lowest = std::min(lowest, chaser->Position().y);
    }
    ASSERT_TRUE(chaser);
    EXPECT_GT(chaser->Position().x, 3.6f);
    EXPECT_GT(lowest, -0.05f) << "fell into the gap";
}

class ChaserStep : public ::testing::TestWithParam<float> {};

// A step of one to three cells: the chaser leaps it (not much higher than a gap leap) and catches a
// runner standing on top.
TEST_P(ChaserStep, LeapsAStepUpAndCatchesTheRunnerStandingOnIt) {
    const float step = GetParam();
    RunnerFixture f(game::Player::MyCharacter::Chicken, false);
    f.AddGround(-5.0f, 3.0f);
    f.AddGround(3.0f, 30.0f, step);
    f.Begin();
    f.StartRun();
    f.player->StopMovement();
    // The catch destroys the chaser, so it is watched through a reference.
    const engine::Ref<engine::GameObject> chaser =
        f.scene.Instantiate(f.chaserTemplate, {1.0f, 0.03f, 0.0f}, f.gm->playerParent.Get());
    f.runner->SetPosition({4.5f, step + 0.16f, 0.0f});
    float highest = chaser->Position().y;
    for (int i = 0; i < 300 && chaser; ++i) {
        highest = std::max(highest, chaser->Position().y);
        f.RunFor(kFrame);
    }
    EXPECT_TRUE(f.gm->deathScreen);
    EXPECT_LT(highest, 1.5f);
}

INSTANTIATE_TEST_SUITE_P(Heights, ChaserStep, ::testing::Values(0.16f, 0.32f, 0.48f));

}  // namespace
}  // namespace runner_test
