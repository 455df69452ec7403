#pragma once
// The generated art of the scenery behind the course: three depths of landscape, each a strip that
// repeats seamlessly across its own width.

#include "platform/core/Sprite.h"

namespace scene {

/// Sprites of the backdrop.
struct BackdropArt {
    /// Width of one repetition of every layer, in world units (wider than any view).
    static constexpr float kLayerWidth = 6.4f;

    /// Far mountains, pale and blue.
    engine::SpritePtr mountains;
    /// Rolling green hills between.
    engine::SpritePtr hills;
    /// A dark line of trees close behind the course.
    engine::SpritePtr treeLine;

    /// Makes every sprite (painted when first drawn).
    static BackdropArt Create();
};

}  // namespace scene
