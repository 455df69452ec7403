#include "app/ContentCheck.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <vector>

#include "platform/content/ContentChecker.h"
#include "scene/SceneEntry.h"

namespace app {

namespace {

// What a content folder holds at its top; a folder with none of them is some other folder.
constexpr const char* kContentEntries[] = {"chunks", "strings", "ui", "animals.json"};

engine::ContentChecker GameChecks() {
    engine::ContentChecker checker;
    scene::RegisterContentChecks(checker);
    return checker;
}

// One line for a folder given by mistake (the parent, a subfolder), in place of a problem for every file
// it lacks; nothing when it looks like content, whatever is wrong inside.
bool SaidNotContent(const std::string& contentDir, std::ostream& out) {
    std::error_code ec;
    for (const char* entry : kContentEntries)
        if (std::filesystem::exists(std::filesystem::path(contentDir) / entry, ec)) return false;
    out << "content: " << contentDir << " is not a content folder (it has no chunks/, strings/, ui/ or animals.json)\n";
    return true;
}

}  // namespace

bool CheckContent(const std::string& contentDir, std::ostream& out) {
    if (SaidNotContent(contentDir, out)) return false;
    return GameChecks().RunAll(contentDir, out);
}

bool ContentUsable(const std::string& contentDir, std::ostream& err, const std::filesystem::path& checkedFile) {
    if (SaidNotContent(contentDir, err)) return false;
    const std::optional<std::string> key =
        checkedFile.empty() ? std::nullopt : CheckedContent::Key(contentDir);
    if (key && CheckedContent::Holds(checkedFile, *key)) return true;
    const std::vector<engine::ContentError> errors = GameChecks().Collect(contentDir);
    if (errors.empty()) {
        if (key) CheckedContent::Remember(checkedFile, *key);
        return true;
    }
    for (const engine::ContentError& error : errors) err << error.ToString() << '\n';
    err << "critterdash: the content in " << contentDir << " has " << errors.size()
        << (errors.size() == 1 ? " problem" : " problems") << "; the game does not start (see --check-content)\n";
    return false;
}

}  // namespace app
