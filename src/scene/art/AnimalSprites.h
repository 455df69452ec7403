#pragma once
// Sprites of the roster: each animal's picture and its two goods. Pixels are painted only when a
// renderer first asks, so headless runs pay nothing for art.

#include <array>

#include "platform/core/Sprite.h"
#include "scene/animals/AnimalDef.h"

namespace scene {

/// World size of an animal's sprite (about two cells).
inline constexpr engine::Vec2 kAnimalSpriteSize{0.32f, 0.32f};
/// World size of a goods sprite (one cell).
inline constexpr engine::Vec2 kGoodsSpriteSize{0.16f, 0.16f};

/// The animal's picture, named after it, painted on first use.
engine::SpritePtr MakeAnimalSprite(const AnimalDef& def);
/// A goods picture, painted on first use; gold goods sparkle.
engine::SpritePtr MakeGoodsSprite(const GoodsDef& goods, bool gold);
/// The animal's goods: index 0 normal, index 1 gold (the order runners keep them in).
std::array<engine::SpritePtr, 2> MakeGoodsSprites(const AnimalDef& def);

}  // namespace scene
