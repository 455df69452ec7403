#pragma once

namespace engine {

/// An integer 2D vector: a tile cell, or a vertex of the cell grid.
struct Vec2i {
    int x = 0;
    int y = 0;

    constexpr Vec2i operator+(Vec2i o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2i operator-(Vec2i o) const { return {x - o.x, y - o.y}; }
    constexpr bool operator==(const Vec2i&) const = default;
};

}  // namespace engine
