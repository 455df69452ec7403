#pragma once
// The filled cells of a tile map in row order (bottom row first, left to right), as one flat list.
// Maps share one list until one of them is edited, so every clone of a level chunk holds the same
// cells without copying them, and what is worked out from the cells (their outline) is kept with
// the list for every map that shares it. Only Tilemap edits a list, and only one it holds alone.

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "platform/tilemap/CellRange.h"
#include "platform/tilemap/TileId.h"
#include "platform/tilemap/Vec2i.h"

namespace engine {

/// One filled cell.
struct TileCell {
    Vec2i cell;
    TileId tile = kEmptyTile;
    constexpr bool operator==(const TileCell&) const = default;
};

/// A shareable list of filled cells.
class TileCells {
public:
    using Loops = std::vector<std::vector<Vec2i>>;

    /// A list of the given cells, put in row order; a cell given twice keeps its last tile, and
    /// empty tiles are left out.
    static std::shared_ptr<TileCells> From(std::vector<TileCell> cells);
    /// True when the cells are as a list keeps them: strictly in row order, none empty.
    static bool InRowOrder(const std::vector<TileCell>& cells);

    /// The cells in row order.
    const std::vector<TileCell>& All() const { return cells_; }
    /// How many cells are filled.
    size_t Size() const { return cells_.size(); }
    bool Empty() const { return cells_.empty(); }
    /// The tile in a cell, or kEmptyTile.
    TileId At(Vec2i cell) const;
    /// The inclusive range around every filled cell (empty for an empty list).
    const CellRange& Bounds() const { return bounds_; }
    /// The first cell at or after `cell` in row order.
    std::vector<TileCell>::const_iterator LowerBound(Vec2i cell) const;
    /// The row of the lowest filled cell with no filled cell above it, or nullopt for an empty list
    /// (worked out once per list: every clone of a chunk asks it when its ground comes into play).
    std::optional<int> LowestOpenRow() const;

    /// The outline kept for these cells with the given tiles (sorted) passable, or nullptr.
    const Loops* KeptOutline(const std::vector<TileId>& passable) const;
    /// Keeps an outline traced from these cells with the given tiles (sorted) passable.
    void KeepOutline(std::vector<TileId> passable, std::shared_ptr<const Loops> loops) const;

private:
    friend class Tilemap;
    /// Fills a cell (true when it changed); kEmptyTile empties it.
    bool Set(Vec2i cell, TileId tile);
    void FindBounds();
    void Forget() const;

    std::vector<TileCell> cells_;
    CellRange bounds_;
    // The last outline traced from these exact cells: every map sharing the list builds the same
    // shape, so only the first one traces it.
    mutable std::vector<TileId> outlinePassable_;
    mutable std::shared_ptr<const Loops> outline_;
    // LowestOpenRow once worked out; forgotten with the outline on an edit.
    mutable std::optional<std::optional<int>> lowestOpenRow_;
};

}  // namespace engine
