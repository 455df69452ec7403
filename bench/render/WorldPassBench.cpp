// The world pass runs every windowed frame; these measure it at the size of a busy level.
#include <benchmark/benchmark.h>

#include "platform/render/Camera.h"
#include "platform/render/OffscreenBackend.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldPass.h"
#include "platform/scene/Scene.h"

using namespace engine;

namespace {

// Marks an object as scenery the way game scripts do, so the pass also skips non-drawables.
struct Tag : Component {};

// A level strip of `count` sprites spread over about four screens, a few sorting layers, an
// unrelated component on every object, and a camera in the middle.
void BuildLevel(Scene& scene, int count) {
    scene.CreateObject("camera", nullptr, {12, 0, -10}).AddComponent<Camera>();
    std::vector<SpritePtr> sprites;
    for (int i = 0; i < 8; ++i) {
        // Appended, not "s" + to_string: GCC 12 warns falsely (-Wrestrict) on that in Release.
        std::string name = "s";
        name += std::to_string(i);
        sprites.push_back(std::make_shared<const Sprite>(name, Vec2{0.16f, 0.16f}, [] {
            Image image(16, 16, Color{0.4f, 0.7f, 0.2f, 1});
            image.FillEllipse(8, 8, 6, 6, Color{1, 1, 1, 1});
            return image;
        }));
    }
    for (int i = 0; i < count; ++i) {
        const float x = static_cast<float>(i % 150) * 0.16f;
        const float y = static_cast<float>(i / 150) * 0.16f - 1.5f;
        GameObject& o = scene.CreateObject("tile", nullptr, {x, y, 0});
        o.AddComponent<Tag>();
        o.AddComponent<SpriteRenderer>(sprites[static_cast<size_t>(i) % sprites.size()], i % 4 - 2);
    }
}

void BM_WorldPass(benchmark::State& state) {
    Scene scene;
    BuildLevel(scene, static_cast<int>(state.range(0)));
    WorldPass pass;
    DrawList list;
    for (auto _ : state) {
        list.Clear();
        pass.Draw(scene, list);
        benchmark::DoNotOptimize(list.Commands().data());
    }
    state.counters["drawn"] = static_cast<double>(pass.LastStats().drawn);
    state.counters["culled"] = static_cast<double>(pass.LastStats().culled);
}
BENCHMARK(BM_WorldPass)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);

// The world pass plus the software renderer drawing the frame: the cost of a headless screenshot
// frame, and an upper bound on the drawing work a window does.
void BM_OffscreenFrame(benchmark::State& state) {
    Scene scene;
    BuildLevel(scene, static_cast<int>(state.range(0)));
    WorldPass pass;
    DrawList list;
    OffscreenBackend backend;
    for (auto _ : state) {
        list.Clear();
        pass.Draw(scene, list);
        list.DrawText("Score 12345", {0, 0, 400, 80}, 48, Color{1, 1, 1, 1});
        backend.Present(list);
    }
}
BENCHMARK(BM_OffscreenFrame)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
