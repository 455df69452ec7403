// The way SQLite tests itself: a session that opens the save, writes a new generation and closes meets a
// failing I/O operation at every point in turn (failing once, or from then on, or a power cut there that
// loses every unsynced write). Every case must reopen healthy, holding the old generation or the new one
// whole, and nothing may be condemned and set aside for an I/O error.

#include <gtest/gtest.h>

#include "FaultyVfs.h"
#include "PrefsTestSupport.h"
#include "TempDir.h"
#include "platform/core/Clock.h"
#include "platform/core/DebugLog.h"
#include "platform/prefs/PreferencesStore.h"

using namespace engine;
using prefs_test::ReadBytes;
using prefs_test::TempDir;
using prefs_test::WriteBytes;

namespace {

namespace fs = std::filesystem;

constexpr int kKeys = 30;

// Generation g: every gen_ key holds g, every text_ key a text of g spanning pages, and one key of its own.
void WriteGeneration(PreferencesStore& store, int generation) {
    for (int i = 0; i < kKeys; ++i) {
        store.SetInt("gen_" + std::to_string(i), generation);
        store.SetString("text_" + std::to_string(i), std::to_string(generation) + std::string(300, '#'));
    }
    store.DeleteKey("only_" + std::to_string(generation - 1));
    store.SetInt("only_" + std::to_string(generation), generation);
}

// The generation the store holds whole, or -1 for anything else.
int WholeGeneration(const PreferencesStore& store) {
    const int generation = store.GetInt("gen_0", -1);
    if (store.Entries().size() != 2u * kKeys + 1 || store.GetInt("only_" + std::to_string(generation)) != generation)
        return -1;
    for (int i = 0; i < kKeys; ++i) {
        if (store.GetInt("gen_" + std::to_string(i), -1) != generation) return -1;
        if (store.GetString("text_" + std::to_string(i)) != std::to_string(generation) + std::string(300, '#'))
            return -1;
    }
    return generation;
}

struct FaultKind {
    const char* name;
    bool fromThenOn;
    bool powerCut;
};

const FaultKind kFaultKinds[] = {
    {"fails once", false, false},
    {"fails from then on", true, false},
    {"power cut", true, true},
};

std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    return all;
}

class PrefsFaultInjection : public ::testing::Test {
protected:
    void SetUp() override {
        log.SetWarningsToStderr(false);
        // Generation 1 saved, then a start that backed it up: the state every case begins from.
        WriteGeneration(*Open(), 1);
        Open();
        oldSave_ = ReadBytes(file);
        oldBackup_ = ReadBytes(file.string() + ".backup");
        ASSERT_FALSE(oldBackup_.empty());
    }

    std::unique_ptr<PreferencesStore> Open() { return PreferencesStore::OpenFile(file, log, &clock); }

    void ResetToOldSave() {
        for (const auto& leftover : fs::directory_iterator(dir.path())) fs::remove(leftover.path());
        WriteBytes(file, oldSave_);
        WriteBytes(file.string() + ".backup", oldBackup_);
        log.ClearCapture();
    }

    // One session of the game: start, a new generation, a flush, the close that flushes again.
    void SaveNewGeneration() {
        auto store = Open();
        WriteGeneration(*store, 2);
        store->Flush();
    }

    bool AnythingSetAside() const {
        for (const auto& entry : fs::directory_iterator(dir.path()))
            if (entry.path().filename().string().find("corrupt") != std::string::npos) return true;
        return false;
    }

    TempDir dir;
    fs::path file = dir / "prefs.db";
    DebugLog log;
    ManualClock clock;
    prefs_test::FaultyVfs vfs;
    std::string oldSave_, oldBackup_;
};

}  // namespace

TEST_F(PrefsFaultInjection, EveryFailingOperationLeavesTheOldSaveOrTheNewOneWhole) {
    ResetToOldSave();
    vfs.FailOperation(0, false);
    SaveNewGeneration();
    const int operations = vfs.Operations();
    ASSERT_GT(operations, 20);

    // Which generation each point of failure from then on left, to compare the power cuts with.
    std::vector<int> leftByLastingFault(operations + 2, 0);
    int undoneByPowerCut = 0;
    for (const FaultKind& kind : kFaultKinds) {
        int endedOld = 0, endedNew = 0;
        for (int nth = 1; nth <= operations + 1; ++nth) {
            SCOPED_TRACE(std::string(kind.name) + " at operation " + std::to_string(nth) + " of " +
                         std::to_string(operations));
            ResetToOldSave();
            vfs.FailOperation(nth, kind.fromThenOn);
            SaveNewGeneration();
            if (kind.powerCut) vfs.LosePower();
            vfs.FailOperation(0, false);

            ASSERT_EQ(prefs_test::IntegrityCheck(file), "ok");
            const auto reopened = Open();
            ASSERT_FALSE(AnythingSetAside()) << Joined(log.Captured());
            ASSERT_TRUE(reopened->IsPersistent());
            const int generation = WholeGeneration(*reopened);
            ASSERT_TRUE(generation == 1 || generation == 2) << "a mixed save";
            // The backup made at the start of the session is whatever befell the session.
            ASSERT_EQ(prefs_test::IntegrityCheck(file.string() + ".backup"), "ok");
            (generation == 1 ? endedOld : endedNew)++;
            if (kind.fromThenOn && !kind.powerCut) leftByLastingFault[nth] = generation;
            if (kind.powerCut && generation == 1 && leftByLastingFault[nth] == 2) ++undoneByPowerCut;
        }
        if (kind.fromThenOn) {
            // The faults reached the save: some cases lost the new generation, and some kept it.
            EXPECT_GT(endedOld, 0) << kind.name;
            EXPECT_GT(endedNew, 0) << kind.name;
        } else {
            // A single failure is never the end: a later try (at the latest the one on closing) saves.
            EXPECT_EQ(endedOld, 0) << kind.name;
        }
    }
    // A commit only in the unsynced log survives a failing disk but not a power cut.
    EXPECT_GT(undoneByPowerCut, 0);
}
