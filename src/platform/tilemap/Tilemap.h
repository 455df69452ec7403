#pragma once
// A grid of tile cells anchored at its object's position: cell (0, 0) spans from the origin to one
// cell size up and right. Edits bump a revision that the collider and renderer follow. The cells
// may be shared with other maps (clones of one chunk); the first edit gives this map its own copy.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/tilemap/CellRange.h"
#include "platform/tilemap/TileCells.h"
#include "platform/tilemap/TileId.h"
#include "platform/tilemap/Vec2i.h"

namespace engine {

/// Tile cells: which tile fills each, and where each sits in the world.
class Tilemap : public Component {
public:
    /// A new map and a map gone change what the tile collider on the object builds from.
    Tilemap();
    ~Tilemap() override;
    Tilemap(const Tilemap&) = delete;
    Tilemap& operator=(const Tilemap&) = delete;

    /// Size of a cell in world units.
    Vec2 CellSize() const { return cellSize_; }
    /// Changes the cell size.
    void SetCellSize(Vec2 size);
    /// Whether the tiles are drawn (the collider is unaffected).
    bool rendererEnabled = true;

    /// Fills a cell (kEmptyTile clears it).
    void SetTile(Vec2i cell, TileId tile);
    /// The tile in a cell, or kEmptyTile.
    TileId GetTile(Vec2i cell) const { return Cells().At(cell); }
    /// True when the cell holds a tile.
    bool HasTile(Vec2i cell) const { return GetTile(cell) != kEmptyTile; }
    /// Empties a cell (logged when it held a tile).
    void ClearTile(Vec2i cell);
    /// Empties every cell.
    void ClearAllTiles();
    /// Fills every cell of an inclusive range with one tile.
    void FillRange(const CellRange& range, TileId tile);
    /// Replaces every cell with a list that other maps may share (nullptr empties the map).
    void ShareCells(std::shared_ptr<TileCells> cells);
    /// The cells, in row order.
    const TileCells& Cells() const;

    /// The map's origin: its object's world position.
    Vec2 Origin() const;
    /// The cell containing a world point.
    Vec2i WorldToCell(Vec2 world) const;
    /// The world position of a cell's centre.
    Vec2 CellToWorld(Vec2i cell) const;
    /// The world rectangle a cell covers.
    Rect CellRect(Vec2i cell) const;
    /// The inclusive range of cells holding tiles (empty for an empty map).
    CellRange CellBounds() const { return Cells().Bounds(); }
    /// The world rectangle around every tile (zero size at the origin for an empty map).
    Rect WorldBounds() const;

    /// The world y of the top of the first tile at or below a point, in the point's column.
    std::optional<float> SurfaceBelow(Vec2 world) const;
    /// The world y of the lowest tile top with no tile above it (the lowest ground to stand on).
    std::optional<float> LowestSurface() const;

    /// How many cells hold tiles.
    size_t TileCount() const { return Cells().Size(); }
    /// Increases with every change of cells or cell size.
    uint64_t Revision() const { return revision_; }
    /// Calls fn for every tile, row by row from the bottom, left to right.
    void ForEachTile(const std::function<void(Vec2i, TileId)>& fn) const;
    /// Calls fn for every tile inside the range, in the same order.
    void ForEachTileIn(const CellRange& range, const std::function<void(Vec2i, TileId)>& fn) const;

private:
    // The cells to edit, copied first while another map shares them.
    TileCells& OwnCells();
    // Moves the revision on and tells the physics world's watch for changed fields.
    void NoteEdit();

    std::shared_ptr<TileCells> cells_;
    Vec2 cellSize_{0.16f, 0.16f};
    uint64_t revision_ = 0;
};

}  // namespace engine
