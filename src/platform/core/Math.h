#pragma once
// Small value types shared by every service: vectors in world units, rectangles, colours.

#include <cmath>
#include <cstdint>

namespace engine {

/// A 2D vector in world units (metres) or reference pixels, by context.
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Vec2&) const = default;
    /// Length of the vector.
    float Length() const { return std::sqrt(x * x + y * y); }
};

/// A 3D position; the game reads z but the world is flat, so z only orders drawing.
struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr bool operator==(const Vec3&) const = default;
    /// The x and y parts.
    constexpr Vec2 XY() const { return {x, y}; }
};

/// An axis-aligned rectangle: lower-left corner (x, y), width w, height h.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;

    /// True when the point lies inside or on the edge.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    /// Centre of the rectangle.
    constexpr Vec2 Center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    constexpr bool operator==(const Rect&) const = default;
};

/// An RGBA colour with components from 0 to 1.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr bool operator==(const Color&) const = default;
    /// Packs the colour as 0xRRGGBBAA.
    uint32_t ToRgba8() const;
    /// A colour from 0xRRGGBB and an opacity.
    static Color FromHex(uint32_t rgb, float alpha = 1.0f);
};

}  // namespace engine
