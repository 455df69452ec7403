/*
 * Loads the screen layouts of a content folder and gathers their problems into one list, the
 * loader's first and the touch target check's after. The registration wraps that check so the
 * content checker can run it by folder alone.
 */
#include "scene/ui/LayoutCheck.h"

#include "platform/content/ContentChecker.h"
#include "platform/scene/Scene.h"
#include "scene/ui/TouchTargetCheck.h"
#include "scene/ui/UILayoutLoader.h"

namespace scene {

std::vector<engine::ContentError> CheckLayouts(const std::filesystem::path& contentDir,
                                               const engine::OperationRegistry& operations) {
    std::vector<engine::ContentError> errors;
    const std::vector<UILayoutDef> layouts =
        UILayoutLoader::LoadFolder(contentDir / UILayoutLoader::kFolder, operations, errors);
    for (engine::ContentError& error : CheckTouchTargets(layouts)) errors.push_back(std::move(error));
    return errors;
}

void RegisterLayoutCheck(engine::ContentChecker& checker, OperationsRegistrar registerOperations) {
    // The registrar is captured by value because the checker keeps this function beyond the call.
    checker.Register("ui", [registerOperations](const std::filesystem::path& contentDir) {
        // An empty scene holds the registry the game fills, so the check knows the same names.
        engine::Scene scratch;
        registerOperations(scratch);
        return CheckLayouts(contentDir, scratch.operations());
    });
}

}  // namespace scene
