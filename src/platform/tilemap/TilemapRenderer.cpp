/*
 * Keeps a palette indexed directly by tile id and, when drawing, visits just the tiles in the
 * visible cell range, skipping those without a look. Setting a tile's look again replaces the
 * earlier one.
 */
#include "platform/tilemap/TilemapRenderer.h"

#include "platform/scene/GameObject.h"
#include "platform/tilemap/Tilemap.h"

namespace engine {

TilemapRenderer::TileLook& TilemapRenderer::LookFor(TileId tile) {
    const auto index = static_cast<size_t>(tile);
    // Tile 5 on an empty palette grows it to 6 entries, all unset. Growth can move entries, so the
    // returned reference is good only until the next growth. Callers reject negative ids first, as
    // the cast would wrap them to a huge index.
    if (index >= palette_.size()) palette_.resize(index + 1);
    return palette_[index];
}

void TilemapRenderer::SetTileSprite(TileId tile, SpritePtr sprite, Color tint) {
    if (tile <= kEmptyTile) return;
    TileLook& look = LookFor(tile);
    look.sprite = std::move(sprite);
    look.color = tint;
    look.set = true;
}

void TilemapRenderer::SetTileColor(TileId tile, Color color) {
    if (tile <= kEmptyTile) return;
    TileLook& look = LookFor(tile);
    // Without a sprite, DrawWorld fills the cell's rectangle with the colour instead.
    look.sprite.reset();
    look.color = color;
    look.set = true;
}

bool TilemapRenderer::HasLook(TileId tile) const {
    return tile > kEmptyTile && static_cast<size_t>(tile) < palette_.size() && palette_[static_cast<size_t>(tile)].set;
}

const Tilemap* TilemapRenderer::Map() const {
    if (!map_) map_.Reset(gameObject().GetComponent<Tilemap>());
    return map_.Get();
}

void TilemapRenderer::DrawWorld(const WorldView& view, DrawList& out) const {
    const Tilemap* map = Map();
    if (!map || !map->rendererEnabled || !IsActiveAndEnabled()) return;
    const Rect visible = view.VisibleWorld();
    // Both corner cells are included, so tiles partly in view at the edges are drawn.
    const CellRange inView{map->WorldToCell({visible.x, visible.y}),
                           map->WorldToCell({visible.x + visible.w, visible.y + visible.h})};
    map->ForEachTileIn(inView, [&](Vec2i cell, TileId tile) {
        if (!HasLook(tile)) return;
        const TileLook& look = palette_[static_cast<size_t>(tile)];
        const Rect box = view.ToScreen(map->CellRect(cell));
        if (look.sprite)
            out.DrawSprite(look.sprite, box, look.color);
        else
            out.FillRect(box, look.color);
    });
}

}  // namespace engine
