/*
 * Reads the animal roster from JSON text and checks it in two stages. Load goes through a memo to
 * Parse, which hands the document to ReadDocument; that reads the top-level values and the
 * entries, then checks group coverage if the entries added no error. Problems are appended to the
 * caller's list, so a catalogue can come back partly filled and that list tells whether it is
 * whole.
 */
#include "scene/animals/AnimalCatalog.h"

#include <map>
#include <set>

#include "platform/content/ContentReader.h"
#include "platform/content/JsonContent.h"
#include "platform/content/ParsedFileMemo.h"
#include "platform/core/Quoted.h"
#include "scene/animals/AnimalEntryReader.h"
#include "scene/animals/AnimalNames.h"

namespace scene {
namespace {

using Pointer = engine::JsonContent::Pointer;

using engine::Quoted;

Pointer EntryAt(std::size_t index) { return Pointer("/animals") / index; }

}  // namespace

AnimalCatalog AnimalCatalog::Load(const std::filesystem::path& contentDir, std::vector<engine::ContentError>& errors) {
    // The content check's checks and the game each load the catalogue; the same text reads the same.
    static engine::ParsedFileMemo<AnimalCatalog> memo;
    const std::filesystem::path file = contentDir / kFileName;
    std::optional<AnimalCatalog> catalog =
        memo.Load(file, {}, errors, [&](std::string_view text, std::vector<engine::ContentError>& found) {
            return Parse(text, file.string(), found);
        });
    // With no catalogue from the memo the caller gets an empty one with runner mass 1.
    return catalog ? std::move(*catalog) : AnimalCatalog();
}

AnimalCatalog AnimalCatalog::Parse(std::string_view text, const std::string& fileName,
                                   std::vector<engine::ContentError>& errors) {
    AnimalCatalog catalog;
    auto content = engine::JsonContent::Parse(text, fileName, errors);
    if (content) catalog.ReadDocument(*content, errors);
    return catalog;
}

// Scans the entries that were kept, so a roster name whose entry failed to read also gives
// nullptr.
const AnimalDef* AnimalCatalog::Find(std::string_view animalType) const {
    const auto value = AnimalValueOf(animalType);
    if (!value) return nullptr;
    for (const AnimalDef& def : animals_)
        if (def.animalType == *value) return &def;
    return nullptr;
}

void AnimalCatalog::ReadDocument(const engine::JsonContent& content, std::vector<engine::ContentError>& errors) {
    engine::ContentReader reader(content, errors);
    const Pointer root("");
    if (!reader.RequireObject(root)) return;
    reader.RejectUnknownKeys(root, {"formatVersion", "runnerMass", "animals"});
    reader.CheckFormatVersion(kFormatVersion);
    // Without a usable number the mass becomes 1 and reading goes on, so problems in the entries
    // still surface in the same pass.
    runnerMass_ = static_cast<float>(reader.GetNumber(root, "runnerMass", 0.1, 10.0).value_or(1.0));
    if (!reader.RequireFields(root, {"animals"}) || !reader.RequireArray(Pointer("/animals"))) return;
    // The caller's list may already hold problems, so its growth is what counts: 3 before and 3
    // after lets the roster check run.
    const std::size_t before = errors.size();
    ReadEntries(content, errors);
    // Group coverage is only meaningful once every entry has been read.
    if (errors.size() == before) CheckRoster(content, errors);
}

void AnimalCatalog::ReadEntries(const engine::JsonContent& content, std::vector<engine::ContentError>& errors) {
    engine::ContentReader reader(content, errors);
    const nlohmann::json& list = content.Root().at("animals");
    if (list.size() != static_cast<std::size_t>(kAnimalCount))
        reader.Error(Pointer("/animals"), "expected " + std::to_string(kAnimalCount) +
                                              " animals, one per animal value, found " + std::to_string(list.size()));
    std::map<std::string, int> nameLines;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Pointer at = EntryAt(i);
        auto def = AnimalEntryReader(reader, errors, at).Read();
        const nlohmann::json* type = reader.Find(at / "animalType");
        // Reports only a known name in the wrong place; a missing, non-text or unknown one is
        // passed over here. The bound on `i` keeps surplus entries from indexing past the names.
        // Standing before the `def` test, it also covers entries that failed to read.
        if (i < kAnimalNames.size() && type && type->is_string() && AnimalValueOf(type->get<std::string>()) &&
            type->get<std::string>() != kAnimalNames[i])
            reader.Error(at / "animalType", "\"animalType\" must be " + Quoted(kAnimalNames[i]) +
                                                " here: entries follow the animal value order (found " +
                                                Quoted(type->get<std::string>()) + ")");
        if (!def) continue;
        const auto [first, added] = nameLines.emplace(def->name, def->line);
        if (!added)
            reader.Error(at / "name", "duplicate name " + Quoted(def->name) + " (first on line " +
                                          std::to_string(first->second) + ")");
        if (def->animalType == 1 && def->unlockCost != 0)
            reader.Error(at / "unlockCost", "Chicken is the starter animal: \"unlockCost\" must be 0");
        // An entry with a misplaced type, duplicate name or wrong starter price is still kept.
        animals_.push_back(std::move(*def));
    }
}

void AnimalCatalog::CheckRoster(const engine::JsonContent& content, std::vector<engine::ContentError>& errors) const {
    engine::ContentReader reader(content, errors);
    std::set<int> groups;
    for (const AnimalDef& def : animals_) groups.insert(def.animalGroup);
    // Walks the expected groups rather than those found, so each gap gets its own error: with 0 to
    // 7 used, 8 and 9 are both named.
    for (int group = 0; group < kAnimalGroupCount; ++group)
        if (!groups.count(group))
            reader.Error(Pointer("/animals"), "no animal in group " + std::to_string(group) + " (" +
                                                  std::string(kAnimalGroupNames[static_cast<std::size_t>(group)]) +
                                                  "); every group from 0 to 9 needs one");
}

}  // namespace scene
