/*
 * Both entry points build a checker filled with the game's checks and run it over the folder; one
 * lets the checker write the report, the other collects the errors and prints them itself.
 */
#include "app/ContentCheck.h"

#include <ostream>
#include <vector>

#include "platform/content/ContentChecker.h"
#include "scene/SceneEntry.h"

namespace app {

namespace {

engine::ContentChecker GameChecks() {
    engine::ContentChecker checker;
    scene::RegisterContentChecks(checker);
    return checker;
}

}  // namespace

bool CheckContent(const std::string& contentDir, std::ostream& out) { return GameChecks().RunAll(contentDir, out); }

bool ContentUsable(const std::string& contentDir, std::ostream& err) {
    const std::vector<engine::ContentError> errors = GameChecks().Collect(contentDir);
    if (errors.empty()) return true;
    for (const engine::ContentError& error : errors) err << error.ToString() << '\n';
    // The count picks the noun: one error gives "has 1 problem", three give "has 3 problems".
    err << "critterdash: the content in " << contentDir << " has " << errors.size()
        << (errors.size() == 1 ? " problem" : " problems") << "; the game does not start (see --check-content)\n";
    return false;
}

}  // namespace app
