#include "scene/world/ChunkPlan.h"

#include <algorithm>

#include "platform/tilemap/TileOutline.h"
#include "scene/world/ChunkBuilder.h"
#include "scene/world/ChunkLegend.h"

namespace scene {

ChunkPlan::ChunkPlan(const ChunkDef& def) : ground_(engine::TileCells::From(GroundCellsOf(def))) {
    // Every ground tile is solid; traced in the order the map keeps its cells, as the collider would.
    std::vector<engine::Vec2i> solid;
    solid.reserve(ground_->Size());
    for (const engine::TileCell& c : ground_->All()) solid.push_back(c.cell);
    ground_->KeepOutline({}, std::make_shared<const engine::TileCells::Loops>(engine::TileOutline::Trace(solid)));
    static_cast<void>(ground_->LowestOpenRow());
    for (int row = 0; row < def.Height(); ++row)
        for (const CellRun& run : RunsInRow(def, row, [](ChunkCell cell) { return cell == ChunkCell::PigFloor; }))
            pigFloors_.push_back(run);
    holes_ = RunsInRow(def, 0, ChunkLegend::IsHole);
    for (int row = 0; row < def.Height(); ++row) {
        const std::vector<ChunkCell>& cells = def.rows[static_cast<size_t>(row)];
        const size_t width = std::min(cells.size(), static_cast<size_t>(def.Width()));
        for (size_t column = 0; column < width; ++column) {
            const ObjectCell at{static_cast<int>(column), row, cells[column]};
            if (HoldsObjects(at.cell)) objectCells_.push_back(at);
            if (at.cell == ChunkCell::EndMarker) endMarkers_.push_back(at);
        }
    }
}

std::vector<engine::TileCell> ChunkPlan::GroundCellsOf(const ChunkDef& def) {
    // Written in row order (bottom row first, left to right), so the list needs no sorting; the grid
    // is read row by row, not cell by cell. The start chunk has flat ground left of its origin.
    const int runUp = def.kind == ChunkKind::Start ? ChunkBuilder::kStartRunUp : 0;
    std::vector<engine::TileCell> cells;
    const std::vector<std::vector<ChunkCell>>& rows = def.rows;
    const int width = def.Width();
    // Earth below the bottom row, under pig floor and blocks too, so a broken floor leaves a dip and
    // not a hole.
    for (int depth = ChunkBuilder::kGroundDepth; depth >= 1; --depth) {
        const int y = -1 - depth;
        for (int column = -runUp; column < 0; ++column) cells.push_back({{column, y}, ChunkBuilder::kDirtTile});
        for (int column = 0; column < width; ++column)
            if (ChunkLegend::IsSolid(rows.front()[static_cast<size_t>(column)]))
                cells.push_back({{column, y}, ChunkBuilder::kDirtTile});
    }
    for (int column = -runUp; column < 0; ++column) cells.push_back({{column, -1}, ChunkBuilder::kGrassTile});
    for (size_t row = 0; row < rows.size(); ++row) {
        const std::vector<ChunkCell>* above = row + 1 < rows.size() ? &rows[row + 1] : nullptr;
        for (int column = 0; column < width; ++column) {
            const auto at = static_cast<size_t>(column);
            if (rows[row][at] != ChunkCell::Ground) continue;
            const bool covered = above && ChunkLegend::IsSolid((*above)[at]);
            // Tile cell y = row - 1 puts the bottom row's surface at the chunk origin.
            cells.push_back(
                {{column, static_cast<int>(row) - 1}, covered ? ChunkBuilder::kDirtTile : ChunkBuilder::kGrassTile});
        }
    }
    return cells;
}

std::vector<ChunkPlan::CellRun> ChunkPlan::RunsInRow(const ChunkDef& def, int row, bool (*belongs)(ChunkCell)) {
    std::vector<CellRun> runs;
    int column = 0;
    while (column < def.Width()) {
        const ChunkCell cell = def.At(column, row);
        if (!belongs(cell)) {
            ++column;
            continue;
        }
        // A run is cells of one kind side by side.
        const int first = column;
        while (column < def.Width() && def.At(column, row) == cell) ++column;
        runs.push_back({row, first, column, cell});
    }
    return runs;
}

bool ChunkPlan::HoldsObjects(ChunkCell cell) {
    switch (cell) {
        case ChunkCell::Wall:
        case ChunkCell::WallEntry:
        case ChunkCell::WallExit:
        case ChunkCell::Air:
        case ChunkCell::Ground:
        case ChunkCell::PigFloor:
        case ChunkCell::Hole:
        case ChunkCell::WaterHole:
        case ChunkCell::EndMarker:
            return false;
        default:
            return true;
    }
}

}  // namespace scene
