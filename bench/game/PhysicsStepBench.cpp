// The game scene's whole physics step next to Box2D's classic pyramid of 820 boxes (40 at the
// base, never sleeping), measured in the same run: the scene's step should cost under a quarter
// of the pyramid's.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>

#include "platform/scene/SceneSystem.h"
#include "support/HeadlessGame.h"

namespace {

using Clock = std::chrono::steady_clock;

// Systems step in the order they were made: one made before the game's build starts the clock,
// one made after it stops it, so what lies between is every system's step (the physics).
struct StepTimes {
    Clock::time_point start;
    double total = 0.0;
    int steps = 0;
};
struct StepStart : engine::SceneSystem {
    explicit StepStart(engine::Scene&) {}
    StepTimes* times = nullptr;
    void FixedStep(float) override { times->start = Clock::now(); }
};
struct StepStop : engine::SceneSystem {
    explicit StepStop(engine::Scene&) {}
    StepTimes* times = nullptr;
    void FixedStep(float) override {
        times->total += std::chrono::duration<double>(Clock::now() - times->start).count();
        ++times->steps;
    }
};

void BM_GameScenePhysicsStep(benchmark::State& state) {
    StepTimes times;
    bench::HeadlessGame game(true, 1, [&times](engine::Scene& scene) { scene.System<StepStart>().times = &times; });
    engine::Scene& scene = *game.scene;
    scene.System<StepStop>().times = &times;
    for (int i = 0; i < 600; ++i) scene.Tick(1.0f / 60.0f);
    for (auto _ : state) {
        times = {};
        // A simulated minute of play per iteration; only the physics steps are counted.
        for (int i = 0; i < 3600; ++i) scene.Tick(1.0f / 60.0f);
        state.SetIterationTime(times.total / times.steps);
    }
}
BENCHMARK(BM_GameScenePhysicsStep)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(3);

void BM_Box2DPyramid820(benchmark::State& state) {
    constexpr int kBase = 40;
    b2World world(b2Vec2(0.0f, -10.0f));
    world.SetAllowSleeping(false);
    b2BodyDef groundDef;
    b2Body* ground = world.CreateBody(&groundDef);
    b2EdgeShape edge;
    edge.SetTwoSided(b2Vec2(-40.0f, 0.0f), b2Vec2(40.0f, 0.0f));
    ground->CreateFixture(&edge, 0.0f);
    b2PolygonShape box;
    box.SetAsBox(0.5f, 0.5f);
    int boxes = 0;
    for (int row = 0; row < kBase; ++row) {
        for (int i = 0; i < kBase - row; ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position.Set(-0.5f * static_cast<float>(kBase - row) + static_cast<float>(i) + 0.5f,
                             0.5f + 1.0f * static_cast<float>(row));
            world.CreateBody(&def)->CreateFixture(&box, 5.0f);
            ++boxes;
        }
    }
    for (int i = 0; i < 60; ++i) world.Step(1.0f / 60.0f, 8, 3);
    for (auto _ : state) world.Step(1.0f / 60.0f, 8, 3);
    state.counters["boxes"] = boxes;
}
BENCHMARK(BM_Box2DPyramid820)->Unit(benchmark::kMicrosecond);

}  // namespace
