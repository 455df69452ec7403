#include "platform/tilemap/TilemapCollider2D.h"

#include <algorithm>
#include <vector>

#include "platform/physics/ShapeBuilder.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tilemap/TileOutlineCache.h"
#include "platform/tilemap/Tilemap.h"

namespace engine {

void TilemapCollider2D::SetTileSolid(TileId tile, bool solid) {
    const bool changed = solid ? passable_.erase(tile) > 0 : passable_.insert(tile).second;
    if (changed) MarkShapeDirty();
}

const Tilemap* TilemapCollider2D::Map() const {
    if (!map_) map_.Reset(gameObject().GetComponent<Tilemap>());
    return map_.Get();
}

bool TilemapCollider2D::ShapeOutdated() const {
    const Tilemap* map = Map();
    return map && (!builtOnce_ || map->Revision() != builtRevision_);
}

void TilemapCollider2D::BuildShapes(ShapeBuilder& shapes) const {
    loopCount_ = 0;
    const Tilemap* map = Map();
    if (!map) return;
    builtRevision_ = map->Revision();
    builtOnce_ = true;
    std::vector<Vec2i> solid;
    solid.reserve(map->TileCount());
    map->ForEachTile([&](Vec2i cell, TileId tile) {
        if (IsTileSolid(tile)) solid.push_back(cell);
    });
    const Vec2 size = map->CellSize();
    for (const std::vector<Vec2i>& loop : gameObject().GetScene().System<TileOutlineCache>().Trace(solid)) {
        std::vector<Vec2> points;
        points.reserve(loop.size());
        for (Vec2i v : loop) points.push_back({static_cast<float>(v.x) * size.x, static_cast<float>(v.y) * size.y});
        shapes.AddLoop(points);
        ++loopCount_;
    }
}

bool TilemapCollider2D::OverlapPoint(Vec2 point) const {
    const Tilemap* map = Map();
    return map && IsTileSolid(map->GetTile(map->WorldToCell(point - Offset())));
}

bool TilemapCollider2D::OverlapBox(Vec2 center, Vec2 size) const {
    const Tilemap* map = Map();
    if (!map) return false;
    const Vec2 half = size * 0.5f;
    const Vec2 local = center - Offset();
    CellRange range{map->WorldToCell(local - half), map->WorldToCell(local + half)};
    bool hit = false;
    map->ForEachTileIn(range.Intersect(map->CellBounds()), [&](Vec2i, TileId tile) { hit = hit || IsTileSolid(tile); });
    return hit;
}

}  // namespace engine
