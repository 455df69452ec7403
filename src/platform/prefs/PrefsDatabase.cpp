#include "platform/prefs/PrefsDatabase.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>

#include "platform/prefs/PrefEntry.h"
#include "platform/prefs/PrefsChecksum.h"
#include "platform/prefs/PrefsSchema.h"

namespace engine {

namespace {

int ClampToInt(int64_t value) {
    // Only a hand-edited or foreign file holds numbers outside int; keep the nearest one.
    constexpr int64_t lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    return static_cast<int>(value < lo ? lo : value > hi ? hi : value);
}

int TypeCode(PrefEntry::Type type) { return static_cast<int>(type); }

constexpr const char* kSelectAll = "SELECT key, type, ivalue, fvalue, svalue FROM prefs";

// The checksum of all values is a row of its own: a key no game value uses, under a type code no value has,
// so it never shows among the values (and a build that does not know it leaves it alone).
constexpr std::string_view kChecksumKey =
    "\x01"
    "checksum";
constexpr int kChecksumType = 4;

// Integrity reports span lines; the log wants one short line.
std::string OneLine(std::string text) {
    constexpr std::size_t kMaxLength = 200;
    for (char& c : text)
        if (c == '\n') c = ' ';
    if (text.size() > kMaxLength) text = text.substr(0, kMaxLength) + "...";
    return text;
}

// The save belongs to the player alone: a new file is made owner-only before SQLite opens it (its -wal and
// -shm files take the same mode), and an older file made with wider rights is narrowed.
void MakePrivate(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    if (!fs::exists(status)) {
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) ::close(fd);
        return;
    }
    const fs::perms shared = fs::perms::group_all | fs::perms::others_all;
    if ((status.permissions() & shared) != fs::perms::none) fs::permissions(file, shared, fs::perm_options::remove, ec);
}

// The check reports a page it could not read with SQLite's code ("unable to get the page. error code=266").
// A code other than damage (an I/O error, say) tells nothing against the file, only that reading failed.
bool ReportsReadFailure(const std::string& report) {
    constexpr std::string_view kCode = "error code=";
    for (auto at = report.find(kCode); at != std::string::npos; at = report.find(kCode, at + 1)) {
        const int primary = std::atoi(report.c_str() + at + kCode.size()) & 0xff;
        if (primary != SQLITE_CORRUPT && primary != SQLITE_NOTADB) return true;
    }
    return false;
}

bool WalHoldsCommits(const std::filesystem::path& file) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file.string() + "-wal", ec);
    return !ec && size > 0;
}

bool HasPrefsTable(SqliteConnection& connection) {
    return connection.QueryText("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'prefs'") == "1";
}

// A connection can open without touching the file; its first read shows whether the file can be read.
bool Readable(SqliteConnection& connection) {
    return connection.Valid() && !connection.QueryText("PRAGMA user_version").empty();
}

void Fail(PrefsDatabase::OpenError& error, const SqliteConnection& connection, const std::string& context) {
    error.damaged = connection.LastErrorWasDamage();
    error.reason = context + connection.LastError();
}

}  // namespace

PrefsDatabase::PrefsDatabase(std::unique_ptr<SqliteConnection> connection, Mode mode)
    : connection_(std::move(connection)), mode_(mode) {}

std::unique_ptr<PrefsDatabase> PrefsDatabase::Open(const std::filesystem::path& file, PrefValueMap& values,
                                                   OpenError& error, Mode mode) {
    error = {};
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
        // Everything that can condemn the file is checked on a read-only connection, which never
        // checkpoints or truncates the write-ahead log, so a damaged file and its log are moved aside as found.
        auto probe = Connect(file, Mode::ReadOnly, error);
        if (!probe || !CheckIntegrity(*probe, error) || !CheckLayout(*probe, error)) return nullptr;
        std::unique_ptr<PrefsDatabase> reader(new PrefsDatabase(std::move(probe), Mode::ReadOnly));
        if (!reader->ReadValues(values, error)) return nullptr;
        if (mode == Mode::ReadOnly) return reader;
        values.clear();
    }
    auto connection = Connect(file, mode, error);
    if (!connection) return nullptr;
    std::unique_ptr<PrefsDatabase> db(new PrefsDatabase(std::move(connection), mode));
    if (!db->Prepare(error) || !db->ReadValues(values, error)) {
        values.clear();
        return nullptr;
    }
    return db;
}

bool PrefsDatabase::FoldLogOf(const std::filesystem::path& file, std::string& error) {
    SqliteConnection connection(file, SqliteConnection::Access::ReadWriteCreate);
    if (connection.Valid()) connection.SetBusyTimeout(kBusyTimeoutMs);
    // The first column says whether another connection kept the checkpoint from finishing.
    const std::string busy = connection.Valid() ? connection.QueryText("PRAGMA wal_checkpoint(TRUNCATE)") : "";
    if (busy == "0") return true;
    error = busy == "1" ? "another program holds the save" : connection.LastError();
    return false;
}

