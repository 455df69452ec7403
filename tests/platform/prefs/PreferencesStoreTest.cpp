/*
 * Checks that settings written through PreferencesStore come back after a restart, and how the
 * store treats older, newer, hand-edited and locked files. The usual path is to open a store on a
 * scratch file, change it, close it, and then look at the file through a new store or with raw
 * SQL. Closing a store writes what was left unflushed, so one store has to end before the next
 * opens. Retry timing runs on a manual clock that the test advances.
 */
#include <gtest/gtest.h>

#include "PrefsSamples.h"
#include "PrefsTestSupport.h"
#include "TempDir.h"
#include "WriteLockHolder.h"
#include "platform/core/Clock.h"
#include "platform/core/DebugLog.h"
#include "platform/prefs/PreferencesStore.h"

using namespace engine;
using prefs_test::TempDir;

namespace {

// A save file in a scratch folder, reopened as often as a test needs.
class PrefsFile : public ::testing::Test {
protected:
    // Each call makes a new store on the same file, which stands for a restart of the game. The
    // stores of one test are given the same log and clock.
    std::unique_ptr<PreferencesStore> Open() { return PreferencesStore::OpenFile(file, log, &clock); }

    TempDir dir;
    // Built from dir, so it must be declared after it: members are initialised in order of
    // declaration.
    std::filesystem::path file = dir / "prefs.db";
    DebugLog log;
    ManualClock clock;
};

// Keeps the order Entries gives, so comparing the result with a list checks the sorting too.
std::vector<std::string> Keys(const PreferencesStore& store) {
    std::vector<std::string> keys;
    for (const auto& e : store.Entries()) keys.push_back(e.key);
    return keys;
}

}  // namespace

TEST_F(PrefsFile, EveryTypeAndAwkwardValueSurvivesARestart) {
    {
        auto store = Open();
        ASSERT_TRUE(store->IsPersistent());
        prefs_test::WriteSampleValues(*store);
        // The block ends right after this, so the first store is gone before the file is opened
        // again.
        store->Flush();
    }
    auto reopened = Open();
    std::string difference;
    EXPECT_TRUE(prefs_test::SameEntries(reopened->Entries(), prefs_test::SampleEntries(), &difference)) << difference;
    // Key and value both contain quotes and SQL. If either were pasted into a statement instead of
    // bound, the table could be lost or the text changed.
    EXPECT_EQ(reopened->GetString("'; DROP TABLE prefs; --"), "Robert'); DELETE FROM prefs; --");
    EXPECT_EQ(prefs_test::IntegrityCheck(file), "ok");
}

TEST_F(PrefsFile, RecordsFormatVersionThree) {
    // The returned store is a temporary that closes at the end of this statement, so the version
    // is read from a closed file.
    Open();
    // The number is written out on purpose: raising the format version fails here until the
    // upgrade tests are looked at as well.
    EXPECT_EQ(PreferencesStore::kFormatVersion, 3);
    EXPECT_EQ(prefs_test::UserVersion(file), 3);
}

TEST_F(PrefsFile, UpgradesAnUnversionedFileAndLeavesANewerOneAsItIs) {
    // Version 0: an empty database from before the store recorded versions.
    ASSERT_TRUE(prefs_test::ExecuteSql(file, "PRAGMA user_version = 0"));
    // No flush is needed: the temporary store writes the value as it closes, before the next line
    // opens the file.
    Open()->SetInt("coins", 3);
    EXPECT_EQ(Open()->GetInt("coins"), 3);
    EXPECT_EQ(prefs_test::UserVersion(file), 3);

    // A later build's file with the same table is read, and not stamped back down to version 3.
    ASSERT_TRUE(prefs_test::ExecuteSql(file, "PRAGMA user_version = 4"));
    auto store = Open();
    EXPECT_EQ(store->GetInt("coins"), 3);
    EXPECT_FALSE(log.Contains("unreadable"));
    // The store is still open here, so this shows that opening the file did not change the stamp.
    EXPECT_EQ(prefs_test::UserVersion(file), 4);
}

