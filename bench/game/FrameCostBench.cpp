// The headless game's frame costs over a long autoplayed run: the distribution of the CPU time of
// one frame (median, 99th percentile, worst), split into frames that place or prune a chunk and the
// others; the simulation speed; one chunk placed and destroyed on its own; and the growth of live
// objects, physics bodies and resident memory, sampled every simulated minute.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app/FrameStepper.h"
#include "game/world/LevelManager.h"
#include "platform/core/ThreadCpuTime.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Scene.h"
#include "platform/tilemap/TileOutlineCache.h"
#include "support/HeadlessGame.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define CD_HAVE_CALLGRIND 1
#endif

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFramesPerMinute = 60 * 60;
// A frame in which the live object count moves by this much placed or pruned a chunk (the
// smallest chunk has more objects; pickups and particles change it by a few). Frames the level
// streamer says it placed a chunk, built part of one or took down part of one count too, and so
// does the frame after each of them, which builds the new part's colliders and starts its components.
constexpr size_t kChunkObjectSwing = 20;

using engine::ThreadCpuSeconds;

double ResidentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Quantile of a sample (sorted in place), in milliseconds.
double QuantileMs(std::vector<double>& seconds, double q) {
    if (seconds.empty()) return 0.0;
    std::sort(seconds.begin(), seconds.end());
    const auto at = static_cast<size_t>(q * static_cast<double>(seconds.size() - 1));
    return seconds[at] * 1000.0;
}

void Report(benchmark::State& state, const char* prefix, std::vector<double> seconds) {
    const std::string p = prefix;
    state.counters[p + "Frames"] = static_cast<double>(seconds.size());
    state.counters[p + "MedianMs"] = QuantileMs(seconds, 0.5);
    state.counters[p + "P99Ms"] = QuantileMs(seconds, 0.99);
    state.counters[p + "WorstMs"] = QuantileMs(seconds, 1.0);
}

// Switches callgrind's collection on or off when `toggle` is set and the bench runs under it.
void ToggleProfiling(bool toggle) {
#ifdef CD_HAVE_CALLGRIND
    if (toggle) CALLGRIND_TOGGLE_COLLECT;
#else
    (void)toggle;
#endif
}

// What a frame did for the level streamer, for the breakdown by kind.
enum class FrameKind { Other, OtherWhileBuilding, Place, Build, AfterPlace, AfterBuild, TakeDown };

const char* KindName(FrameKind kind) {
    switch (kind) {
        case FrameKind::OtherWhileBuilding:
            return "other, building";
        case FrameKind::Place:
            return "place";
        case FrameKind::Build:
            return "build a part";
        case FrameKind::AfterPlace:
            return "after placing";
        case FrameKind::AfterBuild:
            return "after a part";
        case FrameKind::TakeDown:
            return "take down";
        default:
            return "other";
    }
}

// Every frame's CPU time in one autoplayed run, whether the frame carried chunk work, what kind of
// frame it was and how many physics steps it ran.
struct FrameTimes {
    std::vector<double> seconds;
    std::vector<bool> chunkWork;
    std::vector<FrameKind> kind;
    std::vector<int> steps;
    double total = 0.0;
};

// `profiled`, when given, names the frames whose instructions callgrind collects (run under
// --collect-atstart=no); elsewhere it changes nothing.
FrameTimes AutoplayFrames(int frames, const std::vector<bool>* profiled = nullptr) {
    bench::HeadlessGame game(true);
    engine::Scene& scene = *game.scene;
    FrameTimes run;
    run.seconds.reserve(static_cast<size_t>(frames));
    run.chunkWork.reserve(static_cast<size_t>(frames));
    size_t objects = scene.LiveObjectCount();
    const auto* levels = scene.Single<game::LevelManager>();
    const auto chunkStepsNow = [levels] { return levels->chunksPlaced + levels->takeDownFrames + levels->buildFrames; };
    int chunkSteps = chunkStepsNow();
    bool afterChunkStep = false;
    int placed = levels->chunksPlaced;
    int built = levels->buildFrames;
    FrameKind previous = FrameKind::Other;
    for (int i = 0; i < frames; ++i) {
        const bool profile = profiled && (*profiled)[static_cast<size_t>(i)];
        ToggleProfiling(profile);
        const double start = ThreadCpuSeconds();
        scene.Tick(kFrame);
        const double spent = ThreadCpuSeconds() - start;
        ToggleProfiling(profile);
        run.total += spent;
        run.seconds.push_back(spent);
        const size_t now = scene.LiveObjectCount();
        const size_t swing = now > objects ? now - objects : objects - now;
        const int steps = chunkStepsNow();
        const bool chunkStep = steps != chunkSteps;
        run.chunkWork.push_back(swing >= kChunkObjectSwing || chunkStep || afterChunkStep);
        FrameKind kind = FrameKind::Other;
        if (levels->chunksPlaced != placed)
            kind = FrameKind::Place;
        else if (levels->buildFrames != built)
            kind = FrameKind::Build;
        else if (chunkStep)
            kind = FrameKind::TakeDown;
        else if (previous == FrameKind::Place)
            kind = FrameKind::AfterPlace;
        else if (previous == FrameKind::Build)
            kind = FrameKind::AfterBuild;
        else if (levels->ChunksBeingBuilt() > 0)
            kind = FrameKind::OtherWhileBuilding;
        run.kind.push_back(kind);
        run.steps.push_back(scene.time().StepsThisFrame());
        previous = kind;
        placed = levels->chunksPlaced;
        built = levels->buildFrames;
        afterChunkStep = chunkStep;
        objects = now;
        chunkSteps = steps;
    }
    return run;
}

