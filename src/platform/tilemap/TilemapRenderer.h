#pragma once
// Draws the Tilemap on the same object: one command per filled cell in view, looked up in a
// palette of sprites or flat colours by tile id. Nothing is drawn while the map's rendererEnabled
// is off; tiles missing from the palette are skipped.

#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Sprite.h"
#include "platform/core/WorldDrawable.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tilemap/TileId.h"

namespace engine {

class Tilemap;

/// World drawable for a tile map.
class TilemapRenderer : public Component, public WorldDrawable {
public:
    /// Draw order among world drawables (lower is further back).
    int sortingOrder = 0;

    /// Draws cells holding the tile with a sprite, tinted.
    void SetTileSprite(TileId tile, SpritePtr sprite, Color tint = {});
    /// Draws cells holding the tile as a flat colour.
    void SetTileColor(TileId tile, Color color);
    /// True when the palette has an entry for the tile.
    bool HasLook(TileId tile) const;

    /// The sorting order field.
    int SortingOrder() const override { return sortingOrder; }
    /// One sprite or rectangle per filled cell in view.
    void DrawWorld(const WorldView& view, DrawList& out) const override;

private:
    struct TileLook {
        SpritePtr sprite;
        Color color;
        bool set = false;
    };
    TileLook& LookFor(TileId tile);
    const Tilemap* Map() const;

    std::vector<TileLook> palette_;
    mutable Ref<Tilemap> map_;
};

}  // namespace engine
