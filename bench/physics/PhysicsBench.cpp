// Costs of the physics paths a run leans on: a frame with many bodies on a tile floor, rebuilding
// a tile map's outline after a cell is cleared, and ray casts.

#include <benchmark/benchmark.h>

#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CapsuleCollider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Scene.h"
#include "platform/tilemap/TileOutline.h"
#include "platform/tilemap/Tilemap.h"
#include "platform/tilemap/TilemapCollider2D.h"

using namespace engine;

namespace {

// Keeps its runner moving, so bodies never fall asleep in the measurements.
struct Run : Component {
    void FixedUpdate() override {
        Rigidbody2D* body = gameObject().GetComponent<Rigidbody2D>();
        body->SetVelocity({1.6f, body->Velocity().y});
    }
};

// A level chunk: a 400-cell floor two cells deep with a pit every 37 cells, and `bodies` running capsules.
Tilemap& BuildLevel(Scene& scene, int bodies) {
    GameObject& ground = scene.CreateObject("ground");
    Tilemap& map = ground.AddComponent<Tilemap>();
    for (int x = 0; x < 400; ++x)
        if (x % 37 != 0) map.FillRange({{x, -1}, {x, 0}}, 1 + x % 3);
    ground.AddComponent<TilemapCollider2D>();
    for (int i = 0; i < bodies; ++i) {
        GameObject& o = scene.CreateObject("b", nullptr, {0.3f + 0.2f * static_cast<float>(i), 0.32f, 0.0f});
        o.AddComponent<Rigidbody2D>().SetConstraints(RigidbodyConstraints2D::FreezeRotation);
        o.AddComponent<CapsuleCollider2D>(Vec2{0.15f, 0.3f});
        o.AddComponent<Run>();
    }
    for (int i = 0; i < 60; ++i) scene.Tick(1.0f / 60.0f);
    return map;
}

// One frame of 0.02 s: FixedUpdate of every runner, then the physics step.
void BM_FrameWithRunners(benchmark::State& state) {
    Scene scene;
    BuildLevel(scene, static_cast<int>(state.range(0)));
    for (auto _ : state) scene.Tick(0.02f);
}
BENCHMARK(BM_FrameWithRunners)->Arg(10)->Arg(100)->Arg(300);

// A frame in which one cell of the 800-cell map is cleared (and the next frame's refill): the
// outline rebuild on top of BM_FrameWithRunners/10.
void BM_FrameClearingATile(benchmark::State& state) {
    Scene scene;
    Tilemap& map = BuildLevel(scene, 10);
    scene.log().SetCaptureAll(false);
    int x = 1;
    bool clear = true;
    for (auto _ : state) {
        map.SetTile({x, 0}, clear ? kEmptyTile : 1);
        scene.Tick(0.02f);
        if (!clear) x = x % 390 + 1;
        clear = !clear;
    }
}
BENCHMARK(BM_FrameClearingATile);

void BM_TraceOutline(benchmark::State& state) {
    std::vector<Vec2i> cells;
    for (int x = 0; x < state.range(0); ++x)
        for (int y = 0; y < 4; ++y)
            if ((x * 7 + y * 3) % 11 != 0) cells.push_back({x, y});
    for (auto _ : state) benchmark::DoNotOptimize(TileOutline::Trace(cells));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(cells.size()));
}
BENCHMARK(BM_TraceOutline)->Arg(100)->Arg(1000);

void BM_Raycast(benchmark::State& state) {
    Scene scene;
    BuildLevel(scene, 100);
    PhysicsWorld& physics = scene.System<PhysicsWorld>();
    float x = 0.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(physics.Raycast({x, 2.0f}, {0.0f, -1.0f}, 5.0f));
        x = x > 60.0f ? 0.0f : x + 0.37f;
    }
}
BENCHMARK(BM_Raycast);

}  // namespace
