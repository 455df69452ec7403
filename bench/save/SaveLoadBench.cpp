// The save store's whole save and whole load on the real game scene with all 86 roster entries: the
// save as it runs on pause (every key written, then the one transaction that puts it on disk) and
// alone in memory, and the load as it runs at start-up. The goal for each is a median of at most 5 ms,
// so a save on pause never costs a frame.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/collection/AnimalManager.h"
#include "game/collection/AnimalPicture.h"
#include "game/persistence/SaveManager.h"
#include "game/run/GameManager.h"
#include "platform/audio/SilentAudioService.h"
#include "platform/core/DebugLog.h"
#include "platform/prefs/PrefEntry.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/scene/Scene.h"
#include "scene/GameSceneBuilder.h"

namespace {

// A scratch save folder that is removed afterwards.
struct ScratchFolder {
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "cd-save-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) path = pattern;
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

// The game scene over a store, its first frame run, every animal with statistics to write.
struct SavedGame {
    explicit SavedGame(std::unique_ptr<engine::PreferencesStore> store) : prefs(std::move(store)) {
        engine::Services services;
        services.log = &log;
        services.prefs = prefs.get();
        services.audio = &audio;
        scene = std::make_unique<engine::Scene>(services);
        scene::BuildGameScene(*scene, {});
        scene->Tick(1.0f / 60.0f);
        save = scene->FindObjectOfType<game::SaveManager>(true);
        game::AnimalManager* animals = scene->FindObjectOfType<game::AnimalManager>(true);
        int n = 0;
        for (game::AnimalPicture* entry : animals->animals) {
            entry->totalRuns = 100 + n;
            entry->coinsEarned = 4000 + n;
            entry->timeRan = 9000 + n;
            entry->distanceRan = 30000 + n++;
        }
        rosterSize = static_cast<int>(animals->animals.size());
    }

