/*
 * Turns tile edits into changes of a cell list that may be shared, and converts between cells and
 * world space. Reads go through Cells(), while edits of single cells first compare with the held
 * tile, then take a private list from OwnCells() and finish with NoteEdit(), so followers of the
 * revision see real changes only. World results are computed from the object's current position on
 * each call, so moving the object leaves the revision alone.
 */
#include "platform/tilemap/Tilemap.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/scene/GameObject.h"

namespace engine {

Tilemap::Tilemap() { NoteCountedFieldEdit(); }

Tilemap::~Tilemap() { NoteCountedFieldEdit(); }

void Tilemap::NoteEdit() {
    ++revision_;
    // Tile colliders outdate without a call of their own: the physics world hears of it here.
    NoteCountedFieldEdit();
}

void Tilemap::SetCellSize(Vec2 size) {
    if (size == cellSize_ || size.x <= 0.0f || size.y <= 0.0f) return;
    cellSize_ = size;
    NoteEdit();
}

const TileCells& Tilemap::Cells() const {
    static const TileCells none;
    return cells_ ? *cells_ : none;
}

// No list yet gets a new one, a shared list is copied, and a list held alone is edited in place. A
// copy leaves earlier references from Cells() on the old list.
TileCells& Tilemap::OwnCells() {
    if (!cells_)
        cells_ = std::make_shared<TileCells>();
    else if (cells_.use_count() > 1)
        cells_ = std::make_shared<TileCells>(*cells_);
    return *cells_;
}

void Tilemap::SetTile(Vec2i cell, TileId tile) {
    if (tile == kEmptyTile) return ClearTile(cell);
    // Look before writing, so setting a cell to what it holds copies nothing shared.
    if (GetTile(cell) == tile) return;
    OwnCells().Set(cell, tile);
    NoteEdit();
}

void Tilemap::ClearTile(Vec2i cell) {
    if (!HasTile(cell)) return;
    OwnCells().Set(cell, kEmptyTile);
    NoteEdit();
    Log("TILEMAP: " + gameObject().name + " cleared cell (" + std::to_string(cell.x) + ", " + std::to_string(cell.y) +
        ")");
}

void Tilemap::ClearAllTiles() {
    if (Cells().Empty()) return;
    // Drops only this map's hold on the list; other maps sharing it keep their tiles.
    cells_.reset();
    NoteEdit();
}

void Tilemap::FillRange(const CellRange& range, TileId tile) {
    for (int y = range.min.y; y <= range.max.y; ++y)
        for (int x = range.min.x; x <= range.max.x; ++x) SetTile({x, y}, tile);
}

void Tilemap::ShareCells(std::shared_ptr<TileCells> cells) {
    // Compares pointers, not contents: an equal but separate list still counts as an edit.
    if (cells == cells_) return;
    cells_ = std::move(cells);
    NoteEdit();
}

Vec2 Tilemap::Origin() const { return gameObject().Position().XY(); }

Vec2i Tilemap::WorldToCell(Vec2 world) const {
    const Vec2 local = world - Origin();
    // Floor, not a plain cast, keeps cells left of or below the origin apart: local x -0.05 with
    // size 0.16 gives -0.31, so cell -1, where a cast would give 0.
    return {static_cast<int>(std::floor(local.x / cellSize_.x)), static_cast<int>(std::floor(local.y / cellSize_.y))};
}

Vec2 Tilemap::CellToWorld(Vec2i cell) const {
    const Vec2 origin = Origin();
    return {origin.x + (static_cast<float>(cell.x) + 0.5f) * cellSize_.x,
            origin.y + (static_cast<float>(cell.y) + 0.5f) * cellSize_.y};
}

Rect Tilemap::CellRect(Vec2i cell) const {
    const Vec2 origin = Origin();
    return {origin.x + static_cast<float>(cell.x) * cellSize_.x, origin.y + static_cast<float>(cell.y) * cellSize_.y,
            cellSize_.x, cellSize_.y};
}

Rect Tilemap::WorldBounds() const {
    const CellRange range = CellBounds();
    if (range.Empty()) {
        const Vec2 origin = Origin();
        return {origin.x, origin.y, 0.0f, 0.0f};
    }
    const Rect low = CellRect(range.min);
    const Rect high = CellRect(range.max);
    return {low.x, low.y, high.x + high.w - low.x, high.y + high.h - low.y};
}

std::optional<float> Tilemap::SurfaceBelow(Vec2 world) const {
    const CellRange bounds = CellBounds();
    if (bounds.Empty()) return std::nullopt;
    const Vec2i start = WorldToCell(world);
    // Starting no higher than the top filled row skips empty space; a point below the bounds never
    // enters the loop. A hit in row 3 returns the origin plus 4 cell heights.
    for (int y = std::min(start.y, bounds.max.y); y >= bounds.min.y; --y)
        if (HasTile({start.x, y})) return Origin().y + static_cast<float>(y + 1) * cellSize_.y;
    return std::nullopt;
}

std::optional<float> Tilemap::LowestSurface() const {
    const std::optional<int> row = Cells().LowestOpenRow();
    if (!row) return std::nullopt;
    return Origin().y + static_cast<float>(*row + 1) * cellSize_.y;
}

// fn must not edit this map, since a list held alone would change under the loop.
void Tilemap::ForEachTile(const std::function<void(Vec2i, TileId)>& fn) const {
    for (const TileCell& c : Cells().All()) fn(c.cell, c.tile);
}

void Tilemap::ForEachTileIn(const CellRange& range, const std::function<void(Vec2i, TileId)>& fn) const {
    const TileCells& cells = Cells();
    const CellRange inside = range.Intersect(cells.Bounds());
    if (inside.Empty()) return;
    const auto end = cells.All().end();
    for (int y = inside.min.y; y <= inside.max.y; ++y) {
        // Each row is contiguous: jump to its first cell in range and walk until past the end.
        for (auto it = cells.LowerBound({inside.min.x, y}); it != end; ++it) {
            // LowerBound may land in a later row when this one has nothing from min.x onwards,
            // hence the row check.
            if (it->cell.y != y || it->cell.x > inside.max.x) break;
            fn(it->cell, it->tile);
        }
    }
}

}  // namespace engine
