#include "scene/SceneEntry.h"

#include "platform/content/ContentChecker.h"
#include "platform/localization/StringTableLoader.h"
#include "scene/content/LinksContent.h"
#include "scene/demo/DemoSceneBuilder.h"

namespace scene {

void BuildScene(engine::Scene& scene, const SceneOptions& /*options*/) { BuildDemoScene(scene); }

void RegisterDumpSections(engine::Scene& scene, sim::StateDump& dump) { AddDemoDumpSection(scene, dump); }

void RegisterContentChecks(engine::ContentChecker& checker) {
    checker.Register("links", [](const std::filesystem::path& dir) {
        std::vector<engine::ContentError> errors;
        LinksContent::Load(dir, errors);
        return errors;
    });
    checker.Register("strings", [](const std::filesystem::path& dir) {
        return engine::StringTableLoader::LoadFolder(dir / "strings").errors;
    });
}

}  // namespace scene
