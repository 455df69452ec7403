// Ten minutes of autoplayed running, headless: simulated frames per second, the worst frame (chunk
// spawns included) and the live object count over the run, which must stay bounded by the start
// chunk plus the few streamed chunks that are alive at once.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "platform/scene/Scene.h"
#include "support/HeadlessGame.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kSampleEvery = 60 * 60;  // one object count a minute

void BM_TenMinuteAutoplayRun(benchmark::State& state) {
    const int kFrames = bench::BenchMinutes(10) * 60 * 60;  // ten minutes at 60 frames a second
    for (auto _ : state) {
        bench::HeadlessGame game(true);
        engine::Scene& scene = *game.scene;
        double worst = 0.0;
        double total = 0.0;
        size_t maxObjects = 0;
        size_t minObjects = scene.LiveObjectCount();
        for (int i = 0; i < kFrames; ++i) {
            const auto start = std::chrono::steady_clock::now();
            scene.Tick(kFrame);
            const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            total += spent;
            worst = std::max(worst, spent);
            const size_t objects = scene.LiveObjectCount();
            maxObjects = std::max(maxObjects, objects);
            minObjects = std::min(minObjects, objects);
            if (i % kSampleEvery == 0) std::fprintf(stderr, "minute %d: %zu live objects\n", i / kSampleEvery, objects);
        }
        state.counters["simFramesPerSecond"] = kFrames / total;
        state.counters["worstFrameMs"] = worst * 1000.0;
        state.counters["meanFrameUs"] = total / kFrames * 1e6;
        state.counters["maxLiveObjects"] = static_cast<double>(maxObjects);
        state.counters["minLiveObjects"] = static_cast<double>(minObjects);
    }
}
BENCHMARK(BM_TenMinuteAutoplayRun)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
