#pragma once
// Draws a sprite (or a plain coloured box) at its object's position, scale and rotation. Its world
// bounds need no pixels, so the game reads them in headless runs too.

#include <optional>

#include "platform/core/Sprite.h"
#include "platform/core/WorldDrawable.h"
#include "platform/scene/Component.h"

namespace engine {

/// A sprite in the world, sorted by sortingOrder and culled against the camera.
class SpriteRenderer : public Component, public WorldDrawable {
public:
    SpriteRenderer() = default;
    /// A renderer showing a sprite at a sorting order.
    explicit SpriteRenderer(SpritePtr shown, int order = 0) : sprite(std::move(shown)), sortingOrder(order) {}

    /// The sprite shown; without one, `size` (if set) draws a solid box of `color`.
    SpritePtr sprite;
    /// Tint multiplied into the sprite, or the box colour.
    Color color;
    /// Hides the renderer without disabling the component.
    bool visible = true;
    /// Lower orders draw first (behind).
    int sortingOrder = 0;
    /// Mirrors the sprite horizontally (on top of a negative localScale.x).
    bool flipX = false;
    /// Size in world units replacing the sprite's own size (required when no sprite is set).
    std::optional<Vec2> size;

    /// True when the renderer would draw: visible, enabled, active, and something to show.
    bool IsVisible() const;
    /// The unscaled size drawn, in world units.
    Vec2 DrawSize() const;
    /// World AABB from the size, the pivot, the object's world position and localScale (rotation ignored).
    Rect Bounds() const;
    /// Bounds where the object is drawn, grown to contain the sprite at any rotation about its pivot,
    /// for culling.
    Rect CullBounds() const;

    /// The renderer's sorting order.
    int SortingOrder() const override { return sortingOrder; }
    /// Appends one sprite (or box) command for the view.
    void DrawWorld(const WorldView& view, DrawList& out) const override;

private:
    Vec2 Pivot() const;
    Rect BoundsAt(Vec2 position) const;
};

}  // namespace engine
