/*
 * Runs the catalogue's own loader as a content check: it keeps only the errors Load appends and
 * drops the animals it read.
 */
#include "scene/animals/AnimalCheck.h"

#include "platform/content/ContentChecker.h"
#include "scene/animals/AnimalCatalog.h"

namespace scene {

std::vector<engine::ContentError> CheckAnimals(const std::filesystem::path& contentDir) {
    std::vector<engine::ContentError> errors;
    AnimalCatalog::Load(contentDir, errors);
    return errors;
}

void RegisterAnimalCheck(engine::ContentChecker& checker) { checker.Register("animals", CheckAnimals); }

}  // namespace scene
