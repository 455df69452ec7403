/*
 * Puts bad files, stray logs, dangling links and locked folders where the save should be, opens
 * the store there and checks what it reports, what it keeps and whether play can go on. Most tests
 * share a fixture with one folder, one log and a clock nothing here advances, so the names of
 * files set aside can be predicted. The usual path is to write bytes to the save's place, open,
 * compare the log lines and the copy kept aside, then close and reopen to see that new values
 * reached the disk. The later tests add the backup that a start makes, so the order and number of
 * opens before the damage decide which coins come back.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <random>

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

// Spells out the fixture clock's time, 2026-03-14 09:15:02. If one of the two changes, the other
// must follow, or the tests look for files that were never made.
constexpr const char* kAsideSuffix = ".corrupt-20260314-091502";

// The standard fixes the output of mt19937 for a given seed, so a seed gives the same bytes on
// each run and a failing case can be repeated.
std::string RandomBytes(std::size_t count, unsigned seed) {
    std::mt19937 gen(seed);
    std::string bytes(count, '\0');
    for (char& c : bytes) c = static_cast<char>(gen() & 0xff);
    return bytes;
}

// The bytes of a healthy, checkpointed save file big enough to span many pages.
std::string HealthyDatabaseBytes(const std::filesystem::path& scratch) {
    DebugLog log;
    {
        // 400 values of 200 characters are 80,000 bytes, so the file needs at least 20 pages of
        // 4096 bytes. The inner block closes the store before the file is read; until then changes
        // may sit only in the log beside it.
        auto store = PreferencesStore::OpenFile(scratch, log);
        for (int i = 0; i < 400; ++i) store->SetString("key" + std::to_string(i), std::string(200, 'a' + i % 26));
    }
    return ReadBytes(scratch);
}

// One way to make a bad save. The builder returns the bytes and may use the scratch path to make a
// real database first; its lambdas capture nothing, which lets them convert to a plain function
// pointer.
struct DamagedFile {
    const char* name;
    std::string (*bytes)(const std::filesystem::path& scratch);
};

const DamagedFile kDamagedFiles[] = {
    {"random bytes", [](const std::filesystem::path&) { return RandomBytes(8192, 1); }},
    {"truncated to half",
     [](const std::filesystem::path& scratch) {
         const std::string whole = HealthyDatabaseBytes(scratch);
         // The header survives but describes a file twice this long, and the pages in the second
         // half are gone.
         return whole.substr(0, whole.size() / 2);
     }},
    {"valid header then garbage",
     [](const std::filesystem::path& scratch) {
         const std::string whole = HealthyDatabaseBytes(scratch);
         // The first 100 bytes are the SQLite file header, so the file still passes for a database
         // until its first page is parsed.
         return whole.substr(0, 100) + RandomBytes(whole.size() - 100, 2);
     }},
    {"a page in the middle overwritten",
     [](const std::filesystem::path& scratch) {
         std::string whole = HealthyDatabaseBytes(scratch);
         // The divisions round down to a page boundary: a file of 25 pages gives 25 / 2 = 12, so
         // the overwrite starts at 12 * 4096 = 49152. The header and first page stay intact, so a
         // check of the start of the file alone would miss this damage.
         const std::size_t page = 4096, middle = whole.size() / page / 2 * page;
         return whole.replace(middle, page, RandomBytes(page, 4));
     }},
    {"another program's database at version 1",
     [](const std::filesystem::path& scratch) {
         prefs_test::ExecuteSql(scratch, "CREATE TABLE scores(x); PRAGMA user_version = 1;");
         return ReadBytes(scratch);
     }},
    {"text file", [](const std::filesystem::path&) { return std::string("coins=1250\nvolume=0.5\n"); }},
    {"a layout version no build writes",
     [](const std::filesystem::path& scratch) {
         // Called for the file it leaves at the scratch path; the returned bytes are dropped
         // because the version is changed next.
         HealthyDatabaseBytes(scratch);
         prefs_test::ExecuteSql(scratch, "PRAGMA user_version = -1;");
         return ReadBytes(scratch);
     }},
    // The upgrade of a version-0 file must not run first: the copy kept aside is the file as found.
    {"another program's prefs table at version 0",
     [](const std::filesystem::path& scratch) {
         // The version is not set here, and SQLite reports 0 for such a file. The table has the
         // name prefs but belongs to someone else, so neither name nor version is enough to accept
         // it.
         prefs_test::ExecuteSql(scratch, "CREATE TABLE prefs(name TEXT, data BLOB); INSERT INTO prefs VALUES('a', 1);");
         return ReadBytes(scratch);
     }},
};

class PrefsRecovery : public ::testing::Test {
protected:
    // A store used as a temporary, as in Open()->SetInt(...), is destroyed at the end of the
    // statement, so that one line is a whole session: start, change, close.
    std::unique_ptr<PreferencesStore> Open() { return PreferencesStore::OpenFile(file, log, &clock); }

    // Must stay above the file path, whose initializer uses it; members are initialized in the
    // order they are declared.
    TempDir dir;
    std::filesystem::path file = dir / "prefs.db";
    DebugLog log;
    ManualClock clock{DateTime::FromCivil(2026, 3, 14, 9, 15, 2)};
};

}  // namespace

TEST_F(PrefsRecovery, ADamagedFileIsKeptAsideIntactAndAFreshStoreWorks) {
    for (const DamagedFile& damage : kDamagedFiles) {
        SCOPED_TRACE(damage.name);
        const std::string original = damage.bytes(dir / "scratch.db");
        WriteBytes(file, original);
        // A log of noise beside the bad save. It has to move aside with the save under the
        // matching name, so that the pair stays together and the fresh database does not start
        // with a foreign log.
        const std::string staleLog = RandomBytes(1000, 3);
        WriteBytes(file.string() + "-wal", staleLog);
        log.ClearCapture();

        auto store = Open();
        const std::filesystem::path aside = file.string() + kAsideSuffix;
        EXPECT_TRUE(log.Contains("PREFS: save file was unreadable (")) << damage.name;
        // Every reason says what is wrong.
        EXPECT_FALSE(log.Contains("unreadable ()"));
        // An empty reason would show as these exact characters, so both checks guard against an
        // error whose text was lost.
        EXPECT_FALSE(log.Contains("upgrade failed: )"));
        EXPECT_TRUE(log.Contains("kept it as " + aside.string() + " and started fresh"));
        // Compared as booleans: a binary mismatch printed in full would bury the failure.
        EXPECT_TRUE(ReadBytes(aside) == original);
        EXPECT_TRUE(ReadBytes(aside.string() + "-wal") == staleLog);

        ASSERT_TRUE(store->IsPersistent());
        EXPECT_TRUE(store->Entries().empty());
        store->SetInt("coins", 9);
        // Closes the store first, so the next open has to find the 9 coins on disk.
        store.reset();
        EXPECT_EQ(Open()->GetInt("coins"), 9);
        EXPECT_EQ(prefs_test::IntegrityCheck(file), "ok");
        EXPECT_EQ(prefs_test::UserVersion(file), PreferencesStore::kFormatVersion);

        // The unqualified remove resolves to the std::filesystem one through its path argument.
        // Emptying the folder matters: the clock stands still, so a leftover copy would push the
        // next case's copy to a "-2" name, and a leftover scratch.db would mix into the next
        // builder's database.
        for (const auto& leftover : std::filesystem::directory_iterator(dir.path())) remove(leftover.path());
    }
}

TEST_F(PrefsRecovery, ASecondDamagedFileInTheSameSecondGetsACounter) {
    const std::filesystem::path first = file.string() + kAsideSuffix;
    for (const char* content : {"first bad file, long enough to not be a database", "second bad file, also no db"}) {
        WriteBytes(file, content);
        // Sets the bad file aside and closes at once; the second round then overwrites the fresh
        // database with new bad content.
        Open();
    }
    EXPECT_EQ(ReadBytes(first), "first bad file, long enough to not be a database");
    EXPECT_EQ(ReadBytes(first.string() + "-2"), "second bad file, also no db");
    // The trailing space ends the name right after the counter, so a longer number such as "-21"
    // would not match.
    EXPECT_TRUE(log.Contains("kept it as " + first.string() + "-2 "));
}

TEST_F(PrefsRecovery, AnEmptyFileIsANewDatabaseNotDamage) {
    // SQLite takes a file of zero bytes as a database with nothing in it yet, so no copy is set
    // aside and the format version is simply written.
    WriteBytes(file, "");
    auto store = Open();
    EXPECT_TRUE(store->IsPersistent());
    EXPECT_FALSE(log.Contains("unreadable"));
    EXPECT_EQ(prefs_test::UserVersion(file), PreferencesStore::kFormatVersion);
}

TEST_F(PrefsRecovery, MissingFoldersAreCreated) {
    const std::filesystem::path nested = dir / "save" / "profile" / "prefs.db";
    PreferencesStore::OpenFile(nested, log)->SetInt("coins", 5);
    EXPECT_EQ(PreferencesStore::OpenFile(nested, log)->GetInt("coins"), 5);
}

TEST_F(PrefsRecovery, WhenNoFileCanBeCreatedTheStoreLivesInMemory) {
    // A plain file where the save folder should be: no folder, no database can be made there (even as root).
    WriteBytes(dir / "blocker", "not a folder");
    // The plain file is once the save's direct parent and once a folder further up, where creating
    // the missing "sub" must fail.
    for (const std::filesystem::path& target : {dir / "blocker" / "prefs.db", dir / "blocker" / "sub" / "prefs.db"}) {
        SCOPED_TRACE(target.string());
        log.ClearCapture();
        auto store = PreferencesStore::OpenFile(target, log);
        EXPECT_FALSE(store->IsPersistent());
        EXPECT_TRUE(log.Contains("settings will last only until the game closes"));
        store->SetInt("coins", 4);
        store->Flush();
        EXPECT_EQ(store->GetInt("coins"), 4);
    }
    EXPECT_EQ(ReadBytes(dir / "blocker"), "not a folder");
}

// A link to a missing save is left alone (its target may be on a drive not mounted now); each place the save
// cannot be kept gets one line that names it, and play goes on in memory.
TEST_F(PrefsRecovery, AnUnusableSavePlaceIsNamedInOneLine) {
    namespace fs = std::filesystem;
    for (const char* folder : {"to-missing-file", "to-missing-folder"}) fs::create_directory(dir / folder);
    fs::create_symlink(dir / "missing.db", dir / "to-missing-file" / "prefs.db");
    // Here the folder of the link's target is missing as well, yet the expected line is the same
    // as for a missing file.
    fs::create_symlink(dir / "gone" / "prefs.db", dir / "to-missing-folder" / "prefs.db");
    const fs::path folderLink = dir / "folder-link";
    fs::create_directory_symlink(dir / "no-folder", folderLink);
    const struct {
        fs::path save;
        std::string line;
    } cases[] = {
        {dir / "to-missing-file" / "prefs.db", "PREFS: the save file " + (dir / "to-missing-file" / "prefs.db").string() +
                                                   " is a symbolic link to a missing file; it is left alone"},
        {dir / "to-missing-folder" / "prefs.db", "PREFS: the save file " +
                                                     (dir / "to-missing-folder" / "prefs.db").string() +
                                                     " is a symbolic link to a missing file; it is left alone"},
        {folderLink / "prefs.db", "PREFS: the save folder " + folderLink.string() + " is a symbolic link to a missing folder"},
        {folderLink / "sub" / "prefs.db", "PREFS: could not create the save folder " + (folderLink / "sub").string() +
                                              " (" + folderLink.string() + " is a symbolic link to a missing folder)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.save.string());
        log.ClearCapture();
        auto store = PreferencesStore::OpenFile(c.save, log);
        EXPECT_FALSE(store->IsPersistent());
        EXPECT_TRUE(store->SavingFails());
        // The count covers the whole prefix, so a second message about the same trouble fails the
        // test even if the right line is there.
        EXPECT_EQ(log.Count("PREFS:"), 1u);
        EXPECT_TRUE(log.Contains(c.line + "; settings will last only until the game closes")) << log.LastWarning();
    }
    // Creating a file through a dangling link would make its target, so this shows that the opens
    // did not write through the links.
    for (const char* target : {"missing.db", "gone", "no-folder"}) EXPECT_FALSE(fs::exists(dir / target)) << target;
}

// Root enters every folder, so a root run checks as the user nobody.
TEST_F(PrefsRecovery, AFolderThatCannotBeEnteredIsNamedWithItsReason) {
    namespace fs = std::filesystem;
    const fs::path locked = dir / "locked";
    fs::create_directory(locked);
    // Read and write without execute: the folder can be listed but nothing inside it can be
    // reached.
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
    // Lets the user nobody pass through the outer folder; otherwise the refusal would come from
    // there and not from the locked one.
    fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::others_exec, fs::perm_options::replace);
    // Giving up root cannot be undone within a process, so a child does it and the test itself
    // keeps its rights.
    const pid_t child = fork();
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        // The group goes first, since after setuid the process may no longer change it. Code 3
        // keeps a failed switch apart from a failed check, which exits with 1.
        if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(3);
        DebugLog childLog;
        childLog.SetWarningsToStderr(false);
        const auto store = PreferencesStore::OpenFile(locked / "prefs.db", childLog);
        const bool named = childLog.Contains("PREFS: cannot enter the save folder " + locked.string() +
                                             " (Permission denied); settings will last only until the game closes");
        if (!named) std::fprintf(stderr, "%s\n", childLog.LastWarning().c_str());
        // _exit runs no destructors or exit handlers, so the child's copy of the fixture and test
        // runner is not torn down a second time.
        _exit(named && !store->IsPersistent() && store->SavingFails() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Rights are restored before the status checks, because a failing ASSERT leaves the test at
    // once.
    fs::permissions(locked, fs::perms::owner_all, fs::perm_options::replace);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_NE(WEXITSTATUS(status), 3) << "could not become the user nobody";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST_F(PrefsRecovery, ADamagedSaveIsSetAsideAndTheBackupOfTheLastGoodStartComesBack) {
    Open()->SetInt("coins", 5);
    Open()->SetInt("coins", 9);  // this start backed up the 5 coins, then saved 9
    const std::filesystem::path backup = file.string() + ".backup";
    ASSERT_EQ(prefs_test::IntegrityCheck(backup), "ok");
    // A real header followed by 4096 bytes of noise, 4196 bytes in all.
    const std::string damaged = ReadBytes(file).substr(0, 100) + RandomBytes(4096, 7);
    WriteBytes(file, damaged);
    log.ClearCapture();

    auto store = Open();
    EXPECT_TRUE(log.Contains("kept it as " + file.string() + kAsideSuffix + "; restored the backup " + backup.string() +
                             " made at the last good start (1 keys)"));
    // The backup is one session behind: it was taken when the second start opened, before that
    // session saved 9.
    EXPECT_EQ(store->GetInt("coins"), 5);
    EXPECT_TRUE(store->IsPersistent());
    EXPECT_TRUE(ReadBytes(file.string() + kAsideSuffix) == damaged);
    store->SetInt("coins", 6);
    store.reset();
    EXPECT_EQ(Open()->GetInt("coins"), 6);
}

TEST_F(PrefsRecovery, AMissingSaveWithABackupBesideItIsRestored) {
    Open()->SetInt("coins", 5);
    Open();  // backs the 5 coins up
    std::filesystem::remove(file);
    EXPECT_EQ(Open()->GetInt("coins"), 5);
    EXPECT_TRUE(log.Contains("save file " + file.string() + " was missing; restored the backup"));
}

TEST_F(PrefsRecovery, WhenTheBackupIsDamagedTooBothAreKeptAsideAndTheGameStartsFresh) {
    Open()->SetInt("coins", 5);
    Open();  // backs the 5 coins up
    WriteBytes(file, "a damaged save, long enough to not be a database");
    WriteBytes(file.string() + ".backup", "a damaged backup, long enough to not be a database");
    auto store = Open();
    EXPECT_TRUE(store->IsPersistent());
    EXPECT_TRUE(store->Entries().empty());
    EXPECT_TRUE(log.Contains("was unusable too"));
    EXPECT_TRUE(log.Contains("and started fresh"));
    EXPECT_EQ(ReadBytes(file.string() + kAsideSuffix), "a damaged save, long enough to not be a database");
    // The damaged backup is also named after the save, not after itself. The save took the plain
    // name first, so within the same second the backup gets "-2".
    EXPECT_EQ(ReadBytes(file.string() + kAsideSuffix + "-2"), "a damaged backup, long enough to not be a database");
}

// A start that died after moving a damaged save but before its log: the log must not reach the backup.
TEST_F(PrefsRecovery, ALogLeftWithoutItsSaveIsKeptAsideBeforeTheBackupIsRestored) {
    Open()->SetInt("coins", 5);
    Open();  // backs the 5 coins up
    {
        // The writer must still be open for the copy below: a clean close moves the log's content
        // into the save and removes the log.
        auto writer = Open();
        writer->SetInt("coins", 7);
        writer->Flush();
        // Copied while the commit is only in the log.
        std::filesystem::copy_file(file.string() + "-wal", dir / "stale-wal");
    }
    std::filesystem::remove(file);
    std::filesystem::copy_file(dir / "stale-wal", file.string() + "-wal");
    auto store = Open();
    // SQLite replays a valid log it finds beside a database, so 7 here would mean the stale log
    // had been applied to the restored backup.
    EXPECT_EQ(store->GetInt("coins"), 5);
    EXPECT_EQ(prefs_test::IntegrityCheck(file), "ok");
    EXPECT_TRUE(log.Contains("PREFS: kept the files left without their save file as "));
    EXPECT_TRUE(std::filesystem::exists(file.string() + kAsideSuffix + "-wal"));
}
