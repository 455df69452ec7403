#pragma once
// The characters of a chunk grid and what each stands for.

#include <optional>
#include <string>

#include "scene/world/ChunkCell.h"

namespace scene {

/// Maps grid characters to cells and back, and describes itself for error messages.
class ChunkLegend {
public:
    /// The cell a character stands for, or nothing for an unknown character.
    static std::optional<ChunkCell> Lookup(char symbol);
    /// The character of a cell.
    static char Symbol(ChunkCell cell);
    /// Every character with its meaning, for messages: "'.' air, '#' ground, ...".
    static std::string Describe();
    /// True for the cells that hold the runner up: ground, pig floor and blocks.
    static bool IsSolid(ChunkCell cell) {
        return cell == ChunkCell::Ground || cell == ChunkCell::PigFloor || IsBlock(cell);
    }
    /// True for a single breakable block.
    static bool IsBlock(ChunkCell cell) { return cell == ChunkCell::PigBlock || cell == ChunkCell::GoatBlock; }
    /// True for the holes, which only the bottom row may hold.
    static bool IsHole(ChunkCell cell) { return cell == ChunkCell::Hole || cell == ChunkCell::WaterHole; }
};

}  // namespace scene
