#pragma once
// A player never sees an internal name: no text of the layouts or the string tables equals a roster
// key, an element's name, an offer's element or kind, an ad unit or game id, or a link's name, unless
// that word is also an animal's own shown name ("Dog" is both).

#include <filesystem>
#include <vector>

#include "platform/content/ContentError.h"
#include "scene/content/ScreenContent.h"

namespace engine {
class ContentChecker;
}  // namespace engine

namespace scene {

/// One error for each text that equals an internal name: on the element's line for a layout's text,
/// on the entry's line for a table's.
std::vector<engine::ContentError> CheckInternalNames(const ScreenContent& screens, const std::filesystem::path& contentDir);

/// Registers the check, reading the layouts against the registrar's operations, as "internal names".
void RegisterInternalNameCheck(engine::ContentChecker& checker, OperationsRegistrar registerOperations);

}  // namespace scene
