#pragma once
// The names of keys as scripts and messages write them ("Escape", "P", "GamepadStart").

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Input.h"

namespace engine {

/// The key of that name (exact spelling, e.g. "Escape"), or nothing.
std::optional<Key> KeyFromName(std::string_view name);
/// The name of a key, as KeyFromName reads it.
std::string_view KeyName(Key key);
/// Whether the key is a game controller's button.
bool IsPadKey(Key key);
/// Every key name, comma separated, for error messages.
std::string KnownKeyNames();

}  // namespace engine
