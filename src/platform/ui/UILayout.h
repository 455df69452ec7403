#pragma once
// How an element sits in its parent's box: anchored at a point with a size, or stretched to fill
// it with margins. Builders and content describe elements with it.

#include "platform/core/Math.h"

namespace engine {

/// Space left free on each side of a stretched element, in reference pixels.
struct UIMargins {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
};

/// Placement of an element within its parent's box (reference pixels, y down).
struct UILayout {
    /// Point of the parent box the element hangs from, as fractions (0,0 = top-left, 1,1 = bottom-right).
    Vec2 anchor{0.5f, 0.5f};
    /// Point of the element placed at the anchor, as fractions of its own size (0,0 = top-left).
    Vec2 pivot{0.5f, 0.5f};
    /// Distance from the anchor point to the pivot, in pixels.
    Vec2 offset;
    /// Width and height in pixels (ignored when stretched).
    Vec2 size{100.0f, 100.0f};
    /// When true the element fills the parent box less the margins; offset still shifts it.
    bool stretch = false;
    /// Margins used when stretched.
    UIMargins margins;

    /// An element of a size whose pivot sits at the anchor point plus an offset.
    static UILayout At(Vec2 anchor, Vec2 size, Vec2 offset = {}, Vec2 pivot = {0.5f, 0.5f}) {
        UILayout l;
        l.anchor = anchor;
        l.pivot = pivot;
        l.offset = offset;
        l.size = size;
        return l;
    }
    /// An element of a size centred in its parent, moved by an offset.
    static UILayout Centered(Vec2 size, Vec2 offset = {}) { return At({0.5f, 0.5f}, size, offset); }
    /// An element filling its parent less the margins.
    static UILayout Fill(UIMargins margins = {}) {
        UILayout l;
        l.stretch = true;
        l.margins = margins;
        return l;
    }
};

}  // namespace engine
