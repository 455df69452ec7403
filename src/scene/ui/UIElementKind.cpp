/*
 * Converts between an element kind and its word in layouts; both functions must use the same words
 * so that a kind's name parses back to it.
 */
#include "scene/ui/UIElementKind.h"

namespace scene {

std::optional<UIElementKind> ParseElementKind(std::string_view name) {
    if (name == "panel") return UIElementKind::Panel;
    if (name == "image") return UIElementKind::Image;
    if (name == "text") return UIElementKind::Text;
    if (name == "button") return UIElementKind::Button;
    // The match is exact, so "Panel" gives nothing.
    return std::nullopt;
}

const char* ElementKindName(UIElementKind kind) {
    switch (kind) {
        case UIElementKind::Panel:
            return "panel";
        case UIElementKind::Image:
            return "image";
        case UIElementKind::Text:
            return "text";
        case UIElementKind::Button:
            return "button";
    }
    // Reached only by a value outside the enum.
    return "panel";
}

}  // namespace scene
