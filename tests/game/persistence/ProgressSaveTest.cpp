// Progress reaches the save file while play goes on: every 30 s and at the end of each run, so a
// process killed at any moment loses at most the last 30 s. What a kill leaves is what the file holds:
// every flush is one committed transaction, read here by a separate SQLite connection.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <map>

#include "PersistenceFixture.h"

namespace {

namespace fs = std::filesystem;
using persistence_test::Install;
using persistence_test::kFrame;
using persistence_test::Launch;

// The stored int of a key as another process would read it now, or -1.
int StoredInt(const fs::path& file, const char* key) {
    sqlite3* db = nullptr;
    int value = -1;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "SELECT ivalue FROM prefs WHERE key = ?1", -1, &statement, nullptr);
        sqlite3_bind_text(statement, 1, key, -1, SQLITE_STATIC);
        if (sqlite3_step(statement) == SQLITE_ROW) value = sqlite3_column_int(statement, 0);
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return value;
}

class ProgressSave : public ::testing::Test {
protected:
    ProgressSave() {
        fs::remove_all(dir);
        install.prefs = engine::PreferencesStore::OpenFile(file, install.log, &install.clock);
    }
    ~ProgressSave() override { fs::remove_all(dir); }

    const fs::path dir = fs::temp_directory_path() / ("cd-progress-" + std::to_string(::getpid()));
    const fs::path file = dir / "critterdash.db";
    Install install;
};

}  // namespace

// The size of the store's write-ahead log now (0 when there is none).
std::uintmax_t LogBytes(const fs::path& file) {
    std::error_code ec;
    const std::uintmax_t bytes = fs::file_size(file.string() + "-wal", ec);
    return ec ? 0 : bytes;
}

TEST_F(ProgressSave, AKillAtAnyMomentLosesAtMostThirtySecondsOfEarnings) {
    Launch game(install);
    // As the app does: a frame's changes reach the file at its end.
    game.scene.AddEndOfFrameHook([this] { install.prefs->Flush(); });
    ASSERT_TRUE(game.scene.operations().Call("GameManager.GameStart"));
    constexpr int kFramesPerSecond = 60;
    std::map<int, int> coinsAt;  // whole second -> coins in memory then
    std::uintmax_t firstLogBytes = 0;
    for (int second = 0; second < 100; ++second) {
        coinsAt[second] = game.gm->Coins();
        // A coin every half second, as pickups would bring them.
        for (int frame = 0; frame < kFramesPerSecond; ++frame) {
            if (frame % 30 == 0) game.gm->Restore(game::Resource::Coin, game.gm->Coins() + 1);
            game.RunFrames(1);
        }
        if (second == 0) firstLogBytes = LogBytes(file);
        if (second >= 30) {
            const int stored = StoredInt(file, "totalCoins");
            ASSERT_GE(stored, coinsAt[second - 29]) << "a kill after " << second + 1 << " s";
            // Each timed save folds the log into the file, so it never holds more than the saves since: a
            // damaged log can cost no more than those.
            ASSERT_LE(LogBytes(file), firstLogBytes) << "the log grew by " << second + 1 << " s";
        }
    }
    EXPECT_GE(coinsAt[99], 190);
}

TEST_F(ProgressSave, TheEndOfARunReachesTheFileAtOnce) {
    Launch game(install);
    game.scene.AddEndOfFrameHook([this] { install.prefs->Flush(); });
    ASSERT_TRUE(game.scene.operations().Call("GameManager.GameStart"));
    game.RunFrames(60);
    game.gm->Restore(game::Resource::Coin, 77);
    game.gm->_DeathNow();
    game.RunFrames(1);
    EXPECT_EQ(StoredInt(file, "totalCoins"), 77);
    EXPECT_EQ(StoredInt(file, "alltimeDeaths"), game.gm->alltimeDeaths);
    EXPECT_EQ(LogBytes(file), 0u) << "the run's end left its save in the log";

    game.gm->Restore(game::Resource::Diamond, 5);
    game.gm->GameOver();
    game.RunFrames(1);
    EXPECT_EQ(StoredInt(file, "totalDiamonds"), 5);
}

TEST_F(ProgressSave, TheNoticeShowsWhileSavingFails) {
    Launch game(install);
    ASSERT_TRUE(game.save->progressNotSavedNotice);
    EXPECT_FALSE(game.save->progressNotSavedNotice->ActiveSelf());
    // A store that could not use its file.
    Install broken;
    fs::create_directories(dir / "blocked");
    broken.prefs = engine::PreferencesStore::OpenFile(dir / "blocked", broken.log, &broken.clock);
    Launch failing(broken);
    EXPECT_TRUE(failing.save->progressNotSavedNotice->ActiveSelf());
}
