// The save store against a disk that fails: full, failing or read-only at start and during play, a
// FIFO where the file should be, and the rights of the files it makes.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "FaultyVfs.h"
#include "PrefsTestSupport.h"
#include "TempDir.h"
#include "platform/core/Clock.h"
#include "platform/core/DebugLog.h"
#include "platform/prefs/PreferencesStore.h"

using namespace engine;
using prefs_test::DiskFault;
using prefs_test::ReadBytes;
using prefs_test::TempDir;

namespace {

namespace fs = std::filesystem;

// Every store opened in these tests runs on the faulty VFS, which works normally until a test
// calls Set.
class PrefsDiskFaults : public ::testing::Test {
protected:
    std::unique_ptr<PreferencesStore> Open() { return PreferencesStore::OpenFile(file, log, &clock); }

    // A save of 1250 coins, closed as the game closes it.
    void SaveProgress() {
        // There is no Flush: the store saves when it goes out of scope, so the file is complete
        // and closed on return.
        auto store = Open();
        store->SetInt("totalCoins", 1250);
        store->SetString("lastRunner", "Fox");
    }

    // Every file in the folder besides the save and its SQLite companions.
    std::vector<std::string> Strays() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir.path())) {
            const std::string name = entry.path().filename().string();
            // A name starting with prefs.db is normally the save or a companion such as
            // prefs.db-wal. One that contains "corrupt" counts even so, because that marks a save
            // that was condemned and set aside.
            if (name.rfind("prefs.db", 0) != 0 || name.find("corrupt") != std::string::npos) names.push_back(name);
        }
        return names;
    }

    TempDir dir;
    fs::path file = dir / "prefs.db";
    DebugLog log;
    ManualClock clock;
    // Constructed last and destroyed first. The stores are local to the tests, so their
    // connections are closed before the VFS is taken away.
    prefs_test::FaultyVfs vfs;
};

// One case of the loop below; the name only labels failures.
struct StartFault {
    const char* name;
    DiskFault fault;
};

const StartFault kStartFaults[] = {
    {"full disk", DiskFault::Full},
    {"failing disk", DiskFault::IoError},
    {"read-only file system", DiskFault::ReadOnly},
};

}  // namespace

// The file is kept and read, the progress shows, saving is reported off, and writing comes back with the disk.
TEST_F(PrefsDiskFaults, AFaultAtStartKeepsTheSaveReadsItAndSavesOnceTheDiskWorks) {
    for (const StartFault& start : kStartFaults) {
        SCOPED_TRACE(start.name);
        SaveProgress();
        const std::string before = ReadBytes(file);
        // Removes the messages of earlier rounds, which would otherwise satisfy or break the log
        // checks of this one.
        log.ClearCapture();

        vfs.Set(start.fault);
        // The save was closed cleanly without a fault, so what is tested is opening a good file on
        // a bad disk.
        auto store = Open();
        EXPECT_FALSE(log.Contains("unreadable"));
        EXPECT_TRUE(log.Contains("it is kept as it is and only read")) << log.Captured().back();
        EXPECT_TRUE(Strays().empty());
        EXPECT_EQ(store->GetInt("totalCoins"), 1250);
        EXPECT_EQ(store->GetString("lastRunner"), "Fox");
        EXPECT_FALSE(store->IsPersistent());
        EXPECT_TRUE(store->SavingFails());

        store->SetInt("totalCoins", 1300);
        // This flush must not lose the new value: it stays pending in memory while the file keeps
        // its old bytes.
        store->Flush();
        EXPECT_TRUE(store->HasUnflushedChanges());
        vfs.Set(DiskFault::None);
        // Compared inside EXPECT_TRUE so that a mismatch does not print two whole database files.
        EXPECT_TRUE(ReadBytes(file) == before);

        // The longest possible wait, so the next try is due however many have failed before.
        clock.Advance(PreferencesStore::kLongestRetrySeconds);
        store->Flush();
        EXPECT_FALSE(store->HasUnflushedChanges());
        EXPECT_FALSE(store->SavingFails());
        EXPECT_TRUE(log.Contains("PREFS: settings saved again"));
        store.reset();
        EXPECT_EQ(Open()->GetInt("totalCoins"), 1300);
        EXPECT_EQ(prefs_test::IntegrityCheck(file), "ok");
        // The next fault starts from an empty folder, with no backup or log from this round to
        // help it.
        for (const auto& leftover : fs::directory_iterator(dir.path())) fs::remove(leftover.path());
    }
}

TEST_F(PrefsDiskFaults, ADiskThatFillsDuringPlayIsRetriedWithBackOffAndReportedOnceAMinute) {
    auto store = Open();
    store->SetInt("alltimeDeaths", 14);
    store->Flush();
    vfs.Set(DiskFault::Full);

    // Five minutes of play with a death every second, each flushed at once.
    for (int second = 1; second <= 300; ++second) {
        // Runs from 15 to 314, so each flush has a real change to save and none is skipped for
        // lack of one.
        store->SetInt("alltimeDeaths", 14 + second);
        store->Flush();
        clock.Advance(1);
    }
    EXPECT_EQ(log.Count("PREFS: could not save settings"), 1u);
    // At one report a minute, 300 seconds give room for about five. The range leaves slack because
    // a report can only come with a failed try, and those move apart as the back-off grows.
    const std::size_t reports = log.Count("PREFS: still could not save settings");
    EXPECT_GE(reports, 3u);
    EXPECT_LE(reports, 5u);
    EXPECT_TRUE(store->SavingFails());

    vfs.Set(DiskFault::None);
    clock.Advance(PreferencesStore::kLongestRetrySeconds);
    store->Flush();
    EXPECT_FALSE(store->SavingFails());
    store.reset();
    // 314, the last value set: the failed flushes lost nothing, since the store held the newest
    // state all along.
    EXPECT_EQ(Open()->GetInt("alltimeDeaths"), 14 + 300);
}

