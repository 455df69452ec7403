#pragma once
// One chunk as its file describes it, checked and ready for the template recipe.

#include <string>
#include <vector>

#include "game/world/ThemeTall.h"
#include "scene/world/ChunkCell.h"
#include "scene/world/ChunkKind.h"

namespace scene {

/// A loaded chunk: header values and the grid of cells.
struct ChunkDef {
    /// Width and height of one grid cell in world units.
    static constexpr float kCellSize = 0.16f;
    /// The grades a chunk may have, easiest first.
    static constexpr int kEasiestGrade = 1;
    static constexpr int kHardestGrade = 5;

    /// The file it came from, as named to the loader.
    std::string file;
    /// The chunk's name: the name of every clone's root object.
    std::string name;
    /// The chunk's role.
    ChunkKind kind = ChunkKind::Level;
    /// Name of the chunk always laid behind this one; empty when there is none.
    std::string continuation;
    /// Line of the continuation header, for messages.
    int continuationLine = 0;
    /// Line of the name header, for messages.
    int nameLine = 0;
    /// How hard the chunk is, 1 (easiest) to 5: the course's difficulty bands draw chunks by grade.
    int grade = 1;
    /// Looks of the tall characters in this chunk.
    game::ThemeTall theme = game::ThemeTall::Farmer;
    /// File line of the grid's top row, for messages about a cell.
    int gridFirstLine = 0;
    /// Rows of cells from the bottom (row 0, ground level) up; every row is equally wide.
    std::vector<std::vector<ChunkCell>> rows;

    /// Number of columns.
    int Width() const { return rows.empty() ? 0 : static_cast<int>(rows.front().size()); }
    /// Number of rows.
    int Height() const { return static_cast<int>(rows.size()); }
    /// The cell at a column and a row counted from the bottom; air outside the grid.
    ChunkCell At(int column, int row) const;
    /// File line of a row counted from the bottom.
    int LineOfRow(int row) const { return gridFirstLine + Height() - 1 - row; }
    /// Every cell of a kind as (column, row) pairs, row by row from the bottom, left to right.
    std::vector<std::pair<int, int>> Find(ChunkCell cell) const;
};

}  // namespace scene
