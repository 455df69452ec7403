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
};

}  // namespace engine