    engine::DebugLog log;
    std::unique_ptr<engine::PreferencesStore> prefs;
    engine::SilentAudioService audio;
    std::unique_ptr<engine::Scene> scene;
    game::SaveManager* save = nullptr;
    int rosterSize = 0;
};

// A game whose store is a real save file in a scratch folder: the folder outlives the game.
struct SavedGameOnDisk {
    ScratchFolder folder;
    engine::DebugLog openLog;
    SavedGame game{engine::PreferencesStore::OpenFile(folder.path / "critterdash.db", openLog)};
};

// Coins change between saves, so every save has a value that differs.
void ChangeSomething(SavedGame& game, int round) {
    game.scene->Single<game::ResourceLedger>()->totalCoins = round % 99999;
}

void BM_SaveDataOnPause(benchmark::State& state) {
    SavedGameOnDisk onDisk;
    SavedGame& game = onDisk.game;
    game.prefs->Flush();
    int round = 0;
    for (auto _ : state) {
        ChangeSomething(game, ++round);
        game.save->SaveData();
        game.prefs->Flush();
    }
    state.counters["roster"] = game.rosterSize;
}
BENCHMARK(BM_SaveDataOnPause)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The heavy case: every animal's record has changed since the last save.
void BM_SaveDataOnPauseEveryRecordChanged(benchmark::State& state) {
    SavedGameOnDisk onDisk;
    SavedGame& game = onDisk.game;
    game::AnimalManager* animals = game.scene->FindObjectOfType<game::AnimalManager>(true);
    game.prefs->Flush();
    int round = 0;
    for (auto _ : state) {
        ChangeSomething(game, ++round);
        for (game::AnimalPicture* entry : animals->animals) ++entry->totalRuns;
        game.save->SaveData();
        game.prefs->Flush();
    }
    state.counters["roster"] = game.rosterSize;
}
BENCHMARK(BM_SaveDataOnPauseEveryRecordChanged)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_SaveDataInMemory(benchmark::State& state) {
    engine::DebugLog openLog;
    SavedGame game(engine::PreferencesStore::InMemory(openLog));
    int round = 0;
    for (auto _ : state) {
        ChangeSomething(game, ++round);
        game.save->SaveData();
    }
    state.counters["roster"] = game.rosterSize;
}
BENCHMARK(BM_SaveDataInMemory)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_LoadData(benchmark::State& state) {
    engine::DebugLog openLog;
    SavedGame game(engine::PreferencesStore::InMemory(openLog));
    game.save->SaveData();
    for (auto _ : state) game.save->LoadData();
    state.counters["roster"] = game.rosterSize;
}
BENCHMARK(BM_LoadData)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Times `rounds` calls of `timed` (each after an untimed `prepare`) and reports the median, 99th
// percentile and worst in milliseconds: the goal is about the rare slow save, not the mean.
void ReportLatency(benchmark::State& state, int rounds, const std::function<void(int)>& prepare,
                   const std::function<void()>& timed) {
    std::vector<double> ms;
    ms.reserve(static_cast<size_t>(rounds));
    for (auto _ : state) {
        for (int round = 0; round < rounds; ++round) {
            prepare(round);
            const auto start = std::chrono::steady_clock::now();
            timed();
            ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    }
    std::sort(ms.begin(), ms.end());
    state.counters["medianMs"] = ms[ms.size() / 2];
    state.counters["p99Ms"] = ms[ms.size() * 99 / 100];
    state.counters["worstMs"] = ms.back();
}

constexpr int kLatencyRounds = 2000;

// The full save on pause with every record changed: every key set, then one WAL transaction.
void BM_SaveDataLatency(benchmark::State& state) {
    SavedGameOnDisk onDisk;
    SavedGame& game = onDisk.game;
    game::AnimalManager* animals = game.scene->FindObjectOfType<game::AnimalManager>(true);
    game.prefs->Flush();
    const auto change = [&](int round) {
        ChangeSomething(game, round + 1);
        for (game::AnimalPicture* entry : animals->animals) ++entry->totalRuns;
    };
    ReportLatency(state, kLatencyRounds, change, [&] {
        game.save->SaveData();
        game.prefs->Flush();
    });
    state.counters["keys"] = static_cast<double>(game.prefs->Entries().size());
}
BENCHMARK(BM_SaveDataLatency)->Iterations(1)->Unit(benchmark::kMillisecond);

// The same full save as the frame loop makes it: the frame's part only, handing the changes to the
// store's writer thread, which writes them meanwhile (the transactions above, off the frame).
void BM_SaveDataInBackgroundLatency(benchmark::State& state) {
    SavedGameOnDisk onDisk;
    SavedGame& game = onDisk.game;
    game::AnimalManager* animals = game.scene->FindObjectOfType<game::AnimalManager>(true);
    game.prefs->Flush();
    const auto change = [&](int round) {
        ChangeSomething(game, round + 1);
        for (game::AnimalPicture* entry : animals->animals) ++entry->totalRuns;
    };
    ReportLatency(state, kLatencyRounds, change, [&] {
        game.save->SaveData();
        game.prefs->FlushInBackground();
    });
    game.prefs->Flush();
}
BENCHMARK(BM_SaveDataInBackgroundLatency)->Iterations(1)->Unit(benchmark::kMillisecond);

// The same keys as a full save, each written in a transaction of its own: what one transaction saves.
void BM_SaveKeysOneTransactionEach(benchmark::State& state) {
    SavedGameOnDisk onDisk;
    SavedGame& game = onDisk.game;
    game.save->SaveData();
    game.prefs->Flush();
    const std::vector<engine::PrefEntry> entries = game.prefs->Entries();
    ReportLatency(
        state, 50, [](int) {},
        [&] {
            for (const engine::PrefEntry& e : entries) {
                // A value that differs from the stored one, so every flush writes.
                if (e.type == engine::PrefEntry::Type::String)
                    game.prefs->SetString(e.key, game.prefs->GetString(e.key) + "+");
                else if (e.type == engine::PrefEntry::Type::Float)
                    game.prefs->SetFloat(e.key, game.prefs->GetFloat(e.key) + 1.0f);
                else
                    game.prefs->SetInt(e.key, game.prefs->GetInt(e.key) + 1);
                game.prefs->Flush();
            }
        });
    state.counters["keys"] = static_cast<double>(entries.size());
}
BENCHMARK(BM_SaveKeysOneTransactionEach)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_LoadDataLatency(benchmark::State& state) {
    SavedGameOnDisk onDisk;
    SavedGame& game = onDisk.game;
    game.save->SaveData();
    game.prefs->Flush();
    ReportLatency(
        state, kLatencyRounds, [](int) {}, [&] { game.save->LoadData(); });
}
BENCHMARK(BM_LoadDataLatency)->Iterations(1)->Unit(benchmark::kMillisecond);

// Erasing the save and flushing it away; a full save before each, untimed.
void BM_EraseDataLatency(benchmark::State& state) {
    SavedGameOnDisk onDisk;
    SavedGame& game = onDisk.game;
    const auto saveFirst = [&](int round) {
        ChangeSomething(game, round + 1);
        game.save->SaveData();
        game.prefs->Flush();
    };
    ReportLatency(state, 500, saveFirst, [&] {
        game.save->EraseData();
        game.prefs->Flush();
    });
}
BENCHMARK(BM_EraseDataLatency)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
