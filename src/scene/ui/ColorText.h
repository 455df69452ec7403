#pragma once
// Colours as content writes them: "#RRGGBB" or "#RRGGBBAA".

#include <optional>
#include <string>

#include "platform/core/Math.h"

namespace scene {

/// The colour of a "#RRGGBB" or "#RRGGBBAA" text, or nothing for any other text.
std::optional<engine::Color> ParseColorText(const std::string& text);

}  // namespace scene
