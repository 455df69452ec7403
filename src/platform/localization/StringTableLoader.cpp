/*
 * Turns string-table JSON into locales and gathers errors instead of stopping at the first. A
 * document passes from its header to its tables and then to their entries, all reporting into one
 * error list. LoadFolder runs this for each JSON file through LoadFile, keeps the locales of files
 * that are Ok and sorts them. MissingEntries relies on that sorting, because it takes the first
 * locale as the one the others are measured against.
 */
#include "platform/localization/StringTableLoader.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "platform/content/ContentReader.h"
#include "platform/content/JsonContent.h"
#include "platform/content/ParsedFileMemo.h"

namespace engine {

namespace {

using Pointer = ContentReader::Pointer;

// Bounds the order read from the file, which also makes its later narrowing to int lossless.
constexpr int64_t kHighestOrder = 999;

// Reads "locale", "name" and "order" into the locale; false when one is missing or wrong.
bool ReadHeader(ContentReader& reader, const std::string& expectedCode, LocaleStrings& out) {
    const Pointer root;
    reader.RejectUnknownKeys(root, {"formatVersion", "locale", "name", "order", "tables"});
    const bool versionOk = reader.CheckFormatVersion(StringTableLoader::kFormatVersion);
    // All fields are read before any result is tested, so one pass reports every faulty field.
    auto code = reader.GetString(root, "locale");
    auto name = reader.GetString(root, "name");
    auto order = reader.GetInt(root, "order", 0, kHighestOrder);
    if (code && code->empty()) reader.Error(root / "locale", "\"locale\" must not be empty");
    if (name && name->empty()) reader.Error(root / "name", "\"name\" must not be empty");
    // An empty expected code skips this check. A mismatch is reported but does not return false,
    // so the tables are still read and their errors join the list.
    if (code && !expectedCode.empty() && *code != expectedCode)
        reader.Error(root / "locale",
                     "locale \"" + *code + "\" does not match the file name \"" + expectedCode + ".json\"");
    if (!versionOk || !code || !name || !order) return false;
    out.code = *code;
    out.name = *name;
    out.order = static_cast<int>(*order);
    return true;
}

// The line an entry already in the table came from, to point at the first of two clashing entries.
int LineOfEntry(const ContentReader& reader, const Pointer& table, const StringTable& strings, const StringEntry* e) {
    return reader.Content().LineOf(table / static_cast<size_t>(e - strings.Entries().data()));
}

void ReadEntry(ContentReader& reader, const Pointer& table, size_t index, const std::string& tableName,
               StringTable& strings) {
    const Pointer at = table / index;
    if (!reader.RequireObject(at)) return;
    reader.RejectUnknownKeys(at, {"id", "key", "text"});
    auto id = reader.GetInt(at, "id", 0, std::numeric_limits<int64_t>::max());
    auto key = reader.GetString(at, "key");
    auto text = reader.GetString(at, "text");
    // Tested only after all three reads, so an entry lacking both key and text gets both errors.
    if (!id || !key || !text) return;
    const std::string where = " in table \"" + tableName + "\" (first on line ";
    // Clashes are looked up before Add, which would only say false and not which field clashed.
    // The id goes first, so an entry repeating both id and key is reported once, for its id.
    if (const StringEntry* same = strings.FindById(*id)) {
        reader.Error(at / "id", "duplicate id " + std::to_string(*id) + where +
                                    std::to_string(LineOfEntry(reader, table, strings, same)) + ")");
    } else if (const StringEntry* sameKey = strings.FindByKey(*key)) {
        reader.Error(at / "key", "duplicate key \"" + *key + "\"" + where +
                                     std::to_string(LineOfEntry(reader, table, strings, sameKey)) + ")");
    } else {
        strings.Add({*id, *key, *text});
    }
}

void ReadTables(ContentReader& reader, LocaleStrings& out) {
    const Pointer tables = Pointer() / "tables";
    if (!reader.RequireFields(Pointer(), {"tables"})) return;
    const nlohmann::json* all = reader.RequireObject(tables);
    if (!all) return;
    for (const auto& [name, entries] : all->items()) {
        const Pointer table = tables / name;
        const nlohmann::json* list = reader.RequireArray(table);
        // A table that is not an array is passed over, and the remaining tables are still read.
        if (!list) continue;
        // Creates the table even when its array is empty, so it exists in the locale without
        // entries.
        StringTable& strings = out.tables[name];
        for (size_t i = 0; i < list->size(); ++i) ReadEntry(reader, table, i, name, strings);
    }
}

// Reads a parsed file (nothing when it did not parse: its error is already in the result).
void ReadDocument(const std::optional<JsonContent>& content, const std::string& expectedCode,
                  StringTableLoader::FileResult& result) {
    if (!content) return;
    ContentReader reader(*content, result.errors);
    if (!reader.RequireObject(Pointer())) return;
    // Without a usable header the tables are not read, so their errors show up only once the
    // header is right.
    if (ReadHeader(reader, expectedCode, result.locale)) ReadTables(reader, result.locale);
}

}  // namespace

StringTableLoader::FileResult StringTableLoader::Parse(std::string_view text, const std::string& fileName,
                                                       const std::string& expectedCode) {
    FileResult result;
    ReadDocument(JsonContent::Parse(text, fileName, result.errors), expectedCode, result);
    return result;
}

StringTableLoader::FileResult StringTableLoader::LoadFile(const std::filesystem::path& path) {
    // The content check and the game read every table; a file reads the same while its text does.
    static ParsedFileMemo<LocaleStrings> memo;
    FileResult result;
    const std::optional<LocaleStrings> locale =
        memo.Load(path, {}, result.errors, [&](std::string_view text, std::vector<ContentError>& errors) {
            FileResult fresh;
            // The file's stem is the code its "locale" must match: "de.json" has to declare "de".
            ReadDocument(JsonContent::Parse(text, path.string(), fresh.errors), path.stem().string(), fresh);
            errors = std::move(fresh.errors);
            return fresh.locale;
        });
    if (locale) result.locale = *locale;
    return result;
}

StringTableLoader::FolderResult StringTableLoader::LoadFolder(const std::filesystem::path& folder) {
    FolderResult result;
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        result.errors.push_back({folder.string(), 0, "no such folder of string tables"});
        return result;
    }
    std::vector<std::filesystem::path> files;
    // Subfolders are not searched, and the extension must be lower case: "de.JSON" is ignored.
    for (const auto& item : std::filesystem::directory_iterator(folder, ec))
        if (item.is_regular_file() && item.path().extension() == ".json") files.push_back(item.path());
    // Directory order differs between machines; sorting keeps the error list stable.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        FileResult one = LoadFile(file);
        // A faulty file adds only its errors, and the other files still load.
        if (one.Ok())
            result.locales.push_back(std::move(one.locale));
        else
            result.errors.insert(result.errors.end(), one.errors.begin(), one.errors.end());
    }
    // Orders 1 "fr", 0 "en" and 1 "de" become "en", "de", "fr": the code settles equal orders. The
    // first locale after this is the base for MissingEntries.
    std::stable_sort(result.locales.begin(), result.locales.end(), [](const LocaleStrings& a, const LocaleStrings& b) {
        return a.order != b.order ? a.order < b.order : a.code < b.code;
    });
    // Added only when nothing else explains the empty result; files that failed have already left
    // their own errors.
    if (result.locales.empty() && result.errors.empty())
        result.errors.push_back({folder.string(), 0, "holds no string tables"});
    return result;
}