// Version 1 files hold their values without a checksum; they keep them, gain one, and then guard them.
TEST_F(PrefsFile, AVersionOneFileGainsAChecksumThatThenFindsAHandEditedValue) {
    // Builds the old table by hand, since the store itself now writes only the current format. The
    // rows cover an integer and a string, each with its unused value columns null.
    ASSERT_TRUE(prefs_test::ExecuteSql(
        file,
        "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, ivalue INTEGER, fvalue REAL,"
        " svalue TEXT) WITHOUT ROWID; INSERT INTO prefs VALUES('totalCoins', 1, 1250, NULL, NULL);"
        " INSERT INTO prefs VALUES('lastRunner', 3, NULL, NULL, 'Fox'); PRAGMA user_version = 1;"));
    auto store = Open();
    EXPECT_FALSE(log.Contains("unreadable"));
    EXPECT_EQ(store->GetInt("totalCoins"), 1250);
    EXPECT_EQ(store->GetString("lastRunner"), "Fox");
    // Closed first, so that the version check and the edit below work on a file no store holds
    // open.
    store.reset();
    EXPECT_EQ(prefs_test::UserVersion(file), 3);

    // Changes the value behind the store's back and leaves the checksum as it was, so the two no
    // longer agree.
    ASSERT_TRUE(prefs_test::ExecuteSql(file, "UPDATE prefs SET ivalue = 999999 WHERE key = 'totalCoins'"));
    store = Open();
    EXPECT_TRUE(log.Contains("the stored values do not match their checksum"));
    // The start above backed up the upgraded file, which comes back.
    EXPECT_EQ(store->GetInt("totalCoins"), 1250);
}

// Version 2 files are the layout before the daily run's keys: they keep every value and checksum and
// are stamped version 3, with none of the new keys, which the game reads as nothing played yet.
TEST_F(PrefsFile, AVersionTwoFileKeepsItsValuesAndGainsTheDailyRunsLayout) {
    // The file is written in the current format and then only relabelled as version 2, which works
    // because the table itself is the same in both.
    Open()->SetInt("totalCoins", 1250);
    ASSERT_TRUE(prefs_test::ExecuteSql(file, "PRAGMA user_version = 2"));
    auto store = Open();
    EXPECT_FALSE(log.Contains("unreadable"));
    EXPECT_FALSE(log.Contains("checksum"));
    EXPECT_EQ(store->GetInt("totalCoins"), 1250);
    EXPECT_FALSE(store->HasKey("dailyBoard"));
    store.reset();
    EXPECT_EQ(prefs_test::UserVersion(file), 3);
}

// Reads each stored type through all three getters. No conversion takes place: the integer 5 read
// as a float gives the default -1, not 5.
TEST_F(PrefsFile, ATypedReadOfAnotherTypeGivesTheDefault) {
    auto store = Open();
    store->SetInt("i", 5);
    store->SetFloat("f", 1.5f);
    store->SetString("s", "text");
    // The first pass reads the values just set; the second reads them back from the file, where
    // the type has to have been stored as well.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "in memory" : "after restart");
        EXPECT_EQ(store->GetInt("i", -1), 5);
        EXPECT_EQ(store->GetFloat("i", -1.0f), -1.0f);
        EXPECT_EQ(store->GetString("i", "d"), "d");
        EXPECT_EQ(store->GetInt("f", -1), -1);
        EXPECT_EQ(store->GetFloat("f", -1.0f), 1.5f);
        EXPECT_EQ(store->GetString("f", "d"), "d");
        EXPECT_EQ(store->GetInt("s", -1), -1);
        EXPECT_EQ(store->GetFloat("s", -1.0f), -1.0f);
        EXPECT_EQ(store->GetString("s", "d"), "text");
        EXPECT_EQ(store->GetInt("missing"), 0);
        EXPECT_EQ(store->GetString("missing"), "");
        // Must come before the new Open: a plain assignment would open the file first and destroy
        // the old store afterwards, so the new one would miss the unflushed values.
        store.reset();
        store = Open();
    }
}

TEST_F(PrefsFile, ASetOfAnotherTypeReplacesTheValueOnDisk) {
    {
        auto store = Open();
        store->SetInt("slot", 4);
        // Puts the integer in the file first, so the string has to replace an existing row;
        // closing the store writes it.
        store->Flush();
        store->SetString("slot", "four");
    }
    auto store = Open();
    EXPECT_EQ(store->GetInt("slot", -1), -1);
    EXPECT_EQ(store->GetString("slot"), "four");
    // One entry shows that the old integer was replaced and not kept beside the string.
    ASSERT_EQ(store->Entries().size(), 1u);
    EXPECT_EQ(store->Entries()[0].type, PrefEntry::Type::String);
}

