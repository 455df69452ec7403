#pragma once
// The content check of the screen layouts, run by `--check-content`.

#include <filesystem>
#include <vector>

#include "platform/content/ContentError.h"

namespace engine {
class ContentChecker;
class OperationRegistry;
}  // namespace engine

namespace scene {

/// Loads and checks every layout in the ui/ folder of a content folder against the operations
/// buttons may call; returns every problem.
std::vector<engine::ContentError> CheckLayouts(const std::filesystem::path& contentDir,
                                               const engine::OperationRegistry& operations);
/// Registers a check named "ui" that checks the layouts against the game's own operations.
void RegisterLayoutCheck(engine::ContentChecker& checker);

}  // namespace scene
