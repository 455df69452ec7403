/*
 * Reads the book's JSON into a BookContent, collecting problems in the caller's error list instead
 * of stopping at the first one. Load fetches the text and hands it to Parse, which checks the root
 * object and then fills the groups and the developer sequence independently, so faults in both
 * show up in one run. The returned book may be empty or partly filled after an error, so callers
 * must look at the error list before relying on it.
 */
#include "scene/book/BookContent.h"

#include <algorithm>
#include <set>

#include "game/collection/IndexGroup.h"
#include "platform/content/ContentFile.h"
#include "platform/content/ContentReader.h"
#include "platform/content/JsonContent.h"
#include "platform/core/Quoted.h"
#include "scene/animals/AnimalNames.h"
#include "scene/ui/ColorText.h"

namespace scene {

namespace {

using Pointer = engine::JsonContent::Pointer;

// The extra one is the favourites, which need a picker as well.
constexpr int kGroupCount = game::kEntryGroupCount + 1;

// Apart from the favourites, a group's value is its position in kIndexGroupNames, so the order of
// that list matters. Names must match exactly, including case.
std::optional<int> GroupValueOf(const std::string& name) {
    if (name == "Favourites") return static_cast<int>(game::IndexGroup::Favourites);
    const auto& names = game::kIndexGroupNames;
    const auto it = std::find(names.begin(), names.end(), name);
    if (it == names.end()) return std::nullopt;
    return static_cast<int>(it - names.begin());
}

// A missing value, a value that is not a string and an unknown name all end in the same error at
// this position.
std::optional<int> AnimalAt(engine::ContentReader& reader, const Pointer& at) {
    const nlohmann::json* value = reader.Find(at);
    const std::optional<int> animal =
        value && value->is_string() ? AnimalValueOf(value->get<std::string>()) : std::nullopt;
    if (!animal) reader.Error(at, "expected an animal's name (\"Chicken\" ... \"CatWinged\")");
    return animal;
}

std::optional<BookGroupDef> ReadGroup(engine::ContentReader& reader, const Pointer& at) {
    // The empty braces here and below give an empty optional, not a default group. Without the
    // required fields there is nothing more to check.
    if (!reader.RequireObject(at) || !reader.RequireFields(at, {"group", "title", "color", "picture"})) return {};
    reader.RejectUnknownKeys(at, {"group", "title", "color", "picture"});
    BookGroupDef def;
    const std::optional<std::string> group = reader.GetString(at, "group");
    const std::optional<int> value = group ? GroupValueOf(*group) : std::nullopt;
    // Reported only when a text was read but names no group. The colour check below works the same
    // way.
    if (group && !value) reader.Error(at / "group", "unknown group " + engine::Quoted(*group));
    const std::optional<int64_t> title = reader.GetInt(at, "title", 1, 1'000'000'000);
    const std::optional<std::string> colorText = reader.GetString(at, "color");
    const std::optional<engine::Color> color = colorText ? ParseColorText(*colorText) : std::nullopt;
    if (colorText && !color) reader.Error(at / "color", "\"color\" must be \"#RRGGBB\" or \"#RRGGBBAA\"");
    const std::optional<int> picture = AnimalAt(reader, at / "picture");
    // Tested only after every field has been read, so one pass reports a bad colour and a bad
    // picture together.
    if (!value || !title || !color || !picture) return {};
    def.group = *value;
    def.titleEntry = *title;
    def.color = *color;
    def.picture = *picture;
    return def;
}

void ReadGroups(engine::ContentReader& reader, BookContent& book) {
    const Pointer list("/groups");
    const nlohmann::json* groups = reader.RequireArray(list);
    if (!groups) return;
    std::set<int> seen;
    for (std::size_t i = 0; i < groups->size(); ++i) {
        const std::optional<BookGroupDef> def = ReadGroup(reader, list / i);
        if (!def) continue;
        // A repeated group is reported but still added below, so book.groups can hold two entries
        // for one group when there are errors.
        if (!seen.insert(def->group).second) reader.Error(list / i / "group", "this group already has a picker");
        book.groups.push_back(*def);
    }
    // Counts distinct valid groups, not entries. Eleven entries with one group repeated leave ten
    // in seen, giving this error besides the one for the repeat.
    if (static_cast<int>(seen.size()) != kGroupCount)
        reader.Error(list, "the book needs one picker for each of the ten groups and the favourites");
}

void ReadSequence(engine::ContentReader& reader, BookContent& book) {
    const Pointer at("/developerSequence");
    const nlohmann::json* list = reader.RequireArray(at);
    if (!list) return;
    // Returning here keeps the loop below within developerSequence, which it indexes by list
    // position. A bad name inside a list of the right length leaves just its own slot unset.
    if (list->size() != BookContent::kSequenceLength) {
        reader.Error(at, "the developer sequence needs exactly four animals");
        return;
    }
    for (std::size_t i = 0; i < list->size(); ++i)
        if (const std::optional<int> animal = AnimalAt(reader, at / i)) book.developerSequence[i] = *animal;
}

}  // namespace

BookContent BookContent::Load(const std::filesystem::path& contentDir, std::vector<engine::ContentError>& errors) {
    const std::filesystem::path file = contentDir / kFileName;
    const std::optional<std::string> text = engine::ReadContentFile(file, errors);
    if (!text) return {};
    return Parse(*text, file.string(), errors);
}

BookContent BookContent::Parse(std::string_view text, const std::string& file,
                               std::vector<engine::ContentError>& errors) {
    BookContent book;
    const std::optional<engine::JsonContent> content = engine::JsonContent::Parse(text, file, errors);
    if (!content) return book;
    engine::ContentReader reader(*content, errors);
    // The empty JSON pointer stands for the whole document.
    const Pointer root("");
    if (!reader.RequireObject(root)) return book;
    reader.RejectUnknownKeys(root, {"formatVersion", "developerSequence", "groups"});
    reader.CheckFormatVersion(kFormatVersion);
    // Both fields must be present before either is read, so a file lacking one returns a book with
    // neither filled.
    if (!reader.RequireFields(root, {"developerSequence", "groups"})) return book;
    ReadGroups(reader, book);
    ReadSequence(reader, book);
    return book;
}

}  // namespace scene
