#pragma once
// How the controls page names a key or a controller button, in the player's language.

#include <string>

#include "platform/core/Input.h"

namespace engine {
class LocalizationService;
}  // namespace engine

namespace game {

/// A key's name as a player reads it: letters and digits as printed, word keys translated, a
/// controller's buttons as printed on it ("A", "LB") or translated ("D-pad up").
std::string KeyLabel(engine::Key key, const engine::LocalizationService* localization);

}  // namespace game
