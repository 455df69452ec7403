/*
 * Reads cells from the grid with a bounds check, and searches the grid through the same read.
 */
#include "scene/world/ChunkDef.h"

namespace scene {

ChunkCell ChunkDef::At(int column, int row) const {
    // Callers may probe past an edge, such as row - 1 at row 0.
    if (row < 0 || row >= Height() || column < 0 || column >= Width()) return ChunkCell::Air;
    return rows[static_cast<size_t>(row)][static_cast<size_t>(column)];
}

std::vector<std::pair<int, int>> ChunkDef::Find(ChunkCell cell) const {
    std::vector<std::pair<int, int>> found;
    for (int row = 0; row < Height(); ++row)
        for (int column = 0; column < Width(); ++column)
            if (At(column, row) == cell) found.emplace_back(column, row);
    return found;
}

}  // namespace scene
