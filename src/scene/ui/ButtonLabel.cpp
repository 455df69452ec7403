#include "scene/ui/ButtonLabel.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/UIFactory.h"

namespace scene {

namespace {

// A rendered line is about this many times its font size high.
constexpr float kLineHeightPerSize = 1.2f;

}  // namespace

engine::UILayout ButtonLabelLayout(const UIElementDef& button) {
    const UIStyle& style = button.style;
    const float height = button.layout.stretch ? 0.0f : button.layout.size.y;
    const float radius = std::min(style.radius, height * 0.5f);
    const float line = style.fontSize.value_or(engine::UIFactory::kButtonFontSize) * kLineHeightPerSize;
    // How far the line's top and bottom reach into the corners' height, and so how far the arc
    // stands in from the side there.
    const float intoCorner = std::clamp(radius - (height - line) * 0.5f, 0.0f, radius);
    const float cornerInset = radius - std::sqrt(radius * radius - intoCorner * intoCorner);
    const float side = kLabelInset + style.borderWidth + cornerInset;
    return engine::UILayout::Fill({side, 0.0f, side, 0.0f});
}

}  // namespace scene
