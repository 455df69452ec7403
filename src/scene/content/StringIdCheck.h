#pragma once
// Every string id the screens and the content use must be in every string table, and every word a
// layout shows must come from the tables: a missing id shows "#missing <id>" to the player, and a
// text with no entry is English in every language.

#include <filesystem>
#include <vector>

#include "platform/content/ContentError.h"
#include "scene/content/ScreenContent.h"

namespace engine {
class ContentChecker;
}  // namespace engine

namespace scene {

/// One error, on the line that uses it, for each string id some table lacks (naming those tables),
/// and one for each layout text with letters that has no `textEntry`.
std::vector<engine::ContentError> CheckStringIds(const ScreenContent& screens, const std::filesystem::path& contentDir);

/// Registers the check, reading the layouts against the registrar's operations, as "string ids".
void RegisterStringIdCheck(engine::ContentChecker& checker, OperationsRegistrar registerOperations);

}  // namespace scene
