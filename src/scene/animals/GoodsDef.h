#pragma once
// The goods an animal leaves for the runner to pick up: a normal one and a gold one.

#include <array>
#include <string>
#include <string_view>

#include "platform/core/Math.h"

namespace scene {

/// The shape a goods sprite is painted as.
enum class GoodsShape {
    Egg,
    Bottle,
    Yarn,
    Bone,
    Carrot,
    Fish,
    Acorn,
    Leaf,
    Feather,
    Mushroom,
    Cheese,
    Fruit,
    Banana,
    Star,
    Gem,
    Cog,
    Drop,
    Shell,
    Heart,
    Flower,
    Stick,
    Sock
};
/// Content names of GoodsShape.
inline constexpr std::array<std::string_view, 22> kGoodsShapeNames{
    "egg",   "bottle", "yarn", "bone", "carrot", "fish", "acorn", "leaf",  "feather", "mushroom", "cheese",
    "fruit", "banana", "star", "gem",  "cog",    "drop", "shell", "heart", "flower",  "stick",    "sock"};

/// One goods item.
struct GoodsDef {
    /// What a player calls it ("egg", "golden egg").
    std::string name;
    /// How it is painted.
    GoodsShape shape = GoodsShape::Egg;
    /// Its main colour.
    engine::Color color;
};

}  // namespace scene
