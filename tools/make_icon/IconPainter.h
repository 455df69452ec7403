#pragma once
// The game's icon: an animal's portrait on a rounded sky-and-grass tile.

#include "platform/core/Image.h"
#include "scene/animals/AnimalDef.h"

namespace tools {

/// Paints the icon of `size` x `size` pixels with `animal` standing on the grass.
engine::Image PaintIcon(const scene::AnimalDef& animal, int size);

}  // namespace tools