std::unique_ptr<SqliteConnection> PrefsDatabase::Connect(const std::filesystem::path& file, Mode mode,
                                                         OpenError& error) {
    if (mode == Mode::Write) MakePrivate(file);
    using Access = SqliteConnection::Access;
    auto connection =
        std::make_unique<SqliteConnection>(file, mode == Mode::Write ? Access::ReadWriteCreate : Access::ReadOnly);
    if (connection->Valid()) connection->SetBusyTimeout(kBusyTimeoutMs);
    if (mode == Mode::Write || Readable(*connection)) return connection;
    Fail(error, *connection, "");
    // A plain error on the first read is the header itself ("unsupported file format").
    error.damaged = error.damaged || connection->LastErrorCode() == SQLITE_ERROR;
    // A full disk or a read-only folder can stop even a reader (it needs a shared-memory file). With no
    // commits waiting in the write-ahead log the main file holds everything, and it can be read alone.
    if (error.damaged || WalHoldsCommits(file)) return nullptr;
    auto alone = std::make_unique<SqliteConnection>(file, Access::Immutable);
    if (!Readable(*alone)) return nullptr;
    return alone;
}

bool PrefsDatabase::CheckIntegrity(SqliteConnection& connection, OpenError& error) {
    const std::string result = connection.QueryText("PRAGMA integrity_check");
    if (result == "ok") return true;
    if (result.empty()) {
        Fail(error, connection, "");
        // A plain error here is the file's own header or schema ("unsupported file format").
        error.damaged = error.damaged || connection.LastErrorCode() == SQLITE_ERROR;
    } else {
        error = {!ReportsReadFailure(result), "integrity check: " + OneLine(result)};
    }
    return false;
}

bool PrefsDatabase::CheckLayout(SqliteConnection& connection, OpenError& error) {
    const std::optional<int> version = PrefsSchema::ReadVersion(connection);
    if (!version) {
        Fail(error, connection, "the layout version cannot be read: ");
        return false;
    }
    if (*version < 0) {
        error = {true,
                 "the file records layout version " + std::to_string(*version) + ", which no build of the game writes"};
        return false;
    }
    // From version 1 on the file must hold a readable prefs table. A version-0 file gets one when upgraded,
    // unless it already has a prefs table of another program, which the upgrade would not replace.
    if (*version == 0 && !HasPrefsTable(connection)) return true;
    if (connection.Prepare(kSelectAll)->Valid()) return true;
    Fail(error, connection, "no readable prefs table: ");
    // A table of other columns, or none, is a schema error: the file is someone else's database.
    error.damaged = error.damaged || connection.LastErrorCode() == SQLITE_ERROR;
    return false;
}

bool PrefsDatabase::Prepare(OpenError& error) {
    if (mode_ == Mode::ReadOnly) return true;
    if (connection_->IsReadOnly()) {
        error = {false, "the file can only be read (a read-only file or folder)"};
        return false;
    }
    if (!Configure()) {
        Fail(error, *connection_, "");
        return false;
    }
    if (!AddMissingChecksum(error)) return false;
    std::string reason;
    if (!PrefsSchema::Upgrade(*connection_, reason)) {
        error = {connection_->LastErrorWasDamage(), "upgrade failed: " + reason};
        return false;
    }
    if (!begin_ && !PrepareStatements()) {
        Fail(error, *connection_, "");
        return false;
    }
    return true;
}

bool PrefsDatabase::AddMissingChecksum(OpenError& error) {
    // A file of the layout before checksums gets its checksum before the upgrade marks it as one that must
    // carry it, so a crash between the two steps leaves a file that still opens.
    const std::optional<int> version = PrefsSchema::ReadVersion(*connection_);
    if (!version || *version < 1 || *version >= PrefsSchema::kFirstVersionWithChecksum) return true;
    PrefValueMap values;
    if (PrepareStatements() && ReadAll(values) && (checksumFound_ || WriteChecksum(values))) return true;
    Fail(error, *connection_, "adding the checksum failed: ");
    return false;
}

bool PrefsDatabase::Configure() {
    // WAL with synchronous=NORMAL: a committed transaction is in the log before COMMIT returns, so it
    // survives the process being killed; only a power cut can lose the last few commits, never mix them.
    if (connection_->QueryText("PRAGMA journal_mode=WAL") != "wal") return false;
    return connection_->Execute("PRAGMA synchronous=NORMAL");
}

bool PrefsDatabase::PrepareStatements() {
    begin_ = connection_->Prepare("BEGIN IMMEDIATE");
    commit_ = connection_->Prepare("COMMIT");
    upsert_ = connection_->Prepare(
        "INSERT OR REPLACE INTO prefs(key, type, ivalue, fvalue, svalue) VALUES(?1, ?2, ?3, ?4, ?5)");
    deleteOne_ = connection_->Prepare("DELETE FROM prefs WHERE key = ?1");
    deleteAll_ = connection_->Prepare("DELETE FROM prefs");
    for (const auto* statement : {&begin_, &commit_, &upsert_, &deleteOne_, &deleteAll_})
        if (!(*statement)->Valid()) return false;
    return true;
}

