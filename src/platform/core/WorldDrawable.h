#pragma once
// The camera's view of the world and the interface of everything drawn in it (sprites, tile maps).
// The world pass asks each drawable for its commands, in sorting order.

#include "platform/core/DrawList.h"
#include "platform/core/Math.h"

namespace engine {

/// Maps world units to reference pixels for one frame.
struct WorldView {
    /// World position at the centre of the screen.
    Vec2 center;
    /// World units visible from the top to the bottom of the reference frame.
    float unitsHigh = 3.2f;

    /// Reference pixels per world unit.
    float PixelsPerUnit() const { return kReferenceHeight / unitsHigh; }
    /// A world point in reference pixels (y down).
    Vec2 ToScreen(Vec2 world) const {
        const float ppu = PixelsPerUnit();
        return {(world.x - center.x) * ppu + kReferenceWidth * 0.5f,
                (center.y - world.y) * ppu + kReferenceHeight * 0.5f};
    }
    /// A world rectangle (x, y = lower-left corner) as a reference-pixel box (x, y = top-left).
    Rect ToScreen(Rect world) const {
        const Vec2 topLeft = ToScreen(Vec2{world.x, world.y + world.h});
        const float ppu = PixelsPerUnit();
        return {topLeft.x, topLeft.y, world.w * ppu, world.h * ppu};
    }
    /// The world rectangle the view shows (x, y = lower-left corner).
    Rect VisibleWorld() const {
        const float w = unitsHigh * kReferenceWidth / kReferenceHeight;
        return {center.x - w * 0.5f, center.y - unitsHigh * 0.5f, w, unitsHigh};
    }
};

/// Something drawn in the world; components implement it next to Component.
class WorldDrawable {
public:
    virtual ~WorldDrawable() = default;
    /// Lower orders draw first (behind).
    virtual int SortingOrder() const { return 0; }
    /// Appends this object's commands for the view.
    virtual void DrawWorld(const WorldView& view, DrawList& out) const = 0;
};

}  // namespace engine
