// The real chunks under real physics with the real chicken runner: holes kill, coins are collected
// on the run, every hazard and checkpoint stands on its ground, and the streamed course can be run
// for minutes by a player who jumps at the right moments.

#include <gtest/gtest.h>

#include <cmath>

#include "WorldFixture.h"
#include "game/runner/Checkpoint.h"
#include "game/runner/Obstacles.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "scene/runner/AutoplayBot.h"
#include "scene/runner/RunnerDef.h"
#include "scene/world/Layers.h"

namespace world_test {
namespace {

constexpr bool kRealRunner = true;

void StartRunning(WorldFixture& f) {
    f.gm->SetStartScreen(false);
    f.player->moving = true;
}

TEST(Course, ARunnerFallingIntoAHoleDies) {
    WorldFixture f(7, kRealRunner);
    game::LevelManager& lvl = f.AddStreamer({RealChunk("meadow")});
    f.Begin();
    const engine::GameObject* hole = lvl.LevelsToRecycle.front()->FindChild("Hole");
    ASSERT_NE(hole, nullptr);
    f.runner->SetPosition({hole->Position().x, 0.3f, 0.0f});
    f.RunFor(1.5f);
    EXPECT_TRUE(f.gm->DeathScreen());
    EXPECT_TRUE(f.log.Contains("DEATH TEST 2"));
    EXPECT_EQ(f.gm->Hearts(), 3);
}

TEST(Course, TheRunnerCollectsTheStartChunksCoinsOnTheWay) {
    WorldFixture f(7, kRealRunner);
    f.coll->diamondChance = 0;
    f.AddStreamer(PlainLevels());
    f.Begin();
    StartRunning(f);
    // Four coins lie on the ground of the start chunk: the starter and a row of three.
    f.RunFor(3.0f);
    EXPECT_GT(f.runner->Position().x, 4.0f);
    EXPECT_EQ(f.gm->Coins(), 4);
    EXPECT_EQ(f.Played("Coin Sound"), 4);
    EXPECT_FALSE(f.gm->DeathScreen());
}

TEST(Course, EveryHazardAndCheckpointStandsOnItsGround) {
    WorldFixture f;
    f.Begin();
    std::vector<std::pair<game::Obstacles*, float>> hazards;
    float x = 0.0f;
    for (const auto& recipe : RealWorld().owned) {
        engine::GameObject& chunk = f.scene.Instantiate(*recipe, {x, 0.0f, 0.0f});
        x += 20.0f;
        for (auto* hazard : chunk.GetComponentsInChildren<game::Obstacles>())
            if (!hazard->hole) hazards.emplace_back(hazard, hazard->gameObject().Position().y);
    }
    ASSERT_GT(hazards.size(), 20u);
    f.RunFor(6.0f);

    engine::PhysicsWorld& physics = f.scene.System<engine::PhysicsWorld>();
    for (const auto& [hazard, placedY] : hazards) {
        SCOPED_TRACE(hazard->gameObject().Parent()->name + "/" + hazard->gameObject().name);
        EXPECT_NEAR(hazard->gameObject().Position().y, placedY, 0.03f);
        EXPECT_EQ(hazard->rb->Constraints(), engine::RigidbodyConstraints2D::FreezeAll);
    }
    for (const auto* checkpoint : f.scene.FindObjectsOfType<game::Checkpoint>()) {
        SCOPED_TRACE(checkpoint->gameObject().Parent()->name);
        const engine::Vec3 at = checkpoint->gameObject().Position();
        const auto hit = physics.Raycast(at.XY(), {0.0f, -1.0f}, 0.4f, scene::GroundMask(f.scene));
        EXPECT_TRUE(static_cast<bool>(hit));
    }
}

TEST(Course, AnAttentivePlayerRunsTheStreamedCourseForMinutesWithEveryRunner) {
    const size_t runners = scene::DefaultRunners().size();
    for (size_t runner = 0; runner < runners; ++runner) {
        WorldFixture f(11 + runner, kRealRunner, runner);
        SCOPED_TRACE(f.runner->name);
        // The course's first stretch, which the game has always been; the harder chunks beyond it
        // are proven by the chunk checker, not kept free of hits.
        f.AddStreamer(FirstBandLevels());
        f.Begin();
        // The bot only jumps: the test starts the run.
        f.scene.CreateObject("Player's Thumb").AddComponent<scene::AutoplayBot>().jumpOnly = true;
        StartRunning(f);

        f.RunFor(180.0f);
        EXPECT_FALSE(f.gm->DeathScreen()) << "died at x = " << f.runner->Position().x;
        // Fair means avoidable: well-timed jumps clear every hole, step and hazard.
        EXPECT_EQ(f.log.Count("OBSTACLES: We still have some hearts"), 0u);
        EXPECT_EQ(f.gm->Hearts(), 3);
        // Three minutes at 1.4 to 1.7 units a second: dozens of chunks laid and pruned.
        EXPECT_GT(f.runner->Position().x, 180.0f * f.player->speed * 0.95f);
        EXPECT_LE(f.LiveChunks().size(), 6u);
        EXPECT_GT(f.gm->Coins(), 200);
    }
}

}  // namespace
}  // namespace world_test
