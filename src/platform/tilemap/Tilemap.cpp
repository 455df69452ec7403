#include "platform/tilemap/Tilemap.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/scene/GameObject.h"

namespace engine {

void Tilemap::SetCellSize(Vec2 size) {
    if (size == cellSize_ || size.x <= 0.0f || size.y <= 0.0f) return;
    cellSize_ = size;
    ++revision_;
}

void Tilemap::SetTile(Vec2i cell, TileId tile) {
    if (tile == kEmptyTile) return ClearTile(cell);
    auto [it, added] = cells_.try_emplace({cell.y, cell.x}, tile);
    if (!added && it->second == tile) return;
    it->second = tile;
    ++revision_;
}

TileId Tilemap::GetTile(Vec2i cell) const {
    auto it = cells_.find({cell.y, cell.x});
    return it == cells_.end() ? kEmptyTile : it->second;
}

void Tilemap::ClearTile(Vec2i cell) {
    if (cells_.erase({cell.y, cell.x}) == 0) return;
    ++revision_;
    Log("TILEMAP: " + gameObject().name + " cleared cell (" + std::to_string(cell.x) + ", " + std::to_string(cell.y) +
        ")");
}

void Tilemap::ClearAllTiles() {
    if (cells_.empty()) return;
    cells_.clear();
    ++revision_;
}

void Tilemap::FillRange(const CellRange& range, TileId tile) {
    for (int y = range.min.y; y <= range.max.y; ++y)
        for (int x = range.min.x; x <= range.max.x; ++x) SetTile({x, y}, tile);
}

Vec2 Tilemap::Origin() const { return gameObject().Position().XY(); }

Vec2i Tilemap::WorldToCell(Vec2 world) const {
    const Vec2 local = world - Origin();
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

CellRange Tilemap::CellBounds() const {
    if (cells_.empty()) return {};
    CellRange range{{cells_.begin()->first.second, cells_.begin()->first.first},
                    {cells_.begin()->first.second, cells_.rbegin()->first.first}};
    for (const auto& [key, tile] : cells_) {
        range.min.x = std::min(range.min.x, key.second);
        range.max.x = std::max(range.max.x, key.second);
    }
    return range;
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
    if (cells_.empty()) return std::nullopt;
    const Vec2i start = WorldToCell(world);
    const int lowestRow = cells_.begin()->first.first;
    for (int y = std::min(start.y, cells_.rbegin()->first.first); y >= lowestRow; --y)
        if (HasTile({start.x, y})) return Origin().y + static_cast<float>(y + 1) * cellSize_.y;
    return std::nullopt;
}

std::optional<float> Tilemap::LowestSurface() const {
    // Rows come from the bottom up, so the first open-topped tile is the lowest.
    for (const auto& [key, tile] : cells_)
        if (!HasTile({key.second, key.first + 1})) return Origin().y + static_cast<float>(key.first + 1) * cellSize_.y;
    return std::nullopt;
}

void Tilemap::ForEachTile(const std::function<void(Vec2i, TileId)>& fn) const {
    for (const auto& [key, tile] : cells_) fn({key.second, key.first}, tile);
}

void Tilemap::ForEachTileIn(const CellRange& range, const std::function<void(Vec2i, TileId)>& fn) const {
    if (range.Empty() || cells_.empty()) return;
    const int lowest = std::max(range.min.y, cells_.begin()->first.first);
    const int highest = std::min(range.max.y, cells_.rbegin()->first.first);
    for (int y = lowest; y <= highest; ++y) {
        // Each row is contiguous in the map: jump to its first cell in range and walk until past the end.
        for (auto it = cells_.lower_bound({y, range.min.x}); it != cells_.end(); ++it) {
            if (it->first.first != y || it->first.second > range.max.x) break;
            fn({it->first.second, y}, it->second);
        }
    }
}

}  // namespace engine
