#pragma once
// What a chunk's parts build, read from the chunk's grid once per template: its ground cells with
// their outline, end markers, pig floor runs, hole runs and the cells that hold objects. Placing a
// streamed chunk cuts its recipe into parts in the frame it is placed; reading the grid there cell
// by cell cost that frame more than everything else it does, and tracing the ground's outline in
// the frame the first clone of a chunk built its collider made that frame one of the slowest.

#include <memory>
#include <vector>

#include "platform/tilemap/TileCells.h"
#include "scene/world/ChunkCell.h"
#include "scene/world/ChunkDef.h"

namespace scene {

/// The ground, pig floors, holes and object cells of one chunk, in the order they are built.
class ChunkPlan {
public:
    /// Cells of one kind side by side in a row: columns first to end (exclusive).
    struct CellRun {
        int row;
        int first;
        int end;
        ChunkCell cell;
    };
    /// A cell BuildCell makes something of.
    struct ObjectCell {
        int column;
        int row;
        ChunkCell cell;
    };

    explicit ChunkPlan(const ChunkDef& def);

    /// The ground map's cells in row order (the grid's ground cells, grass where open above and dirt
    /// where covered, the earth below the bottom row and the start chunk's run-up), shared by every
    /// clone of the chunk until one is edited. Its outline, every tile solid as the ground's collider
    /// has them, and its lowest open row are worked out here, not in a frame of play.
    const std::shared_ptr<engine::TileCells>& Ground() const { return ground_; }

    /// The end marker cells, row by row from the bottom, left to right.
    const std::vector<ObjectCell>& EndMarkers() const { return endMarkers_; }
    /// Runs of pig floor cells, row by row from the bottom.
    const std::vector<CellRun>& PigFloors() const { return pigFloors_; }
    /// Runs of hole cells in the bottom row.
    const std::vector<CellRun>& Holes() const { return holes_; }
    /// Cells holding objects, row by row from the bottom, left to right.
    const std::vector<ObjectCell>& ObjectCells() const { return objectCells_; }

    /// Whether a cell holds objects of its own (tiles, holes, pig floors, walls and the end marker
    /// are built by their own parts).
    static bool HoldsObjects(ChunkCell cell);

private:
    /// Writes the ground map's cells in row order.
    static std::vector<engine::TileCell> GroundCellsOf(const ChunkDef& def);
    /// The runs in a row of cells that belong.
    static std::vector<CellRun> RunsInRow(const ChunkDef& def, int row, bool (*belongs)(ChunkCell));

    std::shared_ptr<engine::TileCells> ground_;
    std::vector<CellRun> pigFloors_;
    std::vector<CellRun> holes_;
    std::vector<ObjectCell> objectCells_;
    std::vector<ObjectCell> endMarkers_;
};

}  // namespace scene
