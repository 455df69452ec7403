#pragma once
// What a panel looks like over one animation state: opacity, scale and offset each run from a
// start value to an end value over the state's length. Parts left unset are not touched.

#include <optional>

#include "platform/animation/Easing.h"
#include "platform/core/Math.h"

namespace engine {

/// A tween of a panel's opacity, scale and offset across a state.
struct TweenLook {
    /// A value running from `from` to `to`.
    template <class T>
    struct Span {
        T from;
        T to;
    };

    /// Panel opacity over the state.
    std::optional<Span<float>> opacity;
    /// UIRect animated scale over the state.
    std::optional<Span<float>> scale;
    /// UIRect animated offset (pixels) over the state.
    std::optional<Span<Vec2>> offset;
    /// The curve progress follows.
    Easing easing = Easing::Linear;

    /// Sets the opacity span.
    TweenLook& Opacity(float from, float to) {
        opacity = Span<float>{from, to};
        return *this;
    }
    /// Sets the scale span.
    TweenLook& Scale(float from, float to) {
        scale = Span<float>{from, to};
        return *this;
    }
    /// Sets the offset span.
    TweenLook& Offset(Vec2 from, Vec2 to) {
        offset = Span<Vec2>{from, to};
        return *this;
    }
    /// Sets the easing.
    TweenLook& Ease(Easing curve) {
        easing = curve;
        return *this;
    }

    /// A span's value at eased progress t (0 = from, 1 = to).
    static float At(const Span<float>& span, float t) { return span.from + (span.to - span.from) * t; }
    /// A span's value at eased progress t (0 = from, 1 = to).
    static Vec2 At(const Span<Vec2>& span, float t) {
        return {At(Span<float>{span.from.x, span.to.x}, t), At(Span<float>{span.from.y, span.to.y}, t)};
    }
};

/// A component that shows looks: the animator on its object hands it each frame's look and the
/// eased progress through it. UI panels and rects are look targets, so the animator knows no UI.
class LookTarget {
public:
    virtual ~LookTarget() = default;
    /// Shows the parts of `look` this target owns at eased progress t.
    virtual void ShowLook(const TweenLook& look, float t) = 0;
};

}  // namespace engine
