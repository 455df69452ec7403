#pragma once
// A text element that shows one "String Table" entry in the player's language, and shows it again
// whenever the language changes.

#include <cstdint>
#include <string>

namespace engine {
class LocalizeStringEvent;
class UIText;
}  // namespace engine

namespace scene {

/// Binds a text to an entry (0: bound later with SetEntry); returns the binding on the text's object.
engine::LocalizeStringEvent& ShowEntryIn(engine::UIText& text, int64_t entry);
/// Binds a text to an entry whose "{0}" shows `filling` (a number, a name) in every language.
engine::LocalizeStringEvent& ShowEntryIn(engine::UIText& text, int64_t entry, const std::string& filling);

}  // namespace scene
