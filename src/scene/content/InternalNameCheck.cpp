/*
 * Gathers internal names into one map from word to description, then looks up the layouts' texts
 * and the string tables' texts in it and reports each match as an error. Both adders must finish
 * before the first lookup. Content that does not load yields fewer names here, not an error.
 */
#include "scene/content/InternalNameCheck.h"

#include <fstream>
#include <map>
#include <string>

#include "platform/content/ContentChecker.h"
#include "scene/animals/AnimalCatalog.h"
#include "scene/content/LinksContent.h"
#include "scene/economy/EconomyContent.h"
#include "scene/ui/LayoutWalk.h"

namespace scene {

namespace {

// Each internal name with what it names ("a roster key"), read from the content folder and layouts.
using InternalNames = std::map<std::string, std::string>;

// Adds to the names already gathered and then removes some: the erase steps at the end act on the
// whole map, so this runs after the element names are in. emplace keeps a word's first
// description, so a link named like an element stays "an element's name".
void AddContentNames(const std::filesystem::path& contentDir, InternalNames& names) {
    // Problems in these files are their own checks' to report.
    std::vector<engine::ContentError> ignored;
    const AnimalCatalog roster = AnimalCatalog::Load(contentDir, ignored);
    for (const AnimalDef& animal : roster.Animals()) names.emplace(animal.name, "a roster key");
    for (const OfferDef& offer : EconomyContent::Load(contentDir, ignored).offers) {
        names.emplace(offer.element, "an offer's element");
        names.emplace(offer.kind, "an offer's kind");
    }
    const AdsContent ads = AdsContent::Load(contentDir, ignored);
    for (const std::string& id : {ads.rewardedAndroid, ads.rewardedIOS, ads.interstitialAndroid, ads.interstitialIOS})
        names.emplace(id, "an ad unit id");
    for (const std::string& id : {ads.androidGameId, ads.iOSGameId}) names.emplace(id, "an ad game id");
    for (const auto& [name, address] : LinksContent::Load(contentDir, ignored).links) names.emplace(name, "a link's name");
    // A word that is also an animal's shown name is the player's word too.
    for (const AnimalDef& animal : roster.Animals()) names.erase(animal.displayName);
    // An id or name left empty would otherwise match every empty text.
    names.erase("");
}

void AddElementNames(const ScreenContent& screens, InternalNames& names) {
    ForEachLaidOut(screens.layouts, [&names](const LaidOutElement& element) {
        names.emplace(element.def.name, "an element's name");
        for (const std::string& also : element.def.bind) names.emplace(also, "an element's name");
    });
}

// The line of an entry in a table file: the line its id is on.
int EntryLine(const std::filesystem::path& file, int64_t id) {
    std::ifstream in(file);
    // The comma closes the number: the mark for id 12 ends in "12," and so does not match the line
    // of id 123. It fits only this exact spacing, with another field after the id.
    const std::string mark = "\"id\": " + std::to_string(id) + ",";
    std::string text;
    for (int line = 1; std::getline(in, text); ++line)
        if (text.find(mark) != std::string::npos) return line;
    // The file did not open, or no line holds the mark.
    return 0;
}

std::string Shows(const std::string& text, const std::string& what) {
    return "shows \"" + text + "\", " + what + ", not a player's word; show a text from the string tables";
}

}  // namespace

std::vector<engine::ContentError> CheckInternalNames(const ScreenContent& screens,
                                                     const std::filesystem::path& contentDir) {
    InternalNames names;
    AddElementNames(screens, names);
    AddContentNames(contentDir, names);
    std::vector<engine::ContentError> errors;
    ForEachLaidOut(screens.layouts, [&](const LaidOutElement& element) {
        const UIElementDef& def = element.def;
        // The whole text must equal the name, letter case included; a sentence that merely
        // contains one passes.
        const auto internal = names.find(def.text);
        if (internal == names.end()) return;
        errors.push_back({def.file, def.line, "\"" + def.name + "\" " + Shows(def.text, internal->second)});
    });
    // A word left the same in three locales gives three errors, one on each locale's file.
    for (const engine::LocaleStrings& locale : screens.locales)
        for (const auto& [tableName, table] : locale.tables)
            for (const engine::StringEntry& entry : table.Entries()) {
                const auto internal = names.find(entry.text);
                if (internal == names.end()) continue;
                const std::filesystem::path file = contentDir / "strings" / TableFile(locale);
                errors.push_back({file.string(), EntryLine(file, entry.id),
                                  "the entry " + std::to_string(entry.id) + " " + Shows(entry.text, internal->second)});
            }
    return errors;
}

void RegisterInternalNameCheck(engine::ContentChecker& checker, OperationsRegistrar registerOperations) {
    // Captured by copy, so the check does not depend on the caller's registrar still existing when
    // it runs.
    checker.Register("internal names", [registerOperations](const std::filesystem::path& dir) {
        return CheckInternalNames(ScreenContent::Load(dir, registerOperations), dir);
    });
}

}  // namespace scene
