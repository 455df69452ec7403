/*
 * Paints shapes into a grid of packed pixels. The shape fills work out which pixels they cover and
 * pass each to Blend, which reads with Get and stores through Set. Colours are rounded to 8 bits
 * per channel at every store, so repeated blends work from rounded values.
 */
#include "platform/core/Image.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Negative sizes become 0, and pixels_ is sized from the clamped members, which the class declares
// before it.
Image::Image(int width, int height, Color fill)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), fill.ToRgba8()) {}

void Image::Set(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<size_t>(y) * width_ + x] = c.ToRgba8();
}

Color Image::Get(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    const uint32_t p = pixels_[static_cast<size_t>(y) * width_ + x];
    return {((p >> 24) & 0xFF) / 255.0f, ((p >> 16) & 0xFF) / 255.0f, ((p >> 8) & 0xFF) / 255.0f, (p & 0xFF) / 255.0f};
}

void Image::Blend(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const Color d = Get(x, y);
    // Half-opaque white over opaque black gives a = 0.5 + 1 * 0.5 = 1 and channels of 0.5, stored
    // as 128. Dividing by a keeps the stored colour unmultiplied by alpha.
    const float a = c.a + d.a * (1.0f - c.a);
    // Two fully transparent colours would make mix divide zero by zero.
    if (a <= 0.0f) return;
    auto mix = [&](float s, float t) { return (s * c.a + t * d.a * (1.0f - c.a)) / a; };
    Set(x, y, {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), a});
}

void Image::FillRect(int x, int y, int w, int h, Color c) {
    for (int j = std::max(0, y); j < std::min(height_, y + h); ++j)
        for (int i = std::max(0, x); i < std::min(width_, x + w); ++i) Blend(i, j, c);
}

void Image::FillEllipse(float cx, float cy, float rx, float ry, Color c) {
    if (rx <= 0 || ry <= 0) return;
    const int x0 = static_cast<int>(std::floor(cx - rx)), x1 = static_cast<int>(std::ceil(cx + rx));
    const int y0 = static_cast<int>(std::floor(cy - ry)), y1 = static_cast<int>(std::ceil(cy + ry));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            // Coverage is tested at the pixel's centre. With centre (2, 2) and radii 2, pixel (0,
            // 0) gives 0.5625 + 0.5625 = 1.125 and is skipped, while (1, 0) gives 0.625 and is
            // painted.
            const float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
            if (dx * dx + dy * dy <= 1.0f) Blend(x, y, c);
        }
}

void Image::FillTriangle(Vec2 a, Vec2 b, Vec2 c, Color col) {
    const int x0 = static_cast<int>(std::floor(std::min({a.x, b.x, c.x})));
    const int x1 = static_cast<int>(std::ceil(std::max({a.x, b.x, c.x})));
    const int y0 = static_cast<int>(std::floor(std::min({a.y, b.y, c.y})));
    const int y1 = static_cast<int>(std::ceil(std::max({a.y, b.y, c.y})));
    auto edge = [](Vec2 p, Vec2 q, Vec2 r) { return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x); };
    // The area is signed by the winding order, and dividing by it makes the weights positive
    // inside for both orders. Corners (0,0), (2,0), (0,2) give 4, and swapping the last two gives
    // -4.
    const float area = edge(a, b, c);
    if (area == 0.0f) return;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const Vec2 p{x + 0.5f, y + 0.5f};
            const float w0 = edge(b, c, p) / area, w1 = edge(c, a, p) / area, w2 = edge(a, b, p) / area;
            if (w0 >= 0 && w1 >= 0 && w2 >= 0) Blend(x, y, col);
        }
}

}  // namespace engine
