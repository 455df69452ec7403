// The missions in the save: a save from before missions opens with three drawn, progress comes back
// at the next launch, and the erase starts them over as a fresh install.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

#include "PersistenceFixture.h"
#include "game/missions/MissionBoard.h"

namespace {

namespace fs = std::filesystem;
using game::MissionBoard;
using persistence_test::Install;
using persistence_test::Launch;

std::vector<std::string> ActiveIds(Launch& game) {
    const MissionBoard& board = *MissionBoard::Of(game.scene);
    std::vector<std::string> ids;
    for (const MissionBoard::Slot& slot : board.active)
        ids.push_back(board.MissionOf(slot) ? board.MissionOf(slot)->id : "<none>");
    return ids;
}

// Reads the version over a connection of its own, as the file holds it, and returns -1 when the
// file does not open or gives no row. Opening read-only also means a missing file is not created
// by asking.
int UserVersion(const fs::path& file) {
    sqlite3* db = nullptr;
    int version = -1;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &statement, nullptr);
        if (sqlite3_step(statement) == SQLITE_ROW) version = sqlite3_column_int(statement, 0);
        sqlite3_finalize(statement);
    }
    // Also runs after a failed open, because SQLite usually hands back a handle even then; closing
    // a null one does nothing.
    sqlite3_close(db);
    return version;
}

bool SetUserVersion(const fs::path& file, int version) {
    sqlite3* db = nullptr;
    const bool opened = sqlite3_open(file.c_str(), &db) == SQLITE_OK;
    const std::string sql = "PRAGMA user_version = " + std::to_string(version);
    const bool done = opened && sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return done;
}

}  // namespace

TEST(MissionSave, ASaveFromBeforeMissionsOpensWithThreeDrawnAndKeepsItsProgress) {
    const fs::path dir = fs::temp_directory_path() / ("cd-missions-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const fs::path file = dir / "critterdash.db";
    std::vector<std::string> fresh;
    {
        Install install;
        // The launch is destroyed at the end of this statement. The ids are copied strings, so
        // they outlive it and serve as the expected draw below.
        fresh = ActiveIds(*std::make_unique<Launch>(install));
    }
    {
        // The previous layout: the same table, a player's coins and best distance, no mission keys.
        Install old;
        old.prefs = engine::PreferencesStore::OpenFile(file, old.log, &old.clock);
        old.prefs->SetInt("totalCoins", 700);
        old.prefs->SetInt("blocksRanHighScore", 420);
        old.prefs->Flush();
        old.prefs.reset();
        // Stamped only after the store is closed: opening a store raises the version to 3, as
        // checked below, so a 2 written earlier would not stand for an old file.
        ASSERT_TRUE(SetUserVersion(file, 2));
    }
    Install install;
    install.prefs = engine::PreferencesStore::OpenFile(file, install.log, &install.clock);
    // Checked before any launch, so opening the store is what takes the file from 2 to 3.
    EXPECT_EQ(UserVersion(file), 3);
    {
        Launch game(install);
        EXPECT_EQ(game.gm->Coins(), 700);
        EXPECT_EQ(game.gm->blocksRanHighScore, 420);
        // With no mission keys to read, the old save must draw the same missions in the same slots
        // as an empty install.
        EXPECT_EQ(ActiveIds(game), fresh);
        game.save->SaveData();
    }
    install.prefs->Flush();
    for (const std::string& key : MissionBoard::StoredKeys()) EXPECT_TRUE(install.prefs->HasKey(key)) << key;
    fs::remove_all(dir);
}

TEST(MissionSave, ProgressComesBackAndTheEraseStartsOver) {
    Install install;
    std::vector<std::string> fresh;
    {
        Launch game(install);
        fresh = ActiveIds(game);
        MissionBoard& board = *MissionBoard::Of(game.scene);
        // Each slot has its own case: slot 0 stays untouched, slot 1 carries progress, and slot 2
        // is finished.
        board.active[1].progress = 2;
        // A mission finished (and paid) just before the game closed makes way at the next start.
        board.active[2].done = true;
        game.save->SaveData();
    }
    {
        Launch again(install);
        const MissionBoard& board = *MissionBoard::Of(again.scene);
        const std::vector<std::string> ids = ActiveIds(again);
        EXPECT_EQ(ids[0], fresh[0]);
        EXPECT_EQ(ids[1], fresh[1]);
        EXPECT_EQ(board.active[1].progress, 2);
        EXPECT_NE(ids[2], fresh[2]);
        EXPECT_FALSE(board.active[2].done);

        // The erase acts on the running game, and the board reference still points into that
        // scene, so the next checks need no restart.
        again.save->EraseData();
        EXPECT_EQ(ActiveIds(again), fresh);
        EXPECT_EQ(board.active[1].progress, 0);
    }
    // A further launch on the same install shows that the erase reached the store and not just the
    // board in memory.
    Launch afterErase(install);
    EXPECT_EQ(ActiveIds(afterErase), fresh);
}
