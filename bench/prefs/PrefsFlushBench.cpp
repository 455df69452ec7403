// Flushing changed keys to a save file in the temp folder, in one transaction per flush. The goal for
// 300 changed keys is a median of at most 2 ms.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/DebugLog.h"
#include "platform/prefs/PreferencesStore.h"

namespace {

// A scratch save folder that is removed afterwards.
struct ScratchFolder {
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "cd-prefs-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) path = pattern;
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

// Changes every key a third each as int, float and string, so each flush rewrites all of them.
void ChangeAll(engine::PreferencesStore& store, const std::vector<std::string>& keys, int round) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const int value = round * 1000 + static_cast<int>(i);
        switch (i % 3) {
            case 0:
                store.SetInt(keys[i], value);
                break;
            case 1:
                store.SetFloat(keys[i], static_cast<float>(value) * 0.5f);
                break;
            default:
                store.SetString(keys[i], "value " + std::to_string(value));
        }
    }
}

void BM_FlushChangedKeys(benchmark::State& state) {
    ScratchFolder folder;
    engine::DebugLog log;
    auto store = engine::PreferencesStore::OpenFile(folder.path / "prefs.db", log);
    if (!store->IsPersistent()) {
        state.SkipWithError("no save file");
        return;
    }
    std::vector<std::string> keys;
    for (int i = 0; i < state.range(0); ++i) keys.push_back("progress.key." + std::to_string(i));
    int round = 0;
    ChangeAll(*store, keys, round++);
    store->Flush();
    for (auto _ : state) {
        state.PauseTiming();
        ChangeAll(*store, keys, round++);
        state.ResumeTiming();
        store->Flush();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(BM_FlushChangedKeys)->Arg(1)->Arg(300)->Unit(benchmark::kMicrosecond);
