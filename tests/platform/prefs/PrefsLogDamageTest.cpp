// A damaged write-ahead log: SQLite drops every frame from the first broken one on, so the saves the
// log held vanish without a word unless the start looks first. What a kill leaves (a save half written)
// is no damage; anything that takes back a committed save is, and the start says so, keeps the damaged
// files as found, keeps what the log can still give and leaves the backup as it was.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "PrefsTestSupport.h"
#include "TempDir.h"
#include "platform/core/Clock.h"
#include "platform/core/DebugLog.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/prefs/WriteAheadLogCheck.h"

using namespace engine;
using prefs_test::ReadBytes;
using prefs_test::TempDir;
using prefs_test::WriteBytes;

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kLogHeader = 32, kFrame = 24 + 4096;
constexpr const char* kAside = ".corrupt-20260314-091502";

// What a game killed in play leaves: the file holds 5 coins, its log two later saves (7 coins, then 9
// with a long name, so the last save spans frames); the log's index as the kill left it, and as it
// was before the last save.
struct KilledSave {
    std::string file, log, index, indexBeforeLastSave;
};

// Where the log's last frame starts.
std::size_t LastFrame(const std::string& log) { return kLogHeader + ((log.size() - kLogHeader) / kFrame - 1) * kFrame; }

class PrefsLogDamage : public ::testing::Test {
protected:
    std::unique_ptr<PreferencesStore> Open() { return PreferencesStore::OpenFile(file, log, &clock); }

    KilledSave PlayAndKill() {
        Open()->SetInt("coins", 5);
        KilledSave killed;
        {
            auto store = Open();  // backs the 5 coins up
            store->SetInt("coins", 7);
            store->Flush();
            killed.indexBeforeLastSave = ReadBytes(file.string() + "-shm");
            store->SetInt("coins", 9);
            store->SetString("name", std::string(6000, 'n'));
            store->Flush();
            killed = {ReadBytes(file), ReadBytes(file.string() + "-wal"), ReadBytes(file.string() + "-shm"),
                      killed.indexBeforeLastSave};
        }
        for (const char* companion : {"-wal", "-shm"}) fs::remove(file.string() + companion);
        return killed;
    }

    TempDir dir;
    fs::path file = dir / "prefs.db";
    fs::path backup = dir / "prefs.db.backup";
    DebugLog log;
    ManualClock clock{DateTime::FromCivil(2026, 3, 14, 9, 15, 2)};
};

enum class Index { AsLeft, BeforeLastSave, None };

struct LogCase {
    const char* name;
    std::function<void(std::string&)> change;
    Index index;
    bool damaged;
    int coins;
};

void Flip(std::string& bytes, std::size_t at) { bytes[at] = static_cast<char>(bytes[at] ^ 0x40); }

}  // namespace

TEST_F(PrefsLogDamage, TheStartTellsADamagedLogFromWhatAKillLeaves) {
    const KilledSave killed = PlayAndKill();
    const std::string backupBytes = ReadBytes(backup);
    ASSERT_GE((killed.log.size() - kLogHeader) / kFrame, 3u);
    const auto keep = [](std::string&) {};
    const auto lastPage = [](std::string& l) { Flip(l, l.size() - 1); };
    const auto firstPage = [](std::string& l) { Flip(l, kLogHeader + 24 + 100); };
    const auto headerSalt = [](std::string& l) { Flip(l, 17); };
    const auto lastCommitMark = [](std::string& l) { l[LastFrame(l) + 7] = 0; };
    const auto lastFrameSalt = [](std::string& l) { Flip(l, LastFrame(l) + 9); };
    const auto cutInLastFrame = [](std::string& l) { l.resize(LastFrame(l) + 24 + 1000); };
    const LogCase cases[] = {
        {"as the kill left it", keep, Index::AsLeft, false, 9},
        {"as the kill left it, without its index", keep, Index::None, false, 9},
        {"a byte of the last page", lastPage, Index::AsLeft, true, 7},
        {"a byte of the last page, without the index", lastPage, Index::None, true, 7},
        {"a byte of the first page", firstPage, Index::AsLeft, true, 5},
        {"a byte of the first page, without the index", firstPage, Index::None, true, 5},
        {"a salt of the header", headerSalt, Index::AsLeft, true, 5},
        {"the commit mark of the last frame", lastCommitMark, Index::AsLeft, true, 7},
        {"the commit mark of the last frame, without the index", lastCommitMark, Index::None, true, 7},
        {"a salt of the last frame, without the index", lastFrameSalt, Index::None, true, 7},
        // Killed while the last save was being written: it never committed.
        {"cut in its last frame while the save was written", cutInLastFrame, Index::BeforeLastSave, false, 7},
        {"cut in its last frame, without the index", cutInLastFrame, Index::None, false, 7},
        // The index says the last save had committed: a log cut short lost it.
        {"cut in its last frame after the save committed", cutInLastFrame, Index::AsLeft, true, 7},
    };
    for (const LogCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& entry : fs::directory_iterator(dir.path())) fs::remove(entry.path());
        std::string damagedLog = killed.log;
        c.change(damagedLog);
        WriteBytes(file, killed.file);
        WriteBytes(file.string() + "-wal", damagedLog);
        if (c.index != Index::None)
            WriteBytes(file.string() + "-shm", c.index == Index::AsLeft ? killed.index : killed.indexBeforeLastSave);
        WriteBytes(backup, backupBytes);
        const WriteAheadLogCheck::Finding finding = WriteAheadLogCheck::Inspect(file);
        EXPECT_EQ(finding.dropsSaves, c.damaged) << finding.detail;
        log.ClearCapture();

        auto store = Open();
        // SQLite itself agrees: it keeps exactly the saves before the first broken frame.
        EXPECT_EQ(store->GetInt("coins"), c.coins);
        EXPECT_EQ(store->DroppedLogFrames(), c.damaged);
        EXPECT_EQ(log.Contains("PREFS: the save log " + file.string() + "-wal is damaged ("), c.damaged);
        if (!c.damaged) continue;
        EXPECT_TRUE(ReadBytes(file.string() + kAside + "-wal") == damagedLog) << "the log was not kept as found";
        EXPECT_TRUE(ReadBytes(file.string() + kAside) == killed.file);
        EXPECT_TRUE(ReadBytes(backup) == backupBytes) << "a start that lost saves refreshed the backup";
        EXPECT_EQ(fs::file_size(file.string() + "-wal"), 0u) << "the unusable frames are still in the log";
    }
}

TEST_F(PrefsLogDamage, TheStartAfterADamagedOneIsCleanAndBacksUpAgain) {
    KilledSave killed = PlayAndKill();
    Flip(killed.log, killed.log.size() - 1);
    WriteBytes(file, killed.file);
    WriteBytes(file.string() + "-wal", killed.log);
    WriteBytes(file.string() + "-shm", killed.index);
    ASSERT_TRUE(Open()->DroppedLogFrames());
    log.ClearCapture();
    auto store = Open();
    EXPECT_FALSE(store->DroppedLogFrames());
    EXPECT_FALSE(log.Contains("damaged"));
    EXPECT_EQ(store->GetInt("coins"), 7);
    store.reset();
    fs::remove(file);
    // The backup now holds what the damaged start kept.
    EXPECT_EQ(Open()->GetInt("coins"), 7);
}
