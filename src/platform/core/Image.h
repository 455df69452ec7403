#pragma once
// CPU pixels painted by code (animal looks, tiles, icons); the renderer turns them into textures.

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

/// A width x height grid of RGBA pixels, row 0 at the top.
class Image {
public:
    Image() = default;
    Image(int width, int height, Color fill = {0, 0, 0, 0});

    /// Width in pixels.
    int Width() const { return width_; }
    /// Height in pixels.
    int Height() const { return height_; }
    /// Packed 0xRRGGBBAA pixels, row by row.
    const std::vector<uint32_t>& Pixels() const { return pixels_; }
    /// Sets one pixel; outside the image is ignored.
    void Set(int x, int y, Color c);
    /// Blends a colour over one pixel by its alpha; outside the image is ignored.
    void Blend(int x, int y, Color c);
    /// Reads one pixel (transparent outside).
    Color Get(int x, int y) const;
    /// Fills an axis-aligned rectangle of pixels.
    void FillRect(int x, int y, int w, int h, Color c);
    /// Fills an ellipse centred at (cx, cy) with radii rx, ry.
    void FillEllipse(float cx, float cy, float rx, float ry, Color c);
    /// Fills a triangle.
    void FillTriangle(Vec2 a, Vec2 b, Vec2 c, Color col);

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint32_t> pixels_;
};

}  // namespace engine