std::vector<ContentError> StringTableLoader::MissingEntries(const std::vector<LocaleStrings>& locales,
                                                            const std::filesystem::path& folder) {
    std::vector<ContentError> errors;
    // Needed before front(), which must not be called on an empty vector.
    if (locales.empty()) return errors;
    const LocaleStrings& base = locales.front();
    for (size_t n = 1; n < locales.size(); ++n) {
        const LocaleStrings& other = locales[n];
        // Can be rebuilt from the code because LoadFile requires the code to equal the file's
        // stem.
        const std::string file = (folder / (other.code + ".json")).string();
        for (const auto& [tableName, table] : base.tables) {
            // A table the other locale lacks is not an error of its own: each of its base entries
            // is reported instead.
            auto found = other.tables.find(tableName);
            for (const StringEntry& entry : table.Entries()) {
                // Matches by id alone and in one direction. With base ids 1, 2, 3 and other ids 1,
                // 3, 4, only 2 is reported; the extra 4 and differing keys pass unmentioned.
                if (found != other.tables.end() && found->second.FindById(entry.id)) continue;
                errors.push_back({file, 0,
                                  "\"" + tableName + "\" has no entry " + std::to_string(entry.id) + " (\"" +
                                      entry.key + "\"); the " + base.name + " text is shown instead"});
            }
        }
    }
    return errors;
}

}  // namespace engine
