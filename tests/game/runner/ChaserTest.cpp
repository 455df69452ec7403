// The chaser: its spawn and shout, the leash, the gap probes, stopping, resuming and deleting, the
// idle catch-up, its pace at the edge of the view, and the catch with its grab.

#include <gtest/gtest.h>

#include <algorithm>

#include "RunnerFixture.h"
#include "game/run/ChaserGrab.h"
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
    EXPECT_EQ(f.gm->LiveChaser().Get(), chaser);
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

// A negative distance puts the chaser ahead of the runner.
TEST_P(ChaserLeash, IsPutBackAtMaxDistancePointFromFourUnitsOnOrOnceItIsAhead) {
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
                                           LeashCase{4.0f, false, true}, LeashCase{3.99f, false, false},
                                           LeashCase{-1.0f, true, true}, LeashCase{-0.4f, true, false}));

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
    enemy.rb->SetVelocity({0.0f, 0.0f});
    ASSERT_TRUE(enemy.IsGrounded());
    // The probes run in the physics step, which jumps at once when they ask for it.
    enemy.FixedUpdate();
    const bool jumped = enemy.rb->Velocity().y > 0.5f;
    EXPECT_EQ(jumped, GetParam().jumps);
    EXPECT_FALSE(enemy.shouldJump);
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
    EXPECT_FALSE(f.gm->LiveChaser());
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
    f.gm->SetTimeToShowEnemy(7.0f);
    f.StartRun();
    f.RunFor(5.5f);
    ASSERT_NE(f.Chaser(), nullptr);
    EXPECT_FALSE(f.gm->Teleported());
    ASSERT_TRUE(f.RunUntil(2.0f, [&] { return f.gm->Teleported(); }));
    EXPECT_GE(f.gm->TimeSinceLastClick(), 7.0f);
    EXPECT_NEAR(f.Chaser()->Position().x, f.player->enemyChasePoint->Position().x, 0.05f);

    // Only once: the chaser falls back from there and is left alone.
    f.RunFor(3.0f);
    EXPECT_TRUE(f.gm->Teleported());
    EXPECT_LT(f.Chaser()->Position().x, f.player->enemyChasePoint->Position().x - 0.3f);

    // Running time only adds up while the runner moves.
    f.player->StopMovement();
    const float clock = f.gm->TimeSinceLastClick();
    f.RunFor(1.0f);
    EXPECT_FLOAT_EQ(f.gm->TimeSinceLastClick(), clock);
}

