// The headless game's costs: one frame of the running scene, and a cold start of the whole app
// to its first frame.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>

#include "platform/scene/Scene.h"
#include "support/HeadlessGame.h"

extern char** environ;

namespace {

void BM_HeadlessFrame(benchmark::State& state) {
    bench::HeadlessGame game(false);
    engine::Scene& scene = *game.scene;
    // Let the scene settle into its steady state first.
    for (int i = 0; i < 120; ++i) scene.Tick(1.0f / 60.0f);
    for (auto _ : state) scene.Tick(1.0f / 60.0f);
    state.counters["objects"] = static_cast<double>(scene.LiveObjectCount());
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMicrosecond);

// Starts the real executable for one headless frame and waits for it to exit.
void BM_ColdStartToFirstFrame(benchmark::State& state) {
    const std::string exe = CD_APP_PATH;
    for (auto _ : state) {
        char* argv[] = {const_cast<char*>(exe.c_str()), const_cast<char*>("--headless"), const_cast<char*>("--frames"),
                        const_cast<char*>("1"), nullptr};
        pid_t pid = 0;
        if (posix_spawn(&pid, exe.c_str(), nullptr, nullptr, argv, environ) != 0) {
            state.SkipWithError("could not start critterdash");
            return;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("critterdash failed");
    }
}
BENCHMARK(BM_ColdStartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
