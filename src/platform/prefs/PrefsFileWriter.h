#pragma once
// The preferences store's side that touches the disk: the changes handed to it wait here until they
// are written in one transaction, either at once on the calling thread or on the writer's own thread,
// so a frame never waits for a slow disk. Changes handed over later are written after earlier ones
// (a failed write keeps its changes for the next, merged with any newer ones). Log lines are kept
// until the store's thread takes them, as the log is not for two threads.

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/prefs/PrefValue.h"

namespace engine {

class PrefsDatabase;

/// Writes the preferences store's changes to its save file (or nowhere, without one).
class PrefsFileWriter {
public:
    /// What one write brings the file up to.
    struct Changes {
        /// Every row goes before the keys are written.
        bool deleteAll = false;
        /// The keys changed since the last write.
        PrefKeySet keys;
        /// Every value at the time of the change (what the keys are written from, and the checksum).
        PrefValueMap values;
        /// Fold the write-ahead log into the file once everything handed over is written.
        bool checkpoint = false;
    };
    /// A log line waiting for the store's thread.
    struct Note {
        bool warning = false;
        std::string line;
    };

    /// A writer for the file at `path`, opened as `database` (nullptr: the values live in memory).
    PrefsFileWriter(std::filesystem::path path, std::unique_ptr<PrefsDatabase> database);
    /// Stops the writer's thread after the write it is doing; what is still handed over stays unwritten.
    ~PrefsFileWriter();
    PrefsFileWriter(const PrefsFileWriter&) = delete;
    PrefsFileWriter& operator=(const PrefsFileWriter&) = delete;

    /// Adds changes to those waiting to be written.
    void Hand(Changes changes);
    /// Writes what waits, on this thread, once any write in progress is done. After a failure the next
    /// tries wait (the store's retry pacing) unless `evenWhileWaiting`.
    void WriteNow(DateTime now, bool evenWhileWaiting);
    /// Has the writer's thread write what waits (started on first use), and returns at once.
    void WriteInBackground(DateTime now);
    /// Whether changes wait to be written (or for a retry); a fold of the log alone does not count.
    bool HasWaiting() const;
    /// Whether there is a save file at all.
    bool HasFile() const { return hasFile_; }
    /// Whether the file is opened to be written (false while it is only read).
    bool Writable() const;
    /// Whether the last write failed.
    bool Failing() const;
    /// The log lines written since the last call, oldest first.
    std::vector<Note> TakeNotes();

private:
    void Run();
    void WriteWaiting(DateTime now, bool evenWhileWaiting);
    bool WriteChanges(const Changes& changes, DateTime now, bool evenWhileWaiting);
    void GiveBack(Changes changes);
    bool MakeWritable(std::string& reason);
    void NoteFailedSave(DateTime now, const std::string& reason);
    void AddNote(bool warning, std::string line);

    const std::filesystem::path path_;
    const bool hasFile_;
    // The disk side: only the thread holding diskMutex_ touches these.
    mutable std::mutex diskMutex_;
    std::unique_ptr<PrefsDatabase> database_;
    bool writable_ = false;
    int failedSaves_ = 0;
    int64_t retryDelaySeconds_ = 0;
    DateTime nextTry_;
    DateTime lastReport_;
    // What waits to be written, the notes, and the thread's orders, under waitingMutex_.
    mutable std::mutex waitingMutex_;
    Changes waiting_;
    bool anyWaiting_ = false;
    std::vector<Note> notes_;
    // What the store's thread may ask without waiting for a write: copies of writable_ and of
    // failedSaves_ > 0.
    bool writableSeen_ = false;
    bool failing_ = false;
    std::condition_variable wake_;
    bool writeAsked_ = false;
    DateTime askedAt_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace engine
