#pragma once
// The generated art of the scenery behind the course: three depths of landscape for every chunk
// theme, each a strip that repeats seamlessly across its own width. Far layers are soft shapes, so
// they are painted at half the world's pixel density and drawn scaled; themes that share a near
// depth (the forests of the castles and the mine) share its texture.

#include <array>

#include "platform/core/Sprite.h"
#include "scene/world/ThemeArt.h"

namespace scene {

/// Sprites of the backdrop.
struct BackdropArt {
    /// Width of one repetition of every layer, in world units (wider than any view).
    static constexpr float kLayerWidth = 6.4f;
    /// The depths, far first: a far skyline (mountains, mesas, towers), the middle ground, a near line.
    static constexpr size_t kDepths = 3;

    /// One theme's depths, far first.
    using Depths = std::array<engine::SpritePtr, kDepths>;
    /// Every theme's depths, indexed by ThemeTall value.
    std::array<Depths, kThemeCount> themes;

    /// Makes every sprite (painted when first drawn).
    static BackdropArt Create();
};

}  // namespace scene
