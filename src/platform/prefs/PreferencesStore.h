#pragma once
// The game's persistent key-value store of int, float and string values. Reads and writes work on
// memory at once; Flush writes every change since the last flush to the save file in one SQLite
// transaction, so a killed process leaves either all or none of a flush's changes on disk.
// The app flushes at the end of each frame that changed something (on the store's writer thread) and on
// pause, focus loss and quit.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/prefs/PrefEntry.h"
#include "platform/prefs/PrefValue.h"

namespace engine {

class DebugLog;
class PrefsDatabase;
class PrefsFileWriter;

/// Typed preferences kept in memory and saved to one SQLite file (or nowhere, for headless runs).
class PreferencesStore {
public:
    /// The save file layout this build writes, recorded in the file's PRAGMA user_version.
    static constexpr int kFormatVersion = 3;

    /// Opens the save file, creating it (owner-only) and its folders (owner-only) when missing, and copies a
    /// save that opened and passed every check to `<name>.backup` (once per start). A file SQLite finds
    /// damaged or not a database, or whose values fail their checksum, is kept aside as
    /// `<name>.corrupt-YYYYMMDD-HHMMSS` and the backup is put in its place (a fresh file started when there
    /// is no usable backup); a missing file with a backup beside it is restored the same way. A write-ahead log
    /// holding committed saves SQLite would drop (a damaged frame) is copied aside with its file under the same
    /// dated name, its usable part is folded into the file, and the backup is not refreshed. A file that cannot be
    /// written now (I/O, permission, lock or full-disk error) is left where it is and read only, and writing is retried
    /// at later flushes. Anything that is not a regular file is left alone (a symbolic link to a missing file too: its
    /// target may be on a drive not mounted now). When no file can be used at all the store
    /// lives in memory only. Never fails. `clock` stamps the aside name and paces the retries (the system clock if
    /// null); it must outlive the store.
    static std::unique_ptr<PreferencesStore> OpenFile(const std::filesystem::path& dbPath, DebugLog& log,
                                                      const Clock* clock = nullptr);
    /// A store that keeps values in memory only (tests and runs with no save folder).
    static std::unique_ptr<PreferencesStore> InMemory(DebugLog& log);

    /// Writes any unflushed changes before closing.
    ~PreferencesStore();
    PreferencesStore(const PreferencesStore&) = delete;
    PreferencesStore& operator=(const PreferencesStore&) = delete;

    /// The int stored at key, or the default when the key is missing or holds another type.
    int GetInt(const std::string& key, int defaultValue = 0) const;
    /// The float stored at key, or the default when the key is missing or holds another type.
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    /// The string stored at key, or the default when the key is missing or holds another type.
    std::string GetString(const std::string& key, std::string defaultValue = "") const;
    /// Stores an int, replacing any value of any type.
    void SetInt(const std::string& key, int value);
    /// Stores a float, replacing any value of any type (-0 is stored as 0; NaN and infinities are kept).
    void SetFloat(const std::string& key, float value);
    /// Stores a string, replacing any value of any type.
    void SetString(const std::string& key, std::string value);
    /// Whether the key holds a value of any type.
    bool HasKey(const std::string& key) const;
    /// Removes the key.
    void DeleteKey(const std::string& key);
    /// Removes every key.
    void DeleteAll();

    /// Shortest and longest wait between two tries after a failed save, in seconds (doubling in between).
    static constexpr int64_t kFirstRetrySeconds = 1, kLongestRetrySeconds = 30;
    /// While saving keeps failing the log says so again after this many seconds.
    static constexpr int64_t kReportEverySeconds = 60;

    /// Writes every change since the last flush in one transaction; does nothing when nothing changed.
    /// On a write failure (or while the file is only read) the changes stay pending and later flushes try
    /// again, waiting longer after each failure; the log says so at the first failure and once a minute after.
    /// Waits for a write FlushInBackground started.
    void Flush();
    /// The same as Flush, but the transaction is written on the store's own writer thread and this returns
    /// at once: the frame loop's flush, so a slow disk never holds up a frame. Writes land in the order
    /// they were asked for; a log line about them appears at a later flush.
    void FlushInBackground();
    /// Makes the next Flush, after writing its changes, fold the write-ahead log into the database and empty
    /// it, so the log holds only the saves since: a damaged log then costs at most those.
    void CheckpointAtNextFlush() { checkpointWanted_ = true; }
    /// Whether there are changes the next Flush would write.
    bool HasUnflushedChanges() const;
    /// Whether values reach a save file now (false for an in-memory store and for a file only read).
    bool IsPersistent() const;
    /// Whether progress meant for a save file is not reaching it: the file is only read, the last save
    /// failed, or no file could be used. False for a store meant to live in memory.
    bool SavingFails() const;
    /// Every key with its type and value, sorted by key.
    std::vector<PrefEntry> Entries() const;
    /// Whether this start found the save damaged or missing and put its backup in its place, so the newest
    /// progress since that backup is gone.
    bool RestoredFromBackup() const { return restoredFromBackup_; }
    /// Whether this start found saves in the write-ahead log that could not be used (a damaged log), so the
    /// progress after the last usable save is gone.
    bool DroppedLogFrames() const { return droppedLogFrames_; }

private:
    // What a start found beside reading the values.
    struct OpenOutcome {
        bool restored = false;
        bool droppedLogFrames = false;
    };

    PreferencesStore(DebugLog& log, const Clock& clock, const std::filesystem::path& path,
                     std::unique_ptr<PrefsDatabase> database, PrefValueMap values);
    static std::unique_ptr<PrefsDatabase> OpenOrReplace(const std::filesystem::path& dbPath, DebugLog& log,
                                                        const Clock& clock, PrefValueMap& values,
                                                        OpenOutcome& outcome);
    static bool UsablePlace(const std::filesystem::path& dbPath, DebugLog& log);
    static bool SetDamagedLogAside(const std::filesystem::path& dbPath, DebugLog& log, const Clock& clock);
    static std::unique_ptr<PrefsDatabase> RecoverMissing(const std::filesystem::path& dbPath, DebugLog& log,
                                                         const Clock& clock, PrefValueMap& values);
    static std::unique_ptr<PrefsDatabase> OpenKeptFile(const std::filesystem::path& dbPath, DebugLog& log,
                                                       PrefValueMap& values, const std::string& why);
    static std::unique_ptr<PrefsDatabase> ReplaceDamaged(const std::filesystem::path& dbPath, DebugLog& log,
                                                         const Clock& clock, PrefValueMap& values,
                                                         const std::string& why, OpenOutcome& outcome);
    static std::unique_ptr<PrefsDatabase> RestoreBackup(const std::filesystem::path& dbPath, DebugLog& log,
                                                        const Clock& clock, PrefValueMap& values,
                                                        const std::string& found);
    static void KeepBackup(PrefsDatabase& database, const std::filesystem::path& dbPath, DebugLog& log);
    void Store(const std::string& key, PrefValue value);
    // Gives the changes since the last hand-over to the writer.
    void HandOver();
    // Writes the writer's log lines to the log, on this thread.
    void PassOnNotes();

    DebugLog& log_;
    const Clock& clock_;
    std::unique_ptr<PrefsFileWriter> writer_;
    PrefValueMap values_;
    PrefKeySet changedKeys_;
    bool deleteAllPending_ = false;
    // A save file was meant but none could be used: the store lives in memory.
    bool fellBackToMemory_ = false;
    bool restoredFromBackup_ = false;
    bool droppedLogFrames_ = false;
    bool checkpointWanted_ = false;
};

}  // namespace engine
