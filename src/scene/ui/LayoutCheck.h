#pragma once
// The content check of the screen layouts, run by `--check-content`.

#include <filesystem>
#include <functional>
#include <vector>

#include "platform/content/ContentError.h"

namespace engine {
class ContentChecker;
class OperationRegistry;
class Scene;
}  // namespace engine

namespace scene {

/// Loads and checks every layout in the ui/ folder of a content folder against the operations
/// buttons may call; returns every problem.
std::vector<engine::ContentError> CheckLayouts(const std::filesystem::path& contentDir,
                                               const engine::OperationRegistry& operations);
/// Fills a scene's registry with the operations buttons may call.
using OperationsRegistrar = std::function<void(engine::Scene&)>;
/// Registers a check named "ui" that checks the layouts against the operations the registrar
/// gives a scene (the game's own, when the scene layer registers its checks).
void RegisterLayoutCheck(engine::ContentChecker& checker, OperationsRegistrar registerOperations);

}  // namespace scene
