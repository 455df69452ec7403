#include "IconPainter.h"

#include <algorithm>
#include <cmath>

#include "scene/art/AnimalPainter.h"

namespace tools {

namespace {

const engine::Color kSky = engine::Color::FromHex(0x8FD3F4);
const engine::Color kGrass = engine::Color::FromHex(0x5DBB4A);
const engine::Color kRim = engine::Color::FromHex(0xF5B83D);
// The tile's corner radius and rim, the animal's size and the grass, as shares of the icon's size.
constexpr float kCornerShare = 0.18f;
constexpr float kRimShare = 0.04f;
constexpr float kAnimalShare = 0.78f;
constexpr float kGrassShare = 0.22f;

// Distance outside a rounded square of `size` with corner radius `r` (negative inside).
float OutsideRoundedSquare(float x, float y, float size, float r) {
    const float dx = std::max({r - x, x - (size - r), 0.0f});
    const float dy = std::max({r - y, y - (size - r), 0.0f});
    return std::hypot(dx, dy) - r;
}

void PaintTile(engine::Image& icon) {
    const float size = static_cast<float>(icon.Width());
    const float corner = size * kCornerShare, rim = size * kRimShare;
    for (int y = 0; y < icon.Height(); ++y)
        for (int x = 0; x < icon.Width(); ++x) {
            const float outside = OutsideRoundedSquare(x + 0.5f, y + 0.5f, size, corner);
            if (outside > 0.0f) continue;
            const bool grass = y >= size * (1.0f - kGrassShare);
            icon.Set(x, y, outside > -rim ? kRim : grass ? kGrass : kSky);
        }
}

// Draws the portrait standing on the grass line.
void PaintAnimal(engine::Image& icon, const engine::Image& portrait) {
    const float size = static_cast<float>(icon.Width());
    const int left = (icon.Width() - portrait.Width()) / 2;
    const int top = static_cast<int>(size * (1.0f - kGrassShare * 0.6f)) - portrait.Height();
    for (int y = 0; y < portrait.Height(); ++y)
        for (int x = 0; x < portrait.Width(); ++x) icon.Blend(left + x, top + y, portrait.Get(x, y));
}

}  // namespace

engine::Image PaintIcon(const scene::AnimalDef& animal, int size) {
    engine::Image icon(size, size);
    PaintTile(icon);
    // The painter paints at any size, so the portrait is sharp at the icon's.
    PaintAnimal(icon,
                scene::AnimalPainter::Paint(animal.look, static_cast<int>(static_cast<float>(size) * kAnimalShare)));
    return icon;
}

}  // namespace tools
