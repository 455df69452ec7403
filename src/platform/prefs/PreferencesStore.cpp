#include "platform/prefs/PreferencesStore.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "platform/core/Clock.h"
#include "platform/core/DebugLog.h"
#include "platform/prefs/PrefsDatabase.h"
#include "platform/prefs/PrefsSchema.h"
#include "platform/prefs/PrefsFileWriter.h"
#include "platform/prefs/SaveBackup.h"
#include "platform/prefs/SaveFileQuarantine.h"
#include "platform/prefs/WriteAheadLogCheck.h"

namespace engine {

static_assert(PreferencesStore::kFormatVersion == PrefsSchema::kVersion);

namespace {

constexpr const char* kInMemoryNote = "; settings will last only until the game closes";

const SystemClock kSystemClock;

// Creates each missing folder of the path owner-only (a progress folder is nobody else's business); an
// existing folder is left as it is. `problem` says what went wrong, as a whole clause.
bool MakePrivateFolders(const std::filesystem::path& folder, std::string& problem) {
    namespace fs = std::filesystem;
    const std::string cannot = "could not create the save folder " + folder.string();
    std::error_code ec;
    std::vector<fs::path> missing;
    for (fs::path at = folder; !at.empty() && !fs::exists(at, ec); at = at.parent_path()) {
        // exists() follows a link; a link whose target is missing cannot be made into a folder.
        if (fs::is_symlink(at, ec)) {
            problem = at == folder ? "the save folder " + folder.string() + " is a symbolic link to a missing folder"
                                   : cannot + " (" + at.string() + " is a symbolic link to a missing folder)";
            return false;
        }
        missing.push_back(at);
        if (at == at.parent_path()) break;
    }
    for (auto at = missing.rbegin(); at != missing.rend(); ++at) {
        if (!fs::create_directory(*at, ec) && ec) {
            problem = cannot + " (" + ec.message() + ")";
            return false;
        }
        fs::permissions(*at, fs::perms::owner_all, fs::perm_options::replace, ec);
    }
    if (fs::is_directory(folder, ec)) return true;
    problem = cannot + " (not a folder)";
    return false;
}

// Opening a FIFO or a device blocks or reads endless bytes, so the save file and its SQLite companions
// must each be a regular file when they exist; `problem` names the first that is not.
bool NoSpecialFiles(const std::filesystem::path& file, std::string& problem) {
    namespace fs = std::filesystem;
    std::vector<fs::path> files = {file};
    for (const char* suffix : SaveFileQuarantine::kCompanionSuffixes) files.emplace_back(file.string() + suffix);
    for (const fs::path& each : files) {
        std::error_code ec;
        const fs::file_status status = fs::status(each, ec);
        if (!fs::exists(status) || fs::is_regular_file(status)) continue;
        problem = each.string();
        return false;
    }
    return true;
}

bool HasCompanions(const std::filesystem::path& file) {
    std::error_code ec;
    for (const char* suffix : SaveFileQuarantine::kCompanionSuffixes)
        if (std::filesystem::exists(file.string() + suffix, ec)) return true;
    return false;
}

template <typename T>
const T* Find(const PrefValueMap& values, const std::string& key) {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

PrefEntry ToEntry(const std::string& key, const PrefValue& value) {
    PrefEntry entry;
    entry.key = key;
    if (const int* i = std::get_if<int>(&value)) {
        entry.type = PrefEntry::Type::Int;
        entry.intValue = *i;
    } else if (const float* f = std::get_if<float>(&value)) {
        entry.type = PrefEntry::Type::Float;
        entry.floatValue = *f;
    } else {
        entry.type = PrefEntry::Type::String;
        entry.stringValue = std::get<std::string>(value);
    }
    return entry;
}

}  // namespace

PreferencesStore::PreferencesStore(DebugLog& log, const Clock& clock, const std::filesystem::path& path,
                                   std::unique_ptr<PrefsDatabase> database, PrefValueMap values)
    : log_(log),
      clock_(clock),
      writer_(std::make_unique<PrefsFileWriter>(path, std::move(database))),
      values_(std::move(values)) {}

PreferencesStore::~PreferencesStore() {
    HandOver();
    // Waits for a write in progress on the writer's thread, then writes the rest here.
    writer_->WriteNow(clock_.Now(), true);
    PassOnNotes();
}

std::unique_ptr<PreferencesStore> PreferencesStore::InMemory(DebugLog& log) {
    return std::unique_ptr<PreferencesStore>(new PreferencesStore(log, kSystemClock, {}, nullptr, {}));
}

std::unique_ptr<PreferencesStore> PreferencesStore::OpenFile(const std::filesystem::path& dbPath, DebugLog& log,
                                                             const Clock* clock) {
    const Clock& useClock = clock ? *clock : kSystemClock;
    PrefValueMap values;
    OpenOutcome outcome;
    auto database = OpenOrReplace(dbPath, log, useClock, values, outcome);
    const bool opened = database != nullptr;
    if (opened)
        log.Write("PREFS: opened " + dbPath.string() + " (" + std::to_string(values.size()) + " keys" +
                  (database->Writable() ? ")" : ", read only)"));
    std::unique_ptr<PreferencesStore> store(
        new PreferencesStore(log, useClock, dbPath, std::move(database), std::move(values)));
    store->fellBackToMemory_ = !opened;
    store->restoredFromBackup_ = outcome.restored;
    store->droppedLogFrames_ = outcome.droppedLogFrames;
    return store;
}

std::unique_ptr<PrefsDatabase> PreferencesStore::OpenOrReplace(const std::filesystem::path& dbPath, DebugLog& log,
                                                               const Clock& clock, PrefValueMap& values,
                                                               OpenOutcome& outcome) {
    if (!UsablePlace(dbPath, log)) return nullptr;
    std::error_code ec;
    const bool existed = std::filesystem::exists(dbPath, ec);
    if (!existed) {
        if (auto database = RecoverMissing(dbPath, log, clock, values)) {
            outcome.restored = true;
            return database;
        }
    } else {
        outcome.droppedLogFrames = SetDamagedLogAside(dbPath, log, clock);
    }
    PrefsDatabase::OpenError error;
    if (auto database = PrefsDatabase::Open(dbPath, values, error)) {
        // A start that lost saves is no good start: the backup stays the copy made before the damage.
        if (!outcome.droppedLogFrames) KeepBackup(*database, dbPath, log);
        return database;
    }
    if (!existed) {
        log.Warn("PREFS: could not create the save file " + dbPath.string() + " (" + error.reason + ")" +
                 kInMemoryNote);
        return nullptr;
    }
    // Only a file SQLite itself finds damaged is moved aside. A full disk, a read-only folder, a lock or an
    // I/O error says nothing against the file: it stays where it is, and is read when it can be.
    if (!error.damaged) return OpenKeptFile(dbPath, log, values, error.reason);
    return ReplaceDamaged(dbPath, log, clock, values, error.reason, outcome);
}

bool PreferencesStore::UsablePlace(const std::filesystem::path& dbPath, DebugLog& log) {
    namespace fs = std::filesystem;
    const fs::path folder = dbPath.has_parent_path() ? dbPath.parent_path() : fs::path(".");
    std::string problem;
    if (dbPath.has_parent_path() && !MakePrivateFolders(folder, problem)) {
        log.Warn("PREFS: " + problem + kInMemoryNote);
        return false;
    }
    // A folder that cannot be entered hides even whether the save is in it.
    std::error_code ec;
    const fs::file_status link = fs::symlink_status(dbPath, ec);
    if (ec && ec != std::errc::no_such_file_or_directory) {
        log.Warn("PREFS: cannot enter the save folder " + folder.string() + " (" + ec.message() + ")" + kInMemoryNote);
        return false;
    }
    if (fs::is_symlink(link) && !fs::exists(dbPath, ec)) {
        log.Warn("PREFS: the save file " + dbPath.string() + " is a symbolic link to a missing file; it is left alone" +
                 kInMemoryNote);
        return false;
    }
    if (!NoSpecialFiles(dbPath, problem)) {
        log.Warn("PREFS: " + problem + " is not a regular file; it is left alone" + kInMemoryNote);
        return false;
    }
    return true;
}

bool PreferencesStore::SetDamagedLogAside(const std::filesystem::path& dbPath, DebugLog& log, const Clock& clock) {
    const WriteAheadLogCheck::Finding finding = WriteAheadLogCheck::Inspect(dbPath);
    if (!finding.dropsSaves) return false;
    // A file damaged itself goes aside whole with its log, as any damaged save does; only a sound file keeps
    // what its log can still give.
    PrefValueMap unused;
    PrefsDatabase::OpenError error;
    if (!PrefsDatabase::Open(dbPath, unused, error, PrefsDatabase::Mode::ReadOnly) && error.damaged) return false;
    const std::string found = "PREFS: the save log " + dbPath.string() + "-wal is damaged (" + finding.detail +
                              "); the progress after its last usable save is lost";
    std::string problem;
    const auto aside = SaveFileQuarantine::CopyAside(dbPath, clock.Now(), problem);
    if (!aside) {
        log.Warn(found + "; the damaged files could not be kept aside (" + problem + ")");
        return true;
    }
    const std::string kept = "; kept the damaged files as " + aside->string() + " and " + aside->string() + "-wal";
    // The copy holds the log as found; the save keeps what can be used, and the unusable frames leave the log,
    // so no later start finds them again.
    if (!PrefsDatabase::FoldLogOf(dbPath, problem)) {
        log.Warn(found + kept + "; the log could not be folded into the save (" + problem + ")");
        return true;
    }
    log.Warn(found + kept + "; the backup stays as it was");
    return true;
}

std::unique_ptr<PrefsDatabase> PreferencesStore::RecoverMissing(const std::filesystem::path& dbPath, DebugLog& log,
                                                                const Clock& clock, PrefValueMap& values) {
    // A log without its database (a start died while moving a damaged save aside) would be replayed into
    // whatever file takes the name next, so it goes aside as well.
    if (HasCompanions(dbPath)) {
        std::string moveError;
        if (const auto aside = SaveFileQuarantine::MoveAside(dbPath, clock.Now(), moveError))
            log.Warn("PREFS: kept the files left without their save file as " + aside->string() + "-*");
    }
    // A start that moved a damaged save aside and died before restoring the backup left only the backup.
    if (!SaveBackup::Exists(dbPath)) return nullptr;
    return RestoreBackup(dbPath, log, clock, values, "save file " + dbPath.string() + " was missing");
}

std::unique_ptr<PrefsDatabase> PreferencesStore::OpenKeptFile(const std::filesystem::path& dbPath, DebugLog& log,
                                                              PrefValueMap& values, const std::string& why) {
    PrefsDatabase::OpenError error;
    if (auto reader = PrefsDatabase::Open(dbPath, values, error, PrefsDatabase::Mode::ReadOnly)) {
        log.Warn("PREFS: could not open the save file " + dbPath.string() + " for writing (" + why +
                 "); it is kept as it is and only read, so progress is not saved until writing works again");
        return reader;
    }
    log.Warn("PREFS: could not open the save file " + dbPath.string() + " (" + why + "); it is kept as it is" +
             kInMemoryNote);
    return nullptr;
}

std::unique_ptr<PrefsDatabase> PreferencesStore::ReplaceDamaged(const std::filesystem::path& dbPath, DebugLog& log,
                                                                const Clock& clock, PrefValueMap& values,
                                                                const std::string& why, OpenOutcome& outcome) {
    std::string moveError;
    const auto aside = SaveFileQuarantine::MoveAside(dbPath, clock.Now(), moveError);
    if (!aside) {
        log.Warn("PREFS: save file " + dbPath.string() + " was unreadable (" + why +
                 ") and could not be moved aside (" + moveError + ")" + kInMemoryNote);
        return nullptr;
    }
    const std::string found = "save file was unreadable (" + why + "), kept it as " + aside->string();
    if (SaveBackup::Exists(dbPath)) {
        if (auto database = RestoreBackup(dbPath, log, clock, values, found)) {
            outcome.restored = true;
            return database;
        }
    }
    log.Warn("PREFS: " + found + " and started fresh");
    PrefsDatabase::OpenError error;
    if (auto database = PrefsDatabase::Open(dbPath, values, error)) return database;
    log.Warn("PREFS: could not create a fresh save file " + dbPath.string() + " (" + error.reason + ")" +
             kInMemoryNote);
    return nullptr;
}

std::unique_ptr<PrefsDatabase> PreferencesStore::RestoreBackup(const std::filesystem::path& dbPath, DebugLog& log,
                                                               const Clock& clock, PrefValueMap& values,
                                                               const std::string& found) {
    const std::string backup = SaveBackup::PathFor(dbPath).string();
    std::string problem;
    if (!SaveBackup::Restore(dbPath, problem)) {
        log.Warn("PREFS: " + found + "; the backup " + backup + " could not be restored (" + problem + ")");
        return nullptr;
    }
    PrefsDatabase::OpenError error;
    if (auto database = PrefsDatabase::Open(dbPath, values, error)) {
        log.Warn("PREFS: " + found + "; restored the backup " + backup + " made at the last good start (" +
                 std::to_string(values.size()) + " keys)");
        return database;
    }
    // The copy of a backup that fails too is kept aside like any damaged save, so the next start makes a
    // new backup without destroying the last trace of the old one.
    const auto aside = SaveFileQuarantine::MoveAside(dbPath, clock.Now(), problem);
    log.Warn("PREFS: " + found + "; the backup " + backup + " was unusable too (" + error.reason + ")" +
             (aside ? ", kept a copy as " + aside->string() : ""));
    return nullptr;
}

void PreferencesStore::KeepBackup(PrefsDatabase& database, const std::filesystem::path& dbPath, DebugLog& log) {
    std::string problem;
    if (SaveBackup::Make(database, dbPath, problem)) return;
    log.Warn("PREFS: could not back up the save file (" + problem + "); the previous backup is kept");
}

bool PreferencesStore::IsPersistent() const { return writer_->HasFile() && writer_->Writable(); }

bool PreferencesStore::SavingFails() const {
    return fellBackToMemory_ || writer_->Failing() || (writer_->HasFile() && !writer_->Writable());
}

bool PreferencesStore::HasUnflushedChanges() const {
    return deleteAllPending_ || !changedKeys_.empty() || writer_->HasWaiting();
}

int PreferencesStore::GetInt(const std::string& key, int defaultValue) const {
    const int* value = Find<int>(values_, key);
    return value ? *value : defaultValue;
}

float PreferencesStore::GetFloat(const std::string& key, float defaultValue) const {
    const float* value = Find<float>(values_, key);
    return value ? *value : defaultValue;
}

std::string PreferencesStore::GetString(const std::string& key, std::string defaultValue) const {
    const std::string* value = Find<std::string>(values_, key);
    return value ? *value : defaultValue;
}

void PreferencesStore::SetInt(const std::string& key, int value) { Store(key, value); }

void PreferencesStore::SetFloat(const std::string& key, float value) {
    // SQLite saves a whole-number real as an integer, which drops the sign of -0; keep memory the same as
    // what a restart will read.
    Store(key, value == 0.0f ? 0.0f : value);
}

void PreferencesStore::SetString(const std::string& key, std::string value) { Store(key, std::move(value)); }

void PreferencesStore::Store(const std::string& key, PrefValue value) {
    // try_emplace leaves `value` untouched when the key is already there.
    auto [slot, inserted] = values_.try_emplace(key, std::move(value));
    // Writing the value a key already holds is no change, so a setting saved every frame costs no I/O.
    if (!inserted) {
        if (slot->second == value) return;
        slot->second = std::move(value);
    }
    changedKeys_.insert(key);
}

bool PreferencesStore::HasKey(const std::string& key) const { return values_.contains(key); }

void PreferencesStore::DeleteKey(const std::string& key) {
    if (values_.erase(key) > 0) changedKeys_.insert(key);
}

void PreferencesStore::DeleteAll() {
    values_.clear();
    changedKeys_.clear();
    deleteAllPending_ = true;
}

void PreferencesStore::Flush() {
    HandOver();
    writer_->WriteNow(clock_.Now(), false);
    PassOnNotes();
}

void PreferencesStore::FlushInBackground() {
    HandOver();
    writer_->WriteInBackground(clock_.Now());
    PassOnNotes();
}

void PreferencesStore::HandOver() {
    if (!deleteAllPending_ && changedKeys_.empty() && !checkpointWanted_) return;
    writer_->Hand({deleteAllPending_, std::exchange(changedKeys_, {}), values_, checkpointWanted_});
    deleteAllPending_ = false;
    checkpointWanted_ = false;
}

void PreferencesStore::PassOnNotes() {
    for (const PrefsFileWriter::Note& note : writer_->TakeNotes()) {
        if (note.warning)
            log_.Warn(note.line);
        else
            log_.Write(note.line);
    }
}

std::vector<PrefEntry> PreferencesStore::Entries() const {
    std::vector<PrefEntry> entries;
    entries.reserve(values_.size());
    for (const auto& [key, value] : values_) entries.push_back(ToEntry(key, value));
    return entries;
}

}  // namespace engine
