// What making the game's sounds costs: the effects are made when the scene is built, the minute of
// theme music only when an audio device first plays it.

#include <benchmark/benchmark.h>

#include "game/presentation/NamedSounds.h"
#include "game/presentation/ThemeMusic.h"

namespace {

void BM_SoundTable(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(game::NamedSounds::MakeTable());
}
BENCHMARK(BM_SoundTable)->Unit(benchmark::kMillisecond);

void BM_ThemeRender(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(game::ThemeMusic::Render());
}
BENCHMARK(BM_ThemeRender)->Unit(benchmark::kMillisecond);

}  // namespace
