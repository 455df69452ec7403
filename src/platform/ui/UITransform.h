#pragma once
// The animated look of UI elements as a map from layout space to the screen: a uniform scale plus a
// shift. Looks compose down the tree, so a panel that scales in carries its children with it.

#include "platform/core/Math.h"

namespace engine {

/// Maps a point p to p * scale + shift (reference pixels).
struct UITransform {
    /// Uniform scale factor.
    float scale = 1.0f;
    /// Shift added after scaling.
    Vec2 shift;

    /// Maps one point.
    constexpr Vec2 Apply(Vec2 p) const { return {p.x * scale + shift.x, p.y * scale + shift.y}; }
    /// Maps a box (x, y = top-left corner).
    constexpr Rect Apply(Rect r) const {
        const Vec2 corner = Apply(Vec2{r.x, r.y});
        return {corner.x, corner.y, r.w * scale, r.h * scale};
    }
    /// The map that applies `inner` first and then this one.
    constexpr UITransform After(const UITransform& inner) const { return {scale * inner.scale, Apply(inner.shift)}; }
    /// Scales by `factor` about `pivot`, then shifts by `offset`.
    static constexpr UITransform About(Vec2 pivot, float factor, Vec2 offset) {
        return {factor, {pivot.x * (1.0f - factor) + offset.x, pivot.y * (1.0f - factor) + offset.y}};
    }
};

}  // namespace engine
