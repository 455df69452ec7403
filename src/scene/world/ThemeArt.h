#pragma once
// The looks of the chunk themes beyond their tall characters: the ground's surface and fill tiles,
// the front of a covered stretch, and the pieces that stand behind the course (a silo, a castle
// wall, a saloon front, a lab wall, an office tower, a mine's timber frame). Painted on first draw.

#include <array>
#include <vector>

#include "game/world/ThemeTall.h"
#include "platform/core/Sprite.h"

namespace scene {

/// What one theme's chunk is built of.
struct ThemeLook {
    /// Ground cell with open air above.
    engine::SpritePtr surface;
    /// Ground cell below another.
    engine::SpritePtr fill;
    /// A cell of a covered stretch's front.
    engine::SpritePtr wall;
    /// Pieces standing behind the course, feet on the ground, laid in turn along the chunk.
    std::vector<engine::SpritePtr> backdrop;
};

/// The number of themes (ThemeTall values).
inline constexpr size_t kThemeCount = 7;

/// Makes the looks of every theme, indexed by ThemeTall value; the farm keeps the given grass and dirt.
std::array<ThemeLook, kThemeCount> MakeThemeLooks(const engine::SpritePtr& grass, const engine::SpritePtr& dirt);

}  // namespace scene