// A disk where every write takes 50 ms: the frame loop's flush hands the changes to the writer
// thread, so no frame writes at all (a 120 Hz frame is 8.33 ms), the saves still land in order,
// and the last one is on disk once the store closes.
TEST_F(PrefsDiskFaults, ASlowDiskNeverHoldsUpAFrameAndEverySaveLands) {
    auto store = Open();
    vfs.SetWriteDelay(std::chrono::milliseconds(50));
    const int writesBefore = prefs_test::FaultyVfs::WritesOnThisThread();
    // Sixty frames, each saving a new coin count, while earlier saves are still being written.
    for (int frame = 1; frame <= 60; ++frame) {
        store->SetInt("totalCoins", frame);
        if (frame % 20 == 0) store->CheckpointAtNextFlush();
        store->FlushInBackground();
    }
    EXPECT_EQ(prefs_test::FaultyVfs::WritesOnThisThread(), writesBefore) << "a frame wrote to the disk itself";
    store.reset();
    vfs.SetWriteDelay(std::chrono::milliseconds(0));
    EXPECT_EQ(Open()->GetInt("totalCoins"), 60);
    EXPECT_EQ(log.Count("PREFS: could not save"), 0u);
}

// chmod stops writes only for other users than root; the faulty VFS covers root.
TEST_F(PrefsDiskFaults, AReadOnlyFolderAndFileKeepTheSave) {
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes through read-only rights; the read-only file system case covers it";
    SaveProgress();
    fs::permissions(file, fs::perms::owner_read, fs::perm_options::replace);
    // Read and execute let the folder be listed and entered, but nothing can be created in it, so
    // SQLite cannot make its log or shared-memory files there.
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::replace);
    auto store = Open();
    EXPECT_EQ(store->GetInt("totalCoins"), 1250);
    EXPECT_TRUE(store->SavingFails());
    EXPECT_FALSE(log.Contains("unreadable"));
    // Closed while the rights are still taken away, so the store's last act also meets the
    // read-only folder.
    store.reset();
    // Given back so that the folder can be listed and its files removed afterwards.
    fs::permissions(dir.path(), fs::perms::owner_all, fs::perm_options::replace);
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
    EXPECT_TRUE(Strays().empty());
}

TEST_F(PrefsDiskFaults, AFifoOrFolderInPlaceOfTheSaveIsRefusedWithoutBlocking) {
    // The empty suffix puts the FIFO in place of the save itself. With "-wal" only the log's name
    // is taken and there is no save at all.
    for (const char* companion : {"", "-wal"}) {
        SCOPED_TRACE(std::string("prefs.db") + companion);
        const fs::path fifo = file.string() + companion;
        // Opening a FIFO for reading waits until someone opens it for writing. No one does here,
        // so a store that simply opened it would hang the test.
        ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
        log.ClearCapture();
        auto store = Open();
        EXPECT_FALSE(store->IsPersistent());
        EXPECT_TRUE(store->SavingFails());
        EXPECT_TRUE(log.Contains(fifo.string() + " is not a regular file; it is left alone"));
        EXPECT_TRUE(fs::is_fifo(fifo));
        fs::remove(fifo);
    }
    // A folder must be refused like the FIFO, and must still be there afterwards.
    fs::create_directory(file);
    EXPECT_FALSE(Open()->IsPersistent());
    EXPECT_TRUE(fs::is_directory(file));
}

TEST_F(PrefsDiskFaults, SaveFilesAndNewFoldersAreTheOwnersAlone) {
    // Neither profile nor save exists yet, so the store has to make both and their rights are its
    // own choice.
    const fs::path nested = dir / "profile" / "save" / "prefs.db";
    auto store = PreferencesStore::OpenFile(nested, log, &clock);
    store->SetInt("totalCoins", 5);
    store->Flush();
    // A second start while the first still holds the log open backs the save up.
    auto second = PreferencesStore::OpenFile(nested, log, &clock);
    // Masking with perms::all leaves the nine read, write and execute bits. Folders must be
    // exactly 0700, and the files below 0600.
    for (const fs::path& folder : {dir / "profile", dir / "profile" / "save"})
        EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all) << folder;
    // Both stores are still open here, which keeps "-wal" and "-shm" in place; SQLite normally
    // removes them when the last connection closes.
    for (const char* suffix : {"", "-wal", "-shm", ".backup"}) {
        const fs::path each = nested.string() + suffix;
        ASSERT_TRUE(fs::exists(each)) << each;
        EXPECT_EQ(fs::status(each).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write)
            << each;
    }
}
