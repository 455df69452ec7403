#include "scene/world/ChunkPlan.h"

#include <algorithm>

#include "scene/world/ChunkLegend.h"

namespace scene {

ChunkPlan::ChunkPlan(const ChunkDef& def) {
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
