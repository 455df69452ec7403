#include "platform/prefs/PrefsDatabase.h"

#include <cmath>
#include <limits>
#include <system_error>

#include "platform/prefs/PrefEntry.h"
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

// Integrity reports span lines; the log wants one short line.
std::string OneLine(std::string text) {
    constexpr std::size_t kMaxLength = 200;
    for (char& c : text)
        if (c == '\n') c = ' ';
    if (text.size() > kMaxLength) text = text.substr(0, kMaxLength) + "...";
    return text;
}

}  // namespace

PrefsDatabase::PrefsDatabase(std::unique_ptr<SqliteConnection> connection) : connection_(std::move(connection)) {}

std::unique_ptr<PrefsDatabase> PrefsDatabase::Open(const std::filesystem::path& file, PrefValueMap& values,
                                                   OpenError& error) {
    error = {};
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
        const std::string damage = CheckExistingFile(file, error.heldByAnother);
        if (!damage.empty()) {
            error.reason = damage;
            return nullptr;
        }
    }
    auto connection = std::make_unique<SqliteConnection>(file);
    if (!connection->Valid()) {
        error = {connection->LastErrorWasBusy(), connection->LastError()};
        return nullptr;
    }
    connection->SetBusyTimeout(kBusyTimeoutMs);
    std::unique_ptr<PrefsDatabase> db(new PrefsDatabase(std::move(connection)));
    std::string reason;
    if (!db->Configure()) reason = db->LastError();
    if (reason.empty() && !PrefsSchema::Upgrade(*db->connection_)) reason = "upgrade failed: " + db->LastError();
    if (reason.empty() && !db->PrepareStatements()) reason = db->LastError();
    if (reason.empty() && !db->ReadAll(values)) reason = "reading values failed: " + db->LastError();
    if (reason.empty()) return db;
    error = {db->connection_->LastErrorWasBusy(), reason};
    values.clear();
    return nullptr;
}

std::string PrefsDatabase::CheckExistingFile(const std::filesystem::path& file, bool& heldByAnother) {
    // Everything that can condemn the file is checked here on a read-only connection, which never
    // checkpoints or truncates the write-ahead log, so a damaged file and its log are moved aside as found.
    SqliteConnection probe(file, SqliteConnection::Access::ReadOnly);
    if (!probe.Valid()) return probe.LastError();
    probe.SetBusyTimeout(kBusyTimeoutMs);
    std::string damage = CheckIntegrity(probe);
    // From version 1 on the file must hold a readable prefs table; version 0 gets one when upgraded.
    if (damage.empty() && PrefsSchema::ReadVersion(probe) >= 1 && !probe.Prepare(kSelectAll)->Valid())
        damage = "no readable prefs table: " + probe.LastError();
    heldByAnother = !damage.empty() && probe.LastErrorWasBusy();
    return damage;
}

std::string PrefsDatabase::CheckIntegrity(SqliteConnection& connection) {
    const std::string result = connection.QueryText("PRAGMA integrity_check");
    if (result == "ok") return {};
    return result.empty() ? connection.LastError() : "integrity check: " + OneLine(result);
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
    auto statement = connection_->Prepare(kSelectAll);
    if (!statement->Valid()) return false;
    SqliteStatement::StepResult step;
    while ((step = statement->Step()) == SqliteStatement::StepResult::Row) {
        std::string key = statement->ColumnText(0);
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
    if (step == SqliteStatement::StepResult::Done) return true;
    connection_->NoteFailure();
    return false;
}

bool PrefsDatabase::Write(bool deleteAllFirst, const PrefKeySet& changedKeys, const PrefValueMap& current) {
    if (!RunOrNote(*begin_)) return false;
    bool ok = !deleteAllFirst || RunOrNote(*deleteAll_);
    for (auto key = changedKeys.begin(); ok && key != changedKeys.end(); ++key) ok = WriteKey(*key, current);
    if (ok && RunOrNote(*commit_)) return true;
    connection_->RollBack();
    return false;
}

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
