#include "scene/content/StringIdCheck.h"

#include <cctype>
#include <fstream>
#include <string>

#include "platform/content/ContentChecker.h"
#include "scene/book/BookContent.h"
#include "scene/ui/LayoutWalk.h"

namespace scene {

namespace {

// A place that shows a string table entry.
struct StringUse {
    std::string file;
    int line = 0;
    long long id = 0;
    std::string what;
};

void AddLayoutUses(const ScreenContent& screens, std::vector<StringUse>& uses) {
    ForEachLaidOut(screens.layouts, [&uses](const LaidOutElement& element) {
        const UIElementDef& def = element.def;
        if (def.textEntry) uses.push_back({def.file, def.line, *def.textEntry, "\"" + def.name + "\""});
    });
}

// The numbers that follow `"title":` on one line of the book (spaces allowed around the colon).
std::vector<long long> TitleEntriesOn(const std::string& text) {
    static const std::string kKey = "\"title\"";
    std::vector<long long> entries;
    for (size_t at = text.find(kKey); at != std::string::npos; at = text.find(kKey, at + 1)) {
        size_t i = text.find_first_not_of(" \t", at + kKey.size());
        if (i == std::string::npos || text[i] != ':') continue;
        i = text.find_first_not_of(" \t", i + 1);
        size_t end = i;
        while (end < text.size() && end - i < 18 && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
        if (end > i) entries.push_back(std::stoll(text.substr(i, end - i)));
    }
    return entries;
}

// The book's group titles, found on their lines (the book's own check reads the values).
void AddBookUses(const std::filesystem::path& contentDir, std::vector<StringUse>& uses) {
    const std::string file = (contentDir / BookContent::kFileName).string();
    std::ifstream in(file);
    std::string text;
    for (int line = 1; std::getline(in, text); ++line)
        for (const long long entry : TitleEntriesOn(text)) uses.push_back({file, line, entry, "a book group's title"});
}

// Units ("s", "m"), signs ("II", arrows) and numbers read the same in every language; a word of
// three letters or more does not.
bool HasWord(const std::string& text) {
    int run = 0;
    for (unsigned char c : text) {
        run = std::isalpha(c) ? run + 1 : 0;
        if (run >= 3) return true;
    }
    return false;
}

// A language's own name (the tables' "name") is what every language shows for it.
bool IsLanguageName(const ScreenContent& screens, const std::string& text) {
    for (const engine::LocaleStrings& locale : screens.locales)
        if (locale.name == text) return true;
    return false;
}

void CheckUntranslated(const ScreenContent& screens, std::vector<engine::ContentError>& errors) {
    ForEachLaidOut(screens.layouts, [&](const LaidOutElement& element) {
        const UIElementDef& def = element.def;
        const bool showsText = def.kind == UIElementKind::Text || def.kind == UIElementKind::Button;
        if (!showsText || def.textEntry || !HasWord(def.text) || IsLanguageName(screens, def.text)) return;
        errors.push_back({def.file, def.line,
                          "\"" + def.name + "\" shows \"" + def.text +
                              "\" in every language; give it a textEntry from the string tables"});
    });
}

}  // namespace

std::vector<engine::ContentError> CheckStringIds(const ScreenContent& screens, const std::filesystem::path& contentDir) {
    std::vector<StringUse> uses;
    AddLayoutUses(screens, uses);
    AddBookUses(contentDir, uses);
    std::vector<engine::ContentError> errors;
    for (const StringUse& use : uses) {
        std::string lacking;
        for (const engine::LocaleStrings& locale : screens.locales)
            if (!EntryText(locale, use.id)) lacking += (lacking.empty() ? "" : ", ") + TableFile(locale);
        if (!lacking.empty())
            errors.push_back({use.file, use.line,
                              "the string id " + std::to_string(use.id) + " of " + use.what +
                                  " is missing from " + lacking + "; the player sees \"#missing " +
                                  std::to_string(use.id) + "\""});
    }
    CheckUntranslated(screens, errors);
    return errors;
}

void RegisterStringIdCheck(engine::ContentChecker& checker, OperationsRegistrar registerOperations) {
    checker.Register("string ids", [registerOperations](const std::filesystem::path& dir) {
        return CheckStringIds(ScreenContent::Load(dir, registerOperations), dir);
    });
}

}  // namespace scene
