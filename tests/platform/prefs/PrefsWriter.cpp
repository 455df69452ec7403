// prefs_writer: a separate process that writes preferences, for the tests of what survives a process
// ending normally or being killed.
//   prefs_writer <db> sample          writes the sample values, flushes and exits 0
//   prefs_writer <db> check-sample    exits 0 when the store holds exactly the sample values
//   prefs_writer <db> generations <N> loops forever: each flush sets N int keys and N string keys to the
//                                     next generation number (every third one after DeleteAll)

#include <cstdio>
#include <cstdlib>
#include <string>

#include "PrefsSamples.h"
#include "platform/core/DebugLog.h"
#include "platform/prefs/PreferencesStore.h"

namespace {

// Strings long enough that one flush spans several database pages, so a torn write would show.
std::string GenerationText(int generation) { return std::to_string(generation) + std::string(300, '#'); }

[[noreturn]] void WriteGenerationsForever(engine::PreferencesStore& store, int keys) {
    for (int generation = store.GetInt("gen_0") + 1;; ++generation) {
        if (generation % 3 == 0) store.DeleteAll();
        for (int i = 0; i < keys; ++i) {
            store.SetInt("gen_" + std::to_string(i), generation);
            store.SetString("text_" + std::to_string(i), GenerationText(generation));
        }
        store.Flush();
    }
}

int CheckSample(engine::PreferencesStore& store) {
    std::string difference;
    if (prefs_test::SameEntries(store.Entries(), prefs_test::SampleEntries(), &difference)) return 0;
    std::fprintf(stderr, "prefs_writer: sample differs: %s\n", difference.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: prefs_writer <db> sample|check-sample|generations <N>\n");
        return 2;
    }
    engine::DebugLog log;
    auto store = engine::PreferencesStore::OpenFile(argv[1], log);
    const std::string mode = argv[2];
    if (mode == "sample") {
        prefs_test::WriteSampleValues(*store);
        store->Flush();
        return store->IsPersistent() && !store->HasUnflushedChanges() ? 0 : 1;
    }
    if (mode == "check-sample") {
        const int result = CheckSample(*store);
        for (const std::string& line : log.Captured()) std::fprintf(stderr, "prefs_writer log: %s\n", line.c_str());
        return result;
    }
    if (mode == "generations" && argc == 4) WriteGenerationsForever(*store, std::atoi(argv[3]));
    return 2;
}