TEST(Chaser, StaysWithinReachButNeverCatchesARunnerThatKeepsRunning) {
    RunnerFixture f;
    f.StartRun();
    for (int second = 0; second < 40; ++second) {
        f.RunFor(1.0f);
        ASSERT_FALSE(f.gm->DeathScreen()) << "caught after " << second << " s";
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
    ASSERT_TRUE(f.RunUntil(5.0f, [&] { return f.gm->DeathScreen(); }));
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
    EXPECT_TRUE(f.gm->DeathScreen());
    EXPECT_LT(highest, 1.5f);
}

INSTANTIATE_TEST_SUITE_P(Heights, ChaserStep, ::testing::Values(0.16f, 0.32f, 0.48f));

// Ground staying in the wall sensor asks the sensor and the chaser itself for a jump, at every
// physics step: the asks must not add up to a leap into the sky.
TEST(Chaser, TwoJumpRequestsInOneStepMakeOneJump) {
    RunnerFixture f;
    f.StartRun();
    engine::GameObject& chaser = f.scene.Instantiate(f.chaserTemplate, {0.0f, 0.03f, 0.0f}, f.gm->playerParent.Get());
    f.RunFor(0.5f);
    game::Enemy& enemy = EnemyOf(chaser);
    ASSERT_TRUE(enemy.IsGrounded());
    enemy.JumpNow();
    const float takeOff = enemy.rb->Velocity().y;
    EXPECT_GT(takeOff, 1.0f);
    enemy.JumpNow();
    EXPECT_FLOAT_EQ(enemy.rb->Velocity().y, takeOff);
}

// A stair of one and two cells, as the steps chunk has: the chaser climbs it, not much higher than
// a leap over a gap.
TEST(Chaser, ClimbsAStairAndCatchesTheRunnerOnTop) {
    RunnerFixture f(game::Player::MyCharacter::Chicken, false);
    f.AddGround(-5.0f, 3.0f);
    f.AddGround(3.0f, 3.64f, 0.16f);
    f.AddGround(3.64f, 4.6f, 0.32f);
    f.AddGround(4.6f, 30.0f, 0.16f);
    f.Begin();
    f.StartRun();
    f.player->StopMovement();
    const engine::Ref<engine::GameObject> chaser =
        f.scene.Instantiate(f.chaserTemplate, {1.0f, 0.03f, 0.0f}, f.gm->playerParent.Get());
    f.runner->SetPosition({6.5f, 0.32f, 0.0f});
    float highest = chaser->Position().y;
    for (int i = 0; i < 400 && chaser && !f.gm->DeathScreen(); ++i) {
        highest = std::max(highest, chaser->Position().y);
        f.RunFor(kFrame);
    }
    EXPECT_TRUE(f.gm->DeathScreen());
    EXPECT_LT(highest, 1.6f);
}

class BlockedRunner : public ::testing::TestWithParam<float> {};

// The runner is stuck against a step it did not jump; the chaser leaps that step from a unit
// before it, right over the runner, and must catch it on the way instead of landing ahead.
TEST_P(BlockedRunner, AChaserPassingOverItCatchesIt) {
    const float step = GetParam();
    RunnerFixture f(game::Player::MyCharacter::Chicken, false);
    f.AddGround(-5.0f, 4.0f);
    f.AddGround(4.0f, 30.0f, step);
    f.Begin();
    f.StartRun();
    f.runner->SetPosition({3.5f, 0.16f, 0.0f});
    ASSERT_TRUE(f.RunUntil(1.0f, [&] { return f.Body().Velocity().x < 0.01f; })) << "held up at the step";
    ASSERT_TRUE(f.player->moving);
    const engine::Ref<engine::GameObject> chaser =
        f.scene.Instantiate(f.chaserTemplate, {1.5f, 0.03f, 0.0f}, f.gm->playerParent.Get());
    float furthestAhead = -10.0f;
    float heightOverRunner = -10.0f;
    for (int i = 0; i < 240 && !f.gm->DeathScreen(); ++i) {
        f.RunFor(kFrame);
        if (!chaser) break;
        furthestAhead = std::max(furthestAhead, chaser->Position().x - f.runner->Position().x);
        heightOverRunner = std::max(heightOverRunner, chaser->Position().y - f.runner->Position().y);
    }
    EXPECT_TRUE(f.gm->DeathScreen()) << "the chaser got " << furthestAhead << " ahead";
    EXPECT_TRUE(f.log.Contains("DEATH TEST 4"));
    EXPECT_LT(furthestAhead, 0.3f);
    EXPECT_GT(heightOverRunner, 0.3f) << "it caught the runner from above, in its leap";
}

INSTANTIATE_TEST_SUITE_P(Steps, BlockedRunner, ::testing::Values(0.16f, 0.32f));

// The camera shows about 5.7 units across with the runner a third of the way in: the chaser is in
// view when it is less than about 1.9 units behind.
constexpr float kViewBehindRunner = 1.9f;

class ChaserPresence : public ::testing::TestWithParam<float> {};

TEST_P(ChaserPresence, ComesIntoViewSoonAfterAPutBackAndStaysAtTheEdgeWithoutCatching) {
    RunnerFixture f;
    f.player->speed = GetParam();
    f.StartRun();
    f.RunFor(5.2f);
    engine::GameObject* chaser = f.Chaser();
    ASSERT_NE(chaser, nullptr);
    chaser->SetPosition(f.player->maxDistancePoint->Position());
    f.RunFor(kFrame);
    auto gap = [&] { return f.runner->Position().x - f.Chaser()->Position().x; };
    EXPECT_GT(gap(), kViewBehindRunner) << "a put-back is out of view";
    ASSERT_TRUE(f.RunUntil(3.0f, [&] { return gap() < kViewBehindRunner - 0.2f; })) << "still out of view";
    for (int second = 0; second < 20; ++second) {
        f.RunFor(1.0f);
        ASSERT_FALSE(f.gm->DeathScreen());
        EXPECT_LT(gap(), kViewBehindRunner - 0.2f) << "out of view after " << second << " s";
        EXPECT_GT(gap(), 1.0f) << "too close after " << second << " s";
    }
}

// The slowest and the fastest animals of the roster, and the starter.
INSTANTIATE_TEST_SUITE_P(RunnerSpeeds, ChaserPresence, ::testing::Values(1.3f, 1.5f, 1.85f));

TEST(Chaser, AStumbleAndEveryLostHeartBringItNearer) {
    RunnerFixture f;
    f.StartRun();
    f.RunFor(12.0f);
    ASSERT_NE(f.Chaser(), nullptr);
    auto gap = [&] { return f.runner->Position().x - f.Chaser()->Position().x; };
    const float held = gap();

    // Held up for half a second: the chaser closes in by most of what the runner lost.
    f.player->StopMovement();
    f.RunFor(0.5f);
    f.player->ResumeMovement();
    EXPECT_LT(gap(), held - 0.5f);
    // and falls back to its place over a few seconds.
    f.RunFor(5.0f);
    EXPECT_NEAR(gap(), held, 0.1f);

    f.gm->Restore(game::Resource::Heart, 1);
    f.RunFor(6.0f);
    EXPECT_LT(gap(), held - 0.5f);
    EXPECT_FALSE(f.gm->DeathScreen());
}

TEST(Chaser, ACatchEndsTheRunAtOnceAndTheChaserGrabsBeforeItGoes) {
    RunnerFixture f;
    f.StartRun();
    f.RunFor(5.5f);
    const engine::Ref<engine::GameObject> chaser(f.Chaser());
    ASSERT_TRUE(chaser);
    engine::GameObject& look = *chaser->GetComponent<game::ChaserGrab>()->look;
    const engine::Vec3 lookRest = look.LocalPosition();
    f.player->StopMovement();
    ASSERT_TRUE(f.RunUntil(3.0f, [&] { return f.gm->DeathScreen(); }));
    // Death came at the catch; the chaser is out of the game at once, only its look stays.
    EXPECT_EQ(f.Played("Game Over Sound"), 1);
    EXPECT_EQ(f.Chaser(), nullptr);
    EXPECT_FALSE(f.gm->LiveChaser());
    ASSERT_TRUE(chaser);
    EXPECT_TRUE(chaser->GetComponent<game::ChaserGrab>()->Grabbing());

    f.RunFor(0.2f);
    ASSERT_TRUE(chaser) << "still grabbing";
    EXPECT_GT(look.LocalPosition().x, lookRest.x + 0.05f) << "lunges at the runner";
    EXPECT_GT(look.localScale.x, 1.2f) << "and swells";
    f.RunFor(0.3f);
    EXPECT_FALSE(chaser) << "gone after the grab";

    // A continue after a catch re-creates the chaser behind the runner.
    f.gm->ResumeChaser();
    ASSERT_NE(f.Chaser(), nullptr);
    EXPECT_NE(f.Chaser(), chaser.Get());
}

}  // namespace
}  // namespace runner_test
