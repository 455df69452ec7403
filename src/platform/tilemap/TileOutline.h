#pragma once
// Outlines of a set of filled cells as closed loops on the cell grid. Each loop keeps the filled
// cells on its left (counter-clockwise around solid, clockwise around holes), and only corners are
// kept, so a row of any length has a single straight top edge: nothing to catch on at cell seams.
// Cells touching only at a corner get separate loops.

#include <vector>

#include "platform/tilemap/Vec2i.h"

namespace engine {

/// Traces the boundary of filled cells.
class TileOutline {
public:
    /// The loops around the given cells, as grid vertices (cell (x, y) spans vertices x..x+1, y..y+1).
    static std::vector<std::vector<Vec2i>> Trace(const std::vector<Vec2i>& cells);
};

}  // namespace engine
