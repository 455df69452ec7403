#pragma once
// How an element looks: colours, font, generated art and rounded corners.

#include <optional>
#include <string>

#include "platform/core/DrawList.h"
#include "platform/core/Math.h"

namespace scene {

/// The look of one element; unset parts keep the element kind's defaults.
struct UIStyle {
    /// Background or image colour (a tint when art is set).
    std::optional<engine::Color> color;
    /// Colour of a text or of a button's label.
    std::optional<engine::Color> textColor;
    /// Font size in reference pixels.
    std::optional<float> fontSize;
    /// Horizontal placement of text.
    std::optional<engine::TextAlign> align;
    /// A generated icon by name (see UIArt::IconNames).
    std::optional<std::string> art;
    /// Radius of rounded corners in reference pixels; above 0 the background is a generated box.
    float radius = 0.0f;
    /// Outline colour of a rounded box.
    std::optional<engine::Color> border;
    /// Outline width of a rounded box in reference pixels.
    float borderWidth = 0.0f;
    /// Fit a picture inside its box keeping its proportions.
    bool preserveAspect = false;
};

}  // namespace scene