TEST_F(PrefsFile, DeletionsReachTheFile) {
    {
        auto store = Open();
        for (const char* key : {"a", "b", "c", "d"}) store->SetInt(key, 1);
        store->Flush();
        store->DeleteKey("b");
        // Deleting a key that does not exist must neither fail nor disturb the other deletions in
        // the same flush.
        store->DeleteKey("never-set");
        EXPECT_FALSE(store->HasKey("b"));
        EXPECT_TRUE(store->HasKey("a"));
        // Deleted and set again before the flush: the new value wins.
        store->DeleteKey("d");
        store->SetString("d", "back");
        store->Flush();
    }
    EXPECT_EQ(Keys(*Open()), (std::vector<std::string>{"a", "c", "d"}));
    {
        auto store = Open();
        // Deletion and new value go out in one flush, so the order matters: clearing the file
        // after writing would lose the key set below.
        store->DeleteAll();
        EXPECT_FALSE(store->HasKey("a"));
        store->SetInt("after", 2);
        store->Flush();
    }
    EXPECT_EQ(Keys(*Open()), (std::vector<std::string>{"after"}));
}

TEST_F(PrefsFile, ChangesLeftUnflushedAreWrittenWhenTheStoreCloses) {
    // 0.25 has an exact binary form, so the value read back can be compared for equality.
    Open()->SetFloat("volume", 0.25f);
    EXPECT_EQ(Open()->GetFloat("volume"), 0.25f);
}

TEST_F(PrefsFile, EntriesListEveryKeySortedWithItsType) {
    auto store = Open();
    // Set in the order b, c, a, so a list in insertion order would fail the checks below.
    store->SetString("b", "x");
    store->SetInt("c", 3);
    store->SetFloat("a", 0.5f);
    const auto entries = store->Entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].key, "a");
    EXPECT_EQ(entries[0].type, PrefEntry::Type::Float);
    EXPECT_EQ(entries[0].floatValue, 0.5f);
    EXPECT_EQ(entries[1].type, PrefEntry::Type::String);
    EXPECT_EQ(entries[1].stringValue, "x");
    EXPECT_EQ(entries[2].type, PrefEntry::Type::Int);
    EXPECT_EQ(entries[2].intValue, 3);
}

TEST_F(PrefsFile, OnlyRealChangesNeedAFlush) {
    auto store = Open();
    store->SetInt("level", 3);
    store->Flush();
    EXPECT_FALSE(store->HasUnflushedChanges());
    // Setting the value already held, or deleting a missing key, must not mark the store as
    // changed.
    store->SetInt("level", 3);
    store->DeleteKey("missing");
    EXPECT_FALSE(store->HasUnflushedChanges());
    store->SetInt("level", 4);
    EXPECT_TRUE(store->HasUnflushedChanges());
}

// Another connection holding the write lock makes any write fail, which shows whether a flush writes.
TEST_F(PrefsFile, AFlushWithNothingChangedTouchesNoFileAndAFailedOneIsRetried) {
    auto store = Open();
    store->SetInt("kept", 1);
    store->Flush();

    prefs_test::WriteLockHolder otherWriter(file);
    ASSERT_TRUE(otherWriter.Held());
    // The lock would make a write fail and log it, so a silent flush shows that none was tried.
    store->Flush();
    EXPECT_FALSE(log.Contains("could not save"));

    store->SetInt("pending", 2);
    // Two tries fail: this one, and the one after the clock has moved on by the first retry delay.
    // They are logged once, so a lasting fault does not fill the log.
    store->Flush();
    clock.Advance(PreferencesStore::kFirstRetrySeconds);
    store->Flush();
    EXPECT_EQ(log.Count("PREFS: could not save settings"), 1u);
    EXPECT_TRUE(store->HasUnflushedChanges());
    EXPECT_TRUE(store->SavingFails());
    // The value is still served from memory although it has not reached the file.
    EXPECT_EQ(store->GetInt("pending"), 2);

    otherWriter.Release();
    // The next try waits for its turn: twice as long after the second failure.
    store->Flush();
    EXPECT_TRUE(store->HasUnflushedChanges());
    clock.Advance(2 * PreferencesStore::kFirstRetrySeconds);
    store->Flush();
    EXPECT_FALSE(store->HasUnflushedChanges());
    EXPECT_TRUE(log.Contains("PREFS: settings saved again"));
    EXPECT_FALSE(store->SavingFails());
    // Closing and opening again shows that the retried value is in the file and not just in
    // memory.
    store.reset();
    EXPECT_EQ(Open()->GetInt("pending"), 2);
}

TEST(PrefsInMemory, WorksWithoutAFile) {
    DebugLog log;
    auto store = PreferencesStore::InMemory(log);
    EXPECT_FALSE(store->IsPersistent());
    store->SetString("name", "fox");
    store->Flush();
    // With no file to write to, a flush still counts the changes as dealt with, so callers need no
    // special case.
    EXPECT_FALSE(store->HasUnflushedChanges());
    EXPECT_EQ(store->GetString("name"), "fox");
    store->DeleteAll();
    EXPECT_TRUE(store->Entries().empty());
}
