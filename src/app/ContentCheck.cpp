#include "app/ContentCheck.h"

#include "platform/content/ContentChecker.h"
#include "scene/SceneEntry.h"

namespace app {

bool CheckContent(const std::string& contentDir, std::ostream& out) {
    engine::ContentChecker checker;
    scene::RegisterContentChecks(checker);
    return checker.RunAll(contentDir, out);
}

}  // namespace app