bool PrefsDatabase::ReadAll(PrefValueMap& values) {
    // A reader of a file not yet upgraded finds no table: nothing is stored yet.
    if (mode_ == Mode::ReadOnly && !HasPrefsTable(*connection_)) return true;
    auto statement = connection_->Prepare(kSelectAll);
    if (!statement->Valid()) return false;
    checksumFound_ = false;
    int64_t storedChecksum = 0;
    SqliteStatement::StepResult step;
    while ((step = statement->Step()) == SqliteStatement::StepResult::Row) {
        std::string key = statement->ColumnText(0);
        if (statement->ColumnInt(1) == kChecksumType && key == kChecksumKey) {
            checksumFound_ = true;
            storedChecksum = statement->ColumnInt(2);
            continue;
        }
        switch (static_cast<PrefEntry::Type>(statement->ColumnInt(1))) {
            case PrefEntry::Type::Int:
                values[std::move(key)] = ClampToInt(statement->ColumnInt(2));
                break;
            case PrefEntry::Type::Float:
                // SQLite stores NaN as NULL, so NULL reads back as NaN.
                values[std::move(key)] = statement->ColumnIsNull(3) ? std::numeric_limits<float>::quiet_NaN()
                                                                    : static_cast<float>(statement->ColumnReal(3));
                break;
            case PrefEntry::Type::String:
                values[std::move(key)] = statement->ColumnText(4);
                break;
            default:
                // A type a later build added: leave its row alone and do not offer it.
                break;
        }
    }
    if (step == SqliteStatement::StepResult::Done) {
        checksumMatched_ = !checksumFound_ || storedChecksum == PrefsChecksum::Of(values);
        return true;
    }
    connection_->NoteFailure();
    return false;
}

bool PrefsDatabase::ReadValues(PrefValueMap& values, OpenError& error) {
    const std::optional<int> version = PrefsSchema::ReadVersion(*connection_);
    if (!version || !ReadAll(values)) {
        Fail(error, *connection_, "reading values failed: ");
    } else if (!checksumMatched_) {
        error = {true, "the stored values do not match their checksum"};
    } else if (!checksumFound_ && !values.empty() && *version >= PrefsSchema::kFirstVersionWithChecksum) {
        error = {true, "the checksum of the stored values is missing"};
    } else {
        return true;
    }
    values.clear();
    return false;
}

bool PrefsDatabase::Write(bool deleteAllFirst, const PrefKeySet& changedKeys, const PrefValueMap& current) {
    if (!Writable()) return false;
    if (!RunOrNote(*begin_)) return false;
    bool ok = !deleteAllFirst || RunOrNote(*deleteAll_);
    for (auto key = changedKeys.begin(); ok && key != changedKeys.end(); ++key) ok = WriteKey(*key, current);
    if (ok && UpsertChecksum(current) && RunOrNote(*commit_)) return true;
    connection_->RollBack();
    return false;
}

bool PrefsDatabase::WriteChecksum(const PrefValueMap& current) { return Write(false, {}, current); }

bool PrefsDatabase::UpsertChecksum(const PrefValueMap& current) {
    upsert_->BindText(1, kChecksumKey);
    upsert_->BindInt(2, kChecksumType);
    upsert_->BindInt(3, PrefsChecksum::Of(current));
    return RunOrNote(*upsert_);
}

bool PrefsDatabase::CopyTo(const std::filesystem::path& target) {
    auto statement = connection_->Prepare("VACUUM INTO ?1");
    if (!statement->Valid()) return false;
    statement->BindText(1, target.string());
    return RunOrNote(*statement);
}

bool PrefsDatabase::FoldLog() { return Writable() && connection_->Execute("PRAGMA wal_checkpoint(TRUNCATE)"); }

bool PrefsDatabase::WriteKey(const std::string& key, const PrefValueMap& current) {
    const auto found = current.find(key);
    if (found == current.end()) {
        deleteOne_->BindText(1, key);
        return RunOrNote(*deleteOne_);
    }
    upsert_->BindText(1, key);
    const PrefValue& value = found->second;
    if (const int* i = std::get_if<int>(&value)) {
        upsert_->BindInt(2, TypeCode(PrefEntry::Type::Int));
        upsert_->BindInt(3, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
        upsert_->BindInt(2, TypeCode(PrefEntry::Type::Float));
        if (!std::isnan(*f)) upsert_->BindReal(4, *f);
    } else {
        upsert_->BindInt(2, TypeCode(PrefEntry::Type::String));
        upsert_->BindText(5, std::get<std::string>(value));
    }
    return RunOrNote(*upsert_);
}

bool PrefsDatabase::RunOrNote(SqliteStatement& statement) {
    const bool ok = statement.Run();
    if (!ok) connection_->NoteFailure();
    // Rewind at once so a finished statement holds no lock and is ready for the next bind.
    statement.Restart();
    return ok;
}

}  // namespace engine
