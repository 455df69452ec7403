#pragma once
// The content check of the roster file, run by `--check-content`.

#include <filesystem>
#include <vector>

#include "platform/content/ContentError.h"

namespace engine {
class ContentChecker;
}  // namespace engine

namespace scene {

/// Loads and checks content/animals.json of a content folder; returns every problem.
std::vector<engine::ContentError> CheckAnimals(const std::filesystem::path& contentDir);
/// Registers CheckAnimals under the name "animals".
void RegisterAnimalCheck(engine::ContentChecker& checker);

}  // namespace scene
