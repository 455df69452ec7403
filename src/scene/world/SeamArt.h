#pragma once
// The pieces laid where a chunk of one theme meets a chunk of another: a strip of ground that blends
// the one theme's surface and fill into the other's, and a signpost at the start of the new theme.

#include <array>

#include "platform/core/Sprite.h"
#include "scene/world/ThemeArt.h"

namespace scene {

/// Sprites of the seams between themes.
struct SeamArt {
    /// Ground cells the blend spans on either side of the seam (every chunk begins and ends with two).
    static constexpr int kCellsEachSide = 2;

    /// The blended ground from one theme into another, indexed [from][to]; its pivot is the seam at
    /// the ground's surface, and it reaches as deep as the chunks' ground.
    std::array<std::array<engine::SpritePtr, kThemeCount>, kThemeCount> grounds;
    /// The signpost that greets each theme, its feet at its pivot.
    std::array<engine::SpritePtr, kThemeCount> signs;

    /// Makes every sprite from the themes' own tiles (painted when first drawn).
    static SeamArt Create(const std::array<ThemeLook, kThemeCount>& looks);
};

}  // namespace scene
