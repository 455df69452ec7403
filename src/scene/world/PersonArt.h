#pragma once
// Paints standing people: the tall characters of each theme and the child hazard.

#include "game/world/ThemeTall.h"
#include "platform/core/Image.h"

namespace scene {

/// Painters of people, side view facing left (towards the oncoming runner).
class PersonArt {
public:
    /// How many looks each theme has.
    static constexpr int kLooksPerTheme = 3;

    /// One look of a theme; variant 0 to kLooksPerTheme - 1 changes colours.
    static engine::Image PaintTall(game::ThemeTall theme, int variant, int width, int height);
    /// The child hazard.
    static engine::Image PaintKid(int width, int height);
};

}  // namespace scene
