#pragma once
// One line of text in its element's box. Text does not catch the pointer unless asked to.

#include <string>

#include "platform/core/DrawList.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace engine {

/// A line of text drawn in its element's box.
class UIText : public Component {
public:
    UIText() = default;
    /// A text of a size and colour.
    explicit UIText(std::string content, float size = 24.0f, Color tint = {}, TextAlign alignment = TextAlign::Center)
        : text(std::move(content)), fontSize(size), color(tint), align(alignment) {}

    /// The text (UTF-8).
    std::string text;
    /// Font size in reference pixels.
    float fontSize = 24.0f;
    /// Text colour.
    Color color;
    /// Horizontal placement in the box.
    TextAlign align = TextAlign::Center;
    /// Whether the pointer can hit this text.
    bool raycastTarget = false;

    /// Replaces the text.
    void SetText(std::string content) { text = std::move(content); }
    /// Adds this text's command for a box, an opacity and a scale of its size; nothing when empty or
    /// invisible.
    void DrawInto(DrawList& list, Rect box, float opacity, float sizeScale = 1.0f) const {
        const Color shade{color.r, color.g, color.b, color.a * opacity};
        if (text.empty() || shade.a <= 0.0f) return;
        list.DrawText(text, box, fontSize * sizeScale, shade, align);
    }
};

}  // namespace engine
