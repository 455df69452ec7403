/*
 * Turns the map's solid cells into collision loops, and answers point and box queries from the
 * cells directly. BuildShapes records the map revision it used and ShapeOutdated compares it
 * later, so tile edits need no notice. Changes to passable_ leave that revision alone, so
 * SetTileSolid marks the shape dirty itself.
 */
#include "platform/tilemap/TilemapCollider2D.h"

#include <algorithm>
#include <vector>

#include "platform/physics/ShapeBuilder.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tilemap/TileOutlineCache.h"
#include "platform/tilemap/Tilemap.h"

namespace engine {

bool TilemapCollider2D::IsTileSolid(TileId tile) const {
    return tile != kEmptyTile && !std::binary_search(passable_.begin(), passable_.end(), tile);
}

void TilemapCollider2D::SetTileSolid(TileId tile, bool solid) {
    // One search both finds the tile and gives the place where inserting keeps passable_ sorted
    // for the binary search in IsTileSolid.
    const auto at = std::lower_bound(passable_.begin(), passable_.end(), tile);
    const bool passable = at != passable_.end() && *at == tile;
    if (solid == !passable) return;
    if (solid)
        passable_.erase(at);
    else
        passable_.insert(at, tile);
    MarkShapeDirty();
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
    // Recorded before the empty check, so a map without tiles counts as built instead of staying
    // outdated.
    builtRevision_ = map->Revision();
    builtOnce_ = true;
    const TileCells& cells = map->Cells();
    if (cells.Empty()) return;
    const TileCells::Loops* loops = cells.KeptOutline(passable_);
    if (!loops) {
        std::vector<Vec2i> solid;
        solid.reserve(cells.Size());
        for (const TileCell& c : cells.All())
            if (IsTileSolid(c.tile)) solid.push_back(c.cell);
        // Reached only when the list keeps no outline for these passable tiles; the scene's cache
        // can still match another list with equal solid cells.
        auto traced = gameObject().GetScene().System<TileOutlineCache>().Share(solid);
        loops = traced.get();
        cells.KeepOutline(passable_, std::move(traced));
    }
    const Vec2 size = map->CellSize();
    for (const std::vector<Vec2i>& loop : *loops) {
        std::vector<Vec2> points;
        points.reserve(loop.size());
        // Relative to the map's origin: vertex (3, 2) at cell size 0.16 becomes (0.48, 0.32).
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
    // The walk cannot stop early, so hit stays true once a solid tile is seen.
    map->ForEachTileIn(range.Intersect(map->CellBounds()), [&](Vec2i, TileId tile) { hit = hit || IsTileSolid(tile); });
    return hit;
}

}  // namespace engine
