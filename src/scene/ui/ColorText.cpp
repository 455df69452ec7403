/*
 * Turns the hex colour texts found in content into engine colours, rejecting malformed ones before
 * converting.
 */
#include "scene/ui/ColorText.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

namespace scene {

std::optional<engine::Color> ParseColorText(const std::string& text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    // Only hex digits get past here, so std::stoul below cannot throw or accept a sign or space.
    if (!std::all_of(text.begin() + 1, text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
        return std::nullopt;
    const uint32_t rgb = static_cast<uint32_t>(std::stoul(text.substr(1, 6), nullptr, 16));
    const float alpha =
        text.size() == 9 ? static_cast<float>(std::stoul(text.substr(7, 2), nullptr, 16)) / 255.0f : 1.0f;
    return engine::Color::FromHex(rgb, alpha);
}

}  // namespace scene
