#pragma once
// The names of keys as scripts and messages write them ("Escape", "P", "GamepadStart").

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Input.h"

namespace engine {

/// The key of that name (exact spelling, e.g. "Escape"), or nothing.
std::optional<Key> KeyFromName(std::string_view name);
/// Every key name, comma separated, for error messages.
std::string KnownKeyNames();

}  // namespace engine
