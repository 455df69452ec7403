#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "PrefsSamples.h"
#include "PrefsTestSupport.h"
#include "TempDir.h"
#include "platform/core/DebugLog.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/prefs/WriteAheadLogCheck.h"

using namespace engine;
using prefs_test::TempDir;

TEST(PrefsAcrossProcesses, ValuesWrittenByOneProcessAreReadByAnother) {
    TempDir dir;
    const auto file = dir / "prefs.db";
    ASSERT_EQ(prefs_test::RunWriter({file.string(), "sample"}), 0);
    DebugLog log;
    std::string difference;
    EXPECT_TRUE(prefs_test::SameEntries(PreferencesStore::OpenFile(file, log)->Entries(), prefs_test::SampleEntries(),
                                        &difference))
        << difference;

    // And the other way round: this process writes, a fresh one checks.
    const auto second = dir / "second.db";
    prefs_test::WriteSampleValues(*PreferencesStore::OpenFile(second, log));
    EXPECT_EQ(prefs_test::RunWriter({second.string(), "check-sample"}), 0);
}

// A writer killed at random moments leaves each flush either wholly on disk or not at all.
TEST(PrefsAcrossProcesses, AKilledWriterNeverLeavesAHalfWrittenFlush) {
    constexpr int kKeys = 40;
    constexpr int kKills = 30;
    TempDir dir;
    const auto file = dir / "prefs.db";
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMs(5, 60);

    int lastGeneration = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        const pid_t child = prefs_test::StartWriter({file.string(), "generations", std::to_string(kKeys)});
        ASSERT_GT(child, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended on its own";
        // A writer slow to start (a sanitizer build on a busy machine) may die before it made the
        // file: nothing was written, which is a whole outcome too.
        if (!std::filesystem::exists(file)) {
            ASSERT_EQ(lastGeneration, 0) << "a save that existed went missing";
            continue;
        }

        // What a kill leaves in the log (a transaction never committed, half a frame) is no damage.
        const WriteAheadLogCheck::Finding found = WriteAheadLogCheck::Inspect(file);
        ASSERT_FALSE(found.dropsSaves) << found.detail;
        ASSERT_EQ(prefs_test::IntegrityCheck(file), "ok");
        DebugLog log;
        auto store = PreferencesStore::OpenFile(file, log);
        ASSERT_TRUE(store->IsPersistent());
        ASSERT_FALSE(log.Contains("unreadable"));
        const int generation = store->GetInt("gen_0");
        // Committed flushes are never lost, so generations only move forward.
        ASSERT_GE(generation, lastGeneration);
        // The writer pads each generation's text to span several pages, so a torn flush would show.
        const std::string text = generation == 0 ? "<none>" : std::to_string(generation) + std::string(300, '#');
        for (int i = 0; i < kKeys; ++i) {
            ASSERT_EQ(store->GetInt("gen_" + std::to_string(i), -1), generation == 0 ? -1 : generation) << i;
            ASSERT_EQ(store->GetString("text_" + std::to_string(i), "<none>"), text) << i;
        }
        ASSERT_EQ(store->Entries().size(), generation == 0 ? 0u : 2u * kKeys);
        lastGeneration = generation;
    }
    // The kills must have landed while the writer was busy, not only before its first flush.
    EXPECT_GT(lastGeneration, kKills);
}
