#include "platform/prefs/PreferencesStore.h"

#include <system_error>

#include "platform/core/Clock.h"
#include "platform/core/DebugLog.h"
#include "platform/prefs/PrefsDatabase.h"
#include "platform/prefs/PrefsSchema.h"
#include "platform/prefs/SaveFileQuarantine.h"

namespace engine {

static_assert(PreferencesStore::kFormatVersion == PrefsSchema::kVersion);

namespace {

constexpr const char* kInMemoryNote = "; settings will last only until the game closes";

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

PreferencesStore::PreferencesStore(DebugLog& log, std::unique_ptr<PrefsDatabase> database, PrefValueMap values)
    : log_(log), database_(std::move(database)), values_(std::move(values)) {}

PreferencesStore::~PreferencesStore() { Flush(); }

std::unique_ptr<PreferencesStore> PreferencesStore::InMemory(DebugLog& log) {
    return std::unique_ptr<PreferencesStore>(new PreferencesStore(log, nullptr, {}));
}

std::unique_ptr<PreferencesStore> PreferencesStore::OpenFile(const std::filesystem::path& dbPath, DebugLog& log,
                                                             const Clock* clock) {
    const SystemClock systemClock;
    PrefValueMap values;
    auto database = OpenOrReplace(dbPath, log, clock ? *clock : systemClock, values);
    if (!database) return InMemory(log);
    log.Write("PREFS: opened " + dbPath.string() + " (" + std::to_string(values.size()) + " keys)");
    return std::unique_ptr<PreferencesStore>(new PreferencesStore(log, std::move(database), std::move(values)));
}

std::unique_ptr<PrefsDatabase> PreferencesStore::OpenOrReplace(const std::filesystem::path& dbPath, DebugLog& log,
                                                               const Clock& clock, PrefValueMap& values) {
    std::error_code ec;
    if (dbPath.has_parent_path()) std::filesystem::create_directories(dbPath.parent_path(), ec);
    if (ec) {
        log.Write("PREFS: could not create the save folder " + dbPath.parent_path().string() + " (" + ec.message() +
                  ")" + kInMemoryNote);
        return nullptr;
    }
    const bool existed = std::filesystem::exists(dbPath, ec);
    PrefsDatabase::OpenError error;
    if (auto database = PrefsDatabase::Open(dbPath, values, error)) return database;
    // Only an existing file that is itself at fault is moved aside; a missing one could not be created,
    // and a busy one belongs to another process.
    if (!existed || error.heldByAnother) {
        log.Write("PREFS: could not open the save file " + dbPath.string() + " (" + error.reason + ")" + kInMemoryNote);
        return nullptr;
    }
    std::string moveError;
    const auto aside = SaveFileQuarantine::MoveAside(dbPath, clock.Now(), moveError);
    if (!aside) {
        log.Write("PREFS: save file " + dbPath.string() + " was unreadable (" + error.reason +
                  ") and could not be moved aside (" + moveError + ")" + kInMemoryNote);
        return nullptr;
    }
    log.Write("PREFS: save file was unreadable (" + error.reason + "), kept it as " + aside->string() +
              " and started fresh");
    if (auto database = PrefsDatabase::Open(dbPath, values, error)) return database;
    log.Write("PREFS: could not create a fresh save file " + dbPath.string() + " (" + error.reason + ")" +
              kInMemoryNote);
    return nullptr;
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
    if (!HasUnflushedChanges()) return;
    if (database_ && !database_->Write(deleteAllPending_, changedKeys_, values_)) {
        // Keep the changes for the next flush; log once per run of failures so a full disk cannot flood the log.
        if (!lastFlushFailed_)
            log_.Write("PREFS: could not save settings (" + database_->LastError() + "); will retry");
        lastFlushFailed_ = true;
        return;
    }
    if (lastFlushFailed_) log_.Write("PREFS: settings saved again after earlier failures");
    lastFlushFailed_ = false;
    changedKeys_.clear();
    deleteAllPending_ = false;
}

std::vector<PrefEntry> PreferencesStore::Entries() const {
    std::vector<PrefEntry> entries;
    entries.reserve(values_.size());
    for (const auto& [key, value] : values_) entries.push_back(ToEntry(key, value));
    return entries;
}

}  // namespace engine
