#pragma once

#include "platform/tilemap/Vec2i.h"

namespace engine {

/// An inclusive rectangle of cells; empty when max is below min on either axis.
struct CellRange {
    /// Lowest cell (left, bottom).
    Vec2i min{0, 0};
    /// Highest cell (right, top), inclusive.
    Vec2i max{-1, -1};

    /// True when the range holds no cell.
    constexpr bool Empty() const { return max.x < min.x || max.y < min.y; }
    /// True when the cell lies inside.
    constexpr bool Contains(Vec2i c) const { return c.x >= min.x && c.x <= max.x && c.y >= min.y && c.y <= max.y; }
    /// The cells in both ranges.
    constexpr CellRange Intersect(const CellRange& o) const {
        return {{min.x > o.min.x ? min.x : o.min.x, min.y > o.min.y ? min.y : o.min.y},
                {max.x < o.max.x ? max.x : o.max.x, max.y < o.max.y ? max.y : o.max.y}};
    }
    constexpr bool operator==(const CellRange&) const = default;
};

}  // namespace engine
