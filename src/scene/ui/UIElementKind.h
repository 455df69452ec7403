#pragma once
// The kinds of element a screen layout can hold.

#include <optional>
#include <string_view>

namespace scene {

/// What an element of a layout is made of.
enum class UIElementKind {
    Panel,   ///< An opacity and input group, with an optional background.
    Image,   ///< A picture or a colour box.
    Text,    ///< A line of text.
    Button,  ///< A clickable box with a label that calls named operations.
};

/// The kind named in content ("panel", "image", "text", "button"), or nothing.
std::optional<UIElementKind> ParseElementKind(std::string_view name);
/// The content name of a kind.
const char* ElementKindName(UIElementKind kind);

}  // namespace scene
