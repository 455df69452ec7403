#include "platform/prefs/PrefsFileWriter.h"

#include <algorithm>
#include <utility>

#include "platform/prefs/PreferencesStore.h"
#include "platform/prefs/PrefsDatabase.h"

namespace engine {

namespace {

// Newer changes on top of older ones: the newer values hold everything, and after a newer "delete
// every row" only the newer keys are left to write.
void MergeInto(PrefsFileWriter::Changes& older, PrefsFileWriter::Changes newer) {
    if (newer.deleteAll) {
        older.keys = std::move(newer.keys);
        older.deleteAll = true;
    } else {
        older.keys.merge(newer.keys);
    }
    older.values = std::move(newer.values);
    older.checkpoint = older.checkpoint || newer.checkpoint;
}

}  // namespace

PrefsFileWriter::PrefsFileWriter(std::filesystem::path path, std::unique_ptr<PrefsDatabase> database)
    : path_(std::move(path)), hasFile_(database != nullptr), database_(std::move(database)) {
    writable_ = database_ && database_->Writable();
    writableSeen_ = writable_;
}

PrefsFileWriter::~PrefsFileWriter() {
    {
        std::lock_guard lock(waitingMutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
}

void PrefsFileWriter::Hand(Changes changes) {
    std::lock_guard lock(waitingMutex_);
    if (anyWaiting_)
        MergeInto(waiting_, std::move(changes));
    else
        waiting_ = std::move(changes);
    anyWaiting_ = true;
}

bool PrefsFileWriter::HasWaiting() const {
    std::lock_guard lock(waitingMutex_);
    return anyWaiting_ && (waiting_.deleteAll || !waiting_.keys.empty());
}

bool PrefsFileWriter::Writable() const {
    std::lock_guard lock(waitingMutex_);
    return writableSeen_;
}

bool PrefsFileWriter::Failing() const {
    std::lock_guard lock(waitingMutex_);
    return failing_;
}

std::vector<PrefsFileWriter::Note> PrefsFileWriter::TakeNotes() {
    std::lock_guard lock(waitingMutex_);
    return std::exchange(notes_, {});
}

void PrefsFileWriter::WriteNow(DateTime now, bool evenWhileWaiting) { WriteWaiting(now, evenWhileWaiting); }

void PrefsFileWriter::WriteInBackground(DateTime now) {
    {
        std::lock_guard lock(waitingMutex_);
        if (!anyWaiting_) return;
        writeAsked_ = true;
        askedAt_ = now;
    }
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    wake_.notify_one();
}

void PrefsFileWriter::Run() {
    std::unique_lock lock(waitingMutex_);
    while (true) {
        wake_.wait(lock, [this] { return writeAsked_ || stopping_; });
        if (stopping_) return;
        writeAsked_ = false;
        const DateTime now = askedAt_;
        lock.unlock();
        WriteWaiting(now, false);
        lock.lock();
    }
}

void PrefsFileWriter::WriteWaiting(DateTime now, bool evenWhileWaiting) {
    std::lock_guard disk(diskMutex_);
    Changes changes;
    {
        std::lock_guard lock(waitingMutex_);
        if (!anyWaiting_) return;
        changes = std::exchange(waiting_, {});
        anyWaiting_ = false;
    }
    const bool anyChange = changes.deleteAll || !changes.keys.empty();
    if (anyChange && !WriteChanges(changes, now, evenWhileWaiting)) {
        GiveBack(std::move(changes));
        return;
    }
    // The log is folded only once every change is in it. A fold that fails (another program reading
    // the save, a full disk) leaves the log as it was; the next timed save asks again.
    if (changes.checkpoint && database_ && writable_) database_->FoldLog();
}

void PrefsFileWriter::GiveBack(Changes changes) {
    std::lock_guard lock(waitingMutex_);
    if (anyWaiting_) MergeInto(changes, std::exchange(waiting_, {}));
    waiting_ = std::move(changes);
    anyWaiting_ = true;
}

bool PrefsFileWriter::WriteChanges(const Changes& changes, DateTime now, bool evenWhileWaiting) {
    // Memory is all there is: every change has arrived.
    if (!database_) return true;
    // After a failure the next tries wait, so a full disk is not hammered every frame.
    if (failedSaves_ > 0 && !evenWhileWaiting && now < nextTry_) return false;
    std::string reason;
    if (!MakeWritable(reason)) {
        NoteFailedSave(now, reason);
        return false;
    }
    if (!database_->Write(changes.deleteAll, changes.keys, changes.values)) {
        reason = database_->LastError();
        // Emptying the log may make room; otherwise the changes stay waiting for the next try.
        if (!database_->FoldLog() || !database_->Write(changes.deleteAll, changes.keys, changes.values)) {
            NoteFailedSave(now, reason);
            return false;
        }
    }
    if (failedSaves_ > 0) AddNote(false, "PREFS: settings saved again after earlier failures");
    failedSaves_ = 0;
    std::lock_guard lock(waitingMutex_);
    failing_ = false;
    return true;
}

bool PrefsFileWriter::MakeWritable(std::string& reason) {
    if (writable_) return true;
    // The file was only read at start; the values in memory came from it, so writing the changes on top
    // of it loses nothing.
    PrefValueMap reread;
    PrefsDatabase::OpenError error;
    auto writer = PrefsDatabase::Open(path_, reread, error);
    if (!writer) {
        reason = error.reason;
        return false;
    }
    database_ = std::move(writer);
    writable_ = true;
    std::lock_guard lock(waitingMutex_);
    writableSeen_ = true;
    return true;
}

void PrefsFileWriter::NoteFailedSave(DateTime now, const std::string& reason) {
    if (failedSaves_ == 0) {
        AddNote(true, "PREFS: could not save settings (" + reason + "); will retry");
        lastReport_ = now;
        retryDelaySeconds_ = PreferencesStore::kFirstRetrySeconds;
    } else {
        if (now.SecondsSince(lastReport_) >= PreferencesStore::kReportEverySeconds) {
            AddNote(true, "PREFS: still could not save settings after " + std::to_string(failedSaves_ + 1) +
                              " tries (" + reason + "); will retry");
            lastReport_ = now;
        }
        retryDelaySeconds_ = std::min(retryDelaySeconds_ * 2, PreferencesStore::kLongestRetrySeconds);
    }
    ++failedSaves_;
    nextTry_ = now.AddSeconds(retryDelaySeconds_);
    std::lock_guard lock(waitingMutex_);
    failing_ = true;
}

void PrefsFileWriter::AddNote(bool warning, std::string line) {
    std::lock_guard lock(waitingMutex_);
    notes_.push_back({warning, std::move(line)});
}

}  // namespace engine
