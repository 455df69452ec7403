#pragma once
// The generated sprites of the world: tiles, pickups, hazards, water, checkpoint flags, scenery and
// the looks of tall characters. Every sprite has its world size at once; pixels are painted only when
// a renderer first asks, so headless runs pay nothing for art.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/world/ThemeTall.h"
#include "platform/core/Image.h"
#include "platform/core/Sprite.h"
#include "scene/world/SeamArt.h"
#include "scene/world/ThemeArt.h"

namespace scene {

/// Shared sprites of every chunk.
struct WorldArt {
    /// Pixels painted per world unit.
    static constexpr float kPixelsPerUnit = 150.0f;

    /// Ground cell with grass on top.
    engine::SpritePtr grassTile;
    /// Ground cell below the surface.
    engine::SpritePtr dirtTile;
    /// Destructible floor plank, two cells wide.
    engine::SpritePtr pigFloorTile;
    /// A single block a smashing pig breaks: a pink-braced crate.
    engine::SpritePtr pigBlock;
    /// A single block a goat's horns break: a cracked grey stone.
    engine::SpritePtr goatBlock;
    /// One column of water in a water hole, surface at the top.
    engine::SpritePtr water;
    /// One column of a hole's shaft, darkening with depth, top edge at the ground surface.
    engine::SpritePtr pit;
    /// Coin pickup.
    engine::SpritePtr coin;
    /// Diamond pickup.
    engine::SpritePtr diamond;
    /// Heart pickup.
    engine::SpritePtr heart;
    /// Golden heart pickup.
    engine::SpritePtr goldenHeart;
    /// Animal goods shown until the runner's own goods are known.
    engine::SpritePtr goods;
    /// Placeholder of a collectible slot (hidden at run time).
    engine::SpritePtr slotPlaceholder;
    /// Trap hazard.
    engine::SpritePtr trap;
    /// Dog hazard.
    engine::SpritePtr dog;
    /// Cat hazard.
    engine::SpritePtr cat;
    /// Child hazard.
    engine::SpritePtr kid;
    /// Placeholder of a tall character (hidden at run time).
    engine::SpritePtr tallPlaceholder;
    /// Checkpoint flag.
    engine::SpritePtr checkpointFlag;
    /// Finish flag of the end checkpoint.
    engine::SpritePtr endFlag;
    /// Scenery.
    engine::SpritePtr flower;
    /// Scenery.
    engine::SpritePtr bush;
    /// Scenery.
    engine::SpritePtr tree;
    /// Scenery.
    engine::SpritePtr fence;
    /// The red triangle over every hazard.
    engine::SpritePtr dangerMark;
    /// The outlined disc behind every pickup.
    engine::SpritePtr pickupRing;
    /// The striped post at the near lip of a hole, pennant toward the gap.
    engine::SpritePtr holeEdge;
    /// The same post for the far lip, pennant pointing back over the gap.
    engine::SpritePtr holeEdgeFar;
    /// Ground, walls and backdrop pieces of each chunk theme, indexed by ThemeTall value.
    std::array<ThemeLook, kThemeCount> themeLooks;
    /// The pieces laid where chunks of two themes meet, made from themeLooks.
    SeamArt seams;
    /// Looks of tall characters, indexed by ThemeTall value.
    std::array<std::vector<engine::SpritePtr>, 7> tallLooks;

    /// Makes every sprite (unpainted).
    static std::shared_ptr<const WorldArt> Create();
    /// A sprite of a world size and pivot whose painter fills an image of its pixel size when first drawn.
    static engine::SpritePtr Painted(const std::string& name, engine::Vec2 size, engine::Vec2 pivot,
                                     std::function<void(engine::Image&)> paint);
    /// The ground, walls and backdrop of a chunk theme.
    const ThemeLook& ThemeOf(game::ThemeTall theme) const;
    /// The looks of one theme.
    const std::vector<engine::SpritePtr>& LooksOf(game::ThemeTall theme) const;
};

}  // namespace scene
