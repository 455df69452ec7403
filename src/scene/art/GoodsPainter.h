#pragma once
// Paints an animal's goods (an egg, a bottle of milk, a bone...) from their shape and colour; gold
// goods get a sparkle.

#include "platform/core/Image.h"
#include "scene/animals/GoodsDef.h"

namespace scene {

/// Turns a goods description into pixels.
class GoodsPainter {
public:
    /// Default image side in pixels.
    static constexpr int kDefaultSize = 48;

    /// A size x size picture of the goods (transparent background).
    static engine::Image Paint(const GoodsDef& goods, bool gold, int size = kDefaultSize);
};

}  // namespace scene