// range(0) simulated minutes of autoplay (the bot restarts after each game over), played kRuns
// times. The seed plays the same frames every time, so frame i is the same work in each run: the
// least of its times is the one least disturbed by the rest of a shared machine, and the
// distribution of those is the game's, not the machine's.
constexpr int kRuns = 5;

// The least of each frame's times over kRuns runs of the same seed; false when the runs differed.
bool LeastOfRuns(int frames, FrameTimes& least) {
    least = AutoplayFrames(frames);
    bool same = true;
    for (int run = 1; run < kRuns; ++run) {
        const FrameTimes again = AutoplayFrames(frames);
        same = same && again.chunkWork == least.chunkWork;
        for (size_t i = 0; i < least.seconds.size(); ++i)
            least.seconds[i] = std::min(least.seconds[i], again.seconds[i]);
        least.total += again.total;
    }
    return same;
}

void BM_AutoplayFrameCost(benchmark::State& state) {
    const int frames = bench::BenchMinutes(state.range(0)) * kFramesPerMinute;
    for (auto _ : state) {
        FrameTimes least;
        if (!LeastOfRuns(frames, least)) state.SkipWithError("two runs of one seed played differently");
        const double total = least.total;
        std::vector<double> chunk;
        std::vector<double> other;
        for (size_t i = 0; i < least.seconds.size(); ++i)
            (least.chunkWork[i] ? chunk : other).push_back(least.seconds[i]);
        Report(state, "all", least.seconds);
        Report(state, "chunk", chunk);
        Report(state, "other", other);
        state.counters["runs"] = kRuns;
        // The speed is that of whole runs, as played.
        state.counters["simSecondsPerCpuSecond"] = kRuns * frames * kFrame / total;
        state.counters["meanFrameUs"] = total / (kRuns * frames) * 1e6;
    }
}
BENCHMARK(BM_AutoplayFrameCost)->Arg(30)->Arg(60)->Unit(benchmark::kMillisecond)->Iterations(1);

// Where the slowest frames come from: the frames of range(0) simulated minutes by what the level
// streamer did in them and whether they ran a physics step, each kind's median, 90th percentile and
// worst, and how many of its frames are among the slowest 1 % of all. One table on stderr.
void BM_FrameKinds(benchmark::State& state) {
    const int frames = bench::BenchMinutes(state.range(0)) * kFramesPerMinute;
    for (auto _ : state) {
        FrameTimes least;
        if (!LeastOfRuns(frames, least)) state.SkipWithError("two runs of one seed played differently");
        std::vector<double> all = least.seconds;
        const double p99 = QuantileMs(all, 0.99);
        std::map<std::pair<FrameKind, bool>, std::vector<double>> byKind;
        for (size_t i = 0; i < least.seconds.size(); ++i)
            byKind[{least.kind[i], least.steps[i] > 0}].push_back(least.seconds[i]);
        std::fprintf(stderr, "%-14s %-8s %7s %8s %8s %8s %9s\n", "frame", "steps", "frames", "median", "p90", "worst",
                     "in top 1%");
        for (auto& [key, seconds] : byKind) {
            const auto slow =
                std::count_if(seconds.begin(), seconds.end(), [p99](double s) { return s * 1000.0 >= p99; });
            const size_t count = seconds.size();
            std::fprintf(stderr, "%-14s %-8s %7zu %6.1f us %6.1f us %6.0f us %9td\n", KindName(key.first),
                         key.second ? "some" : "none", count, QuantileMs(seconds, 0.5) * 1000.0,
                         QuantileMs(seconds, 0.9) * 1000.0, QuantileMs(seconds, 1.0) * 1000.0, slow);
        }
        state.counters["allP99Ms"] = p99;
    }
}
BENCHMARK(BM_FrameKinds)->Arg(30)->Unit(benchmark::kMillisecond)->Iterations(1);

