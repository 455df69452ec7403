#pragma once
// The solid cells of the Tilemap on the same object as one collider. Its shape is the outline of
// the cells (TileOutline): closed one-sided loops whose straight runs have no seams, so bodies slide
// along rows of tiles without catching. Any tile edit rebuilds this map's outline before the next
// physics step or query; contacts that carry on across the rebuild do not start over.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/physics/Collider2D.h"
#include "platform/scene/Ref.h"
#include "platform/tilemap/TileId.h"

namespace engine {

class Tilemap;

/// Collider made from the filled cells of the object's Tilemap.
class TilemapCollider2D : public Collider2D {
public:
    /// Whether cells holding this tile collide (every tile does by default).
    bool IsTileSolid(TileId tile) const;
    /// Makes a tile solid or lets bodies pass through it (decoration).
    void SetTileSolid(TileId tile, bool solid);
    /// How many outline loops the last build made.
    size_t LoopCount() const { return loopCount_; }

    /// True when the point lies in a solid cell (outlines have no inside of their own).
    bool OverlapPoint(Vec2 point) const override;
    /// True when the box covers part of a solid cell.
    bool OverlapBox(Vec2 center, Vec2 size) const override;

protected:
    /// Adds one loop per outline of the solid cells.
    void BuildShapes(ShapeBuilder& shapes) const override;
    /// True once the map changed since the last build.
    bool ShapeOutdated() const override;
    /// Tile edits outdate the shapes without telling the collider.
    bool CanOutdate() const override { return true; }

private:
    const Tilemap* Map() const;

    // Sorted, so it names the outline kept with a shared cell list.
    std::vector<TileId> passable_;
    mutable Ref<Tilemap> map_;
    mutable uint64_t builtRevision_ = 0;
    mutable bool builtOnce_ = false;
    mutable size_t loopCount_ = 0;
};

}  // namespace engine
