#pragma once
// Colour arithmetic for painted art: shades for outlines and shadows, tints for highlights.

#include <algorithm>

#include "platform/core/Math.h"

namespace scene {

/// The colour with its red, green and blue multiplied by f (f < 1 darkens).
inline engine::Color Shade(engine::Color c, float f) {
    return {std::clamp(c.r * f, 0.0f, 1.0f), std::clamp(c.g * f, 0.0f, 1.0f), std::clamp(c.b * f, 0.0f, 1.0f), c.a};
}

/// The colour moved towards white by t (0 keeps it, 1 is white).
inline engine::Color Tint(engine::Color c, float t) {
    return {c.r + (1.0f - c.r) * t, c.g + (1.0f - c.g) * t, c.b + (1.0f - c.b) * t, c.a};
}

/// A blend from a (t = 0) to b (t = 1).
inline engine::Color Mix(engine::Color a, engine::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

/// The colour with another opacity.
inline engine::Color WithAlpha(engine::Color c, float a) { return {c.r, c.g, c.b, a}; }

/// A colour from 0xRRGGBB.
inline engine::Color Rgb(uint32_t rgb) { return engine::Color::FromHex(rgb); }

/// The outline colour of a fill: a deep shade of it, so outlines read as edges of the same part.
inline engine::Color OutlineOf(engine::Color fill) { return Shade(Mix(fill, Rgb(0x2A2238), 0.35f), 0.5f); }

}  // namespace scene