// Under callgrind, the instructions of one kind of frame only, so two kinds can be compared function
// by function. CD_PROFILE_KIND names the kind as BM_FrameKinds prints it ("after a part"), of the
// frames that ran a physics step; range(0) simulated minutes are played twice, once to find them.
//   CD_PROFILE_KIND="after a part" valgrind --tool=callgrind --collect-atstart=no
//       build-release-bench/bench/game/bench_game --benchmark_filter=BM_ProfileFrameKind
void BM_ProfileFrameKind(benchmark::State& state) {
    const char* wanted = std::getenv("CD_PROFILE_KIND");
    const int frames = bench::BenchMinutes(state.range(0)) * kFramesPerMinute;
    for (auto _ : state) {
        const FrameTimes found = AutoplayFrames(frames);
        std::vector<bool> profiled(found.kind.size());
        size_t count = 0;
        for (size_t i = 0; i < profiled.size(); ++i) {
            profiled[i] = wanted && found.steps[i] > 0 && std::string(KindName(found.kind[i])) == wanted;
            count += profiled[i];
        }
        AutoplayFrames(frames, &profiled);
        state.counters["framesProfiled"] = static_cast<double>(count);
    }
}
BENCHMARK(BM_ProfileFrameKind)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(1);

// One streamed chunk cloned far ahead (its colliders built), then destroyed, cycling through every
// chunk template; a physics step between cycles, untimed, as the game has.
void BM_PlaceAndDestroyChunk(benchmark::State& state) {
    bench::HeadlessGame game(true);
    engine::Scene& scene = *game.scene;
    for (int i = 0; i < 60; ++i) scene.Tick(kFrame);
    auto* levels = scene.Single<game::LevelManager>();
    auto& physics = scene.System<engine::PhysicsWorld>();
    size_t next = 0;
    for (auto _ : state) {
        const engine::Template& recipe = *levels->Levels[next];
        next = (next + 1) % levels->Levels.size();
        engine::GameObject& clone = scene.Instantiate(recipe, {5000.0f, 0.0f, 0.0f});
        physics.SyncNow();
        scene.Destroy(clone);
        scene.FlushDestroyed();
        physics.SyncNow();
        // Box2D forgets moved shapes only in a step: without one its move buffer grows for ever.
        state.PauseTiming();
        physics.FixedStep(engine::Time::kFixedDeltaTime);
        state.ResumeTiming();
    }
    state.counters["templates"] = static_cast<double>(levels->Levels.size());
}
BENCHMARK(BM_PlaceAndDestroyChunk)->Unit(benchmark::kMicrosecond);

// range(0) simulated minutes: one line a minute on stderr, and the change from minute 5 to the end.
void BM_Growth(benchmark::State& state) {
    const int minutes = bench::BenchMinutes(state.range(0));
    for (auto _ : state) {
        bench::HeadlessGame game(true);
        engine::Scene& scene = *game.scene;
        auto& physics = scene.System<engine::PhysicsWorld>();
        // Stepped as the game steps it: its end-of-frame work (the save flush, handing free pages back) included.
        app::FrameStepper stepper(scene);
        double residentAt5 = 0.0;
        double maxResidentAfter5 = 0.0;
        size_t maxObjects = 0;
        size_t maxBodies = 0;
        size_t objectsAt5 = 0;
        for (int minute = 1; minute <= minutes; ++minute) {
            for (int i = 0; i < kFramesPerMinute; ++i) stepper.Step(kFrame);
            const double resident = ResidentMiB();
            const size_t objects = scene.LiveObjectCount();
            const size_t bodies = physics.BodyCount();
            const double heap = static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0);
            std::fprintf(
                stderr,
                "minute %3d: %5zu objects %4zu bodies %4zu colliders %7.2f MiB resident %7.2f MiB heap in use\n",
                minute, objects, bodies, physics.ColliderCount(), resident, heap);
            if (minute == 5) {
                residentAt5 = resident;
                objectsAt5 = objects;
            }
            if (minute >= 5) {
                maxResidentAfter5 = std::max(maxResidentAfter5, resident);
                maxObjects = std::max(maxObjects, objects);
                maxBodies = std::max(maxBodies, bodies);
            }
        }
        state.counters["residentAt5MiB"] = residentAt5;
        state.counters["residentRiseAfter5MiB"] = maxResidentAfter5 - residentAt5;
        state.counters["heapInUseMiB"] = static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0);
        // What the allocator holds but does not use: resident again once it gave free pages back.
        const double trimStart = ThreadCpuSeconds();
        malloc_trim(0);
        state.counters["trimMs"] = (ThreadCpuSeconds() - trimStart) * 1000.0;
        state.counters["residentAfterTrimMiB"] = ResidentMiB();
        state.counters["objectsAt5"] = static_cast<double>(objectsAt5);
        state.counters["maxObjectsAfter5"] = static_cast<double>(maxObjects);
        state.counters["maxBodiesAfter5"] = static_cast<double>(maxBodies);
        state.counters["outlineCacheEntries"] = static_cast<double>(scene.System<engine::TileOutlineCache>().Size());
    }
}
BENCHMARK(BM_Growth)->Arg(120)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
