/*
 * Builds the set of sprites the world is drawn with, each from a small painting function and a
 * size in world units. Create runs once through the whole set: Make turns a size into pixels and
 * wraps a painter in a sprite, and the painter runs only when the pixels are asked for. Theme
 * looks are built from the grass and dirt sprites, and seams from the theme looks, so that order
 * matters. Painters place shapes mainly by fractions of the image, row 0 is the top, and later
 * shapes cover earlier ones. ThemeOf and LooksOf then look up the finished lists by theme.
 */
#include "scene/world/WorldArt.h"

#include <cmath>
#include <string>

#include "scene/world/CellHash.h"
#include "scene/world/MarkerArt.h"
#include "scene/world/PersonArt.h"

namespace scene {
namespace {

using engine::Color;
using engine::Image;
using engine::Vec2;

Color Hex(uint32_t rgb, float alpha = 1.0f) { return Color::FromHex(rgb, alpha); }

// Rounds to the nearest pixel, so a product landing just under a whole number does not lose one:
// 0.16 units gives 24 pixels. The lower bound of 1 keeps a tiny or zero size from making an empty
// image.
int Pixels(float worldUnits) {
    return std::max(1, static_cast<int>(std::lround(worldUnits * WorldArt::kPixelsPerUnit)));
}

// A sprite whose painter gets an image of the sprite's pixel size.
engine::SpritePtr Make(const std::string& name, Vec2 size, Vec2 pivot, std::function<void(Image&)> paint) {
    const int w = Pixels(size.x), h = Pixels(size.y);
    // The size in world units goes to the sprite at once, while the closure holds its own copies
    // of w, h and the painter, because it runs after Make has returned. A painter must therefore
    // not capture references to locals of its caller.
    return std::make_shared<engine::Sprite>(
        name, size,
        [w, h, paint] {
            Image img(w, h);
            paint(img);
            return img;
        },
        pivot);
}

// A cheap fixed hash, so speckles are the same on every run.
void PaintDirt(Image& img, int fromRow) {
    // Rows above fromRow are left untouched, which lets PaintGrass put its own band there. Plain
    // dirt passes 0 and fills the whole image.
    img.FillRect(0, fromRow, img.Width(), img.Height() - fromRow, Hex(0x8A5A36));
    for (int y = fromRow; y < img.Height(); ++y)
        for (int x = 0; x < img.Width(); ++x) {
            // The hash takes pixel positions inside the image, so every dirt tile has the same
            // speckles. Of the 23 possible remainders, 0 gives a dark speck, 1 a light one, and
            // the rest keep the base colour.
            const unsigned h = CellHash(x, y) % 23;
            if (h == 0) img.Set(x, y, Hex(0x6E4527));
            if (h == 1) img.Set(x, y, Hex(0xA0703F));
        }
}

// Lays dirt first, then grass over the top quarter. At 24 pixels the band is rows 0 to 5, its dark
// lower edge rows 4 and 5, and the blades start at row 6 and hang 2 to 4 rows down. The light
// strip on rows 0 and 1 comes last.
void PaintGrass(Image& img) {
    const int band = img.Height() / 4;
    PaintDirt(img, band);
    img.FillRect(0, 0, img.Width(), band, Hex(0x5DBB4A));
    img.FillRect(0, band - 2, img.Width(), 2, Hex(0x3F8F35));
    // Blades hanging over the dirt edge.
    for (int x = 1; x < img.Width(); x += 4)
        img.FillRect(x, band, 2, 2 + static_cast<int>(CellHash(x, 1) % 3), Hex(0x3F8F35));
    img.FillRect(0, 0, img.Width(), 2, Hex(0x8FE070));
}

// Two bricks lie over one long brick, and the gaps between them show the base fill as mortar. At
// 48 by 24 pixels the upper bricks cover columns 1 to 22 and 25 to 46 on rows 1 to 10, and the
// lower one covers columns 1 to 46 on rows 13 to 22.
void PaintPigFloor(Image& img) {
    const int w = img.Width(), h = img.Height();
    img.FillRect(0, 0, w, h, Hex(0x6E5A4C));  // mortar
    img.FillRect(1, 1, w / 2 - 2, h / 2 - 2, Hex(0xD9A7A0));
    img.FillRect(w / 2 + 1, 1, w / 2 - 2, h / 2 - 2, Hex(0xCF9A93));
    img.FillRect(1, h / 2 + 1, w - 2, h / 2 - 2, Hex(0xD4A19A));
    // A crack hints that a smash breaks it.
    for (int i = 0; i < h / 2; ++i) img.Set(w / 3 + (i % 3), h / 2 + i / 1, Hex(0x7A5048));
}

// A wooden crate braced with a pink cross: a pig coming down hard breaks it.
void PaintPigBlock(Image& img) {
    const int w = img.Width(), h = img.Height();
    img.FillRect(0, 0, w, h, Hex(0x7A4E2C));
    img.FillRect(2, 2, w - 4, h - 4, Hex(0xC48A52));
    for (int i = 2; i < w - 2; ++i) {
        // Scales the column to a row so the brace runs corner to corner even if the block is not
        // square. At 24 by 24 the factor is 19/19, so y equals i. The width must not be 5, which
        // would make the divisor zero.
        const int y = 2 + (i - 2) * (h - 5) / (w - 5);
        img.FillRect(i, y, 1, 2, Hex(0xF08FA5));
        // The second arm is the first one flipped top to bottom: at 24 pixels it starts at row 20
        // for i = 2 and climbs to row 1 for i = 21.
        img.FillRect(i, h - 1 - y - 1, 1, 2, Hex(0xF08FA5));
    }
}

// A grey stone with a crack across it: a goat's horns break it.
void PaintGoatBlock(Image& img) {
    const int w = img.Width(), h = img.Height();
    img.FillRect(0, 0, w, h, Hex(0x55585E));
    img.FillRect(1, 1, w - 2, h - 2, Hex(0x9EA3AA));
    img.FillRect(2, 2, w - 4, 2, Hex(0xC3C7CD));
    // The offset zigzags in runs of three: 0, 1, 2, then 2, 1, 0. Less 1, that keeps the crack
    // within one pixel of the middle, so at 24 pixels it visits columns 11, 12, 13, 13, 12, 11 and
    // repeats.
    for (int i = 0; i < h - 4; ++i) img.Set(w / 2 + ((i / 3) % 2 == 0 ? i % 3 : 2 - i % 3) - 1, 2 + i, Hex(0x4A4D52));
}

void PaintWater(Image& img) {
    const int w = img.Width(), h = img.Height();
    for (int y = 0; y < h; ++y) {
        // t is 0 at the surface and stays just below 1 at the last row, so the water darkens with
        // depth while its opacity holds at 0.92.
        const float t = static_cast<float>(y) / static_cast<float>(h);
        img.FillRect(0, y, w, 1, Color{0.22f - 0.12f * t, 0.55f - 0.25f * t, 0.90f - 0.30f * t, 0.92f});
    }
    // The rounded sine is -1, 0 or 1, so the bright ripple stays on rows 0 to 2. It is drawn after
    // the gradient, which would otherwise cover it.
    for (int x = 0; x < w; ++x) img.Set(x, 1 + static_cast<int>(std::lround(std::sin(x * 0.7) * 1.0)), Hex(0xCFEFFF));
    img.FillRect(w / 4, h / 3, w / 3, 1, Hex(0x9AD8FF, 0.7f));
}

void PaintPit(Image& img) {
    const int w = img.Width(), h = img.Height();
    for (int y = 0; y < h; ++y) {
        const float t = static_cast<float>(y) / static_cast<float>(h);
        // Blends two browns by depth, with weights that sum to 1. Halfway down, red is 0.36 * 0.5
        // + 0.08 * 0.5 = 0.22.
        img.FillRect(0, y, w, 1,
                     Color{0.36f * (1.0f - t) + 0.08f * t, 0.23f * (1.0f - t) + 0.05f * t,
                           0.14f * (1.0f - t) + 0.04f * t, 1.0f});
    }
    // Roots and stones on the shaft walls.
    for (int y = 2; y < h; y += 7) {
        // This brown is close to the shaft's top colour, so the marks hardly show near the surface
        // and stand out more as the shaft darkens. The right-hand marks sit three rows lower, so
        // the two walls do not line up.
        img.FillRect(0, y, 2, 1, Hex(0x5A3A22));
        img.FillRect(w - 2, y + 3, 2, 1, Hex(0x5A3A22));
    }
}

// Works from the width alone, so the image is expected to be square. The darker disc is drawn
// first and stays visible as a rim around the face, which has 0.82 of its radius. The bar is kept
// at least 2 pixels wide so it survives at small sizes.
void PaintCoin(Image& img) {
    const float c = img.Width() * 0.5f, r = img.Width() * 0.48f;
    img.FillEllipse(c, c, r, r, Hex(0xB9861B));
    img.FillEllipse(c, c, r * 0.82f, r * 0.82f, Hex(0xF5C542));
    img.FillRect(static_cast<int>(c - r * 0.12f), static_cast<int>(c - r * 0.5f),
                 std::max(2, static_cast<int>(r * 0.24f)), static_cast<int>(r), Hex(0xC99A25));
    img.FillEllipse(c - r * 0.35f, c - r * 0.35f, r * 0.18f, r * 0.18f, Hex(0xFFF3C0));
}

void PaintDiamond(Image& img) {
    const float w = static_cast<float>(img.Width()), h = static_cast<float>(img.Height());
    img.FillTriangle({w * 0.1f, h * 0.38f}, {w * 0.9f, h * 0.38f}, {w * 0.5f, h * 0.95f}, Hex(0x2FA8D8));
    // The upper part is a trapezoid made of two triangles in one colour. They share the edge from
    // (0.3, 0.1) to (0.9, 0.38), so changing one corner means changing it in both.
    img.FillTriangle({w * 0.1f, h * 0.38f}, {w * 0.3f, h * 0.1f}, {w * 0.9f, h * 0.38f}, Hex(0x7FDDF5));
    img.FillTriangle({w * 0.3f, h * 0.1f}, {w * 0.7f, h * 0.1f}, {w * 0.9f, h * 0.38f}, Hex(0x7FDDF5));
    img.FillTriangle({w * 0.3f, h * 0.38f}, {w * 0.7f, h * 0.38f}, {w * 0.5f, h * 0.85f}, Hex(0x58C6EC));
    img.FillEllipse(w * 0.36f, h * 0.22f, w * 0.06f, h * 0.05f, Hex(0xFFFFFF));
}

void PaintHeart(Image& img, Color fill, Color edge) {
    const float w = static_cast<float>(img.Width()), h = static_cast<float>(img.Height());
    // The same shape is drawn twice, first full size in the edge colour, then at 0.82 in the fill
    // colour, which leaves an outline. Lobe centres and the triangle's top line do not move with
    // the scale; the tip goes from 0.94 to about 0.85 of the height.
    for (int pass = 0; pass < 2; ++pass) {
        const Color c = pass == 0 ? edge : fill;
        const float s = pass == 0 ? 1.0f : 0.82f;
        img.FillEllipse(w * 0.30f, h * 0.34f, w * 0.25f * s, h * 0.25f * s, c);
        img.FillEllipse(w * 0.70f, h * 0.34f, w * 0.25f * s, h * 0.25f * s, c);
        img.FillTriangle({w * (0.5f - 0.46f * s), h * 0.42f}, {w * (0.5f + 0.46f * s), h * 0.42f},
                         {w * 0.5f, h * (0.42f + 0.52f * s)}, c);
    }
    img.FillEllipse(w * 0.28f, h * 0.28f, w * 0.08f, h * 0.07f, Hex(0xFFFFFF, 0.8f));
}

void PaintGoods(Image& img) {  // a speckled egg
    const float w = static_cast<float>(img.Width()), h = static_cast<float>(img.Height());
    img.FillEllipse(w * 0.5f, h * 0.55f, w * 0.36f, h * 0.44f, Hex(0xC9B79A));
    img.FillEllipse(w * 0.5f, h * 0.55f, w * 0.32f, h * 0.40f, Hex(0xFFF6E4));
    img.FillEllipse(w * 0.38f, h * 0.40f, w * 0.06f, h * 0.05f, Hex(0xFFFFFF));
}

// Half-transparent magenta, shared by the slot and tall character placeholders, fills the whole
// image so the sprite's full extent can be seen.
void PaintPlaceholder(Image& img) { img.FillRect(0, 0, img.Width(), img.Height(), Hex(0xFF00FF, 0.5f)); }

void PaintTrap(Image& img) {
    const float w = static_cast<float>(img.Width()), h = static_cast<float>(img.Height());
    // The height given here runs past the bottom edge, as it does for the flower stem, tree trunk
    // and fence post, so these painters count on FillRect stopping at the image border.
    img.FillRect(0, static_cast<int>(h * 0.75f), img.Width(), img.Height(), Hex(0x6B5B4B));
    img.FillEllipse(w * 0.5f, h * 0.8f, w * 0.46f, h * 0.55f, Hex(0xA4A9B0));
    img.FillEllipse(w * 0.5f, h * 0.85f, w * 0.36f, h * 0.38f, Color{0, 0, 0, 0});
    img.FillRect(static_cast<int>(w * 0.14f), static_cast<int>(h * 0.55f), static_cast<int>(w * 0.72f),
                 static_cast<int>(h * 0.45f), Hex(0x3A3A3A));
    // Five teeth stand on the top edge of the dark bar at 0.55 of the height. Each is 0.12 wide on
    // a 0.15 step, which leaves a gap of 0.03 of the width between them.
    for (int i = 0; i < 5; ++i) {
        const float x = w * (0.18f + 0.15f * i);
        img.FillTriangle({x, h * 0.55f}, {x + w * 0.12f, h * 0.55f}, {x + w * 0.06f, h * 0.2f}, Hex(0xF2F4F6));
    }
    img.FillEllipse(w * 0.5f, h * 0.85f, w * 0.08f, h * 0.12f, Hex(0xD8413A));  // the trigger plate
}

void PaintDog(Image& img) {  // facing left
    const float w = static_cast<float>(img.Width()), h = static_cast<float>(img.Height());
    const Color fur = Hex(0xA86B3A), dark = Hex(0x6E4222);
    // The dark legs are the far pair and go in before the body, which covers their tops. The near
    // pair follows after the body, each leg 0.08 of the width further left, so both pairs show.
    img.FillRect(static_cast<int>(w * 0.30f), static_cast<int>(h * 0.62f), static_cast<int>(w * 0.08f),
                 static_cast<int>(h * 0.38f), dark);
    img.FillRect(static_cast<int>(w * 0.72f), static_cast<int>(h * 0.62f), static_cast<int>(w * 0.08f),
                 static_cast<int>(h * 0.38f), dark);
    img.FillEllipse(w * 0.55f, h * 0.55f, w * 0.32f, h * 0.22f, fur);
    img.FillRect(static_cast<int>(w * 0.22f), static_cast<int>(h * 0.62f), static_cast<int>(w * 0.08f),
                 static_cast<int>(h * 0.38f), fur);
    img.FillRect(static_cast<int>(w * 0.64f), static_cast<int>(h * 0.62f), static_cast<int>(w * 0.08f),
                 static_cast<int>(h * 0.38f), fur);
    img.FillTriangle({w * 0.85f, h * 0.45f}, {w * 0.98f, h * 0.12f}, {w * 0.90f, h * 0.52f}, fur);  // tail up
    img.FillEllipse(w * 0.22f, h * 0.32f, w * 0.16f, h * 0.22f, fur);
    img.FillEllipse(w * 0.09f, h * 0.40f, w * 0.09f, h * 0.10f, Hex(0xC98D5A));   // muzzle
    img.FillEllipse(w * 0.03f, h * 0.36f, w * 0.03f, h * 0.04f, Hex(0x1E1E1E));   // nose
    img.FillEllipse(w * 0.30f, h * 0.26f, w * 0.07f, h * 0.16f, dark);            // ear
    img.FillEllipse(w * 0.17f, h * 0.26f, w * 0.025f, h * 0.04f, Hex(0x1E1E1E));  // eye
    // The red collar comes after the body and head because it lies across the place where they
    // meet.
    img.FillRect(static_cast<int>(w * 0.32f), static_cast<int>(h * 0.46f), static_cast<int>(w * 0.10f),
                 static_cast<int>(h * 0.06f), Hex(0xD23A3A));
}

void PaintCat(Image& img) {  // facing left, tail up
    const float w = static_cast<float>(img.Width()), h = static_cast<float>(img.Height());
    const Color fur = Hex(0x7D7F86), light = Hex(0xB8BAC0);
    img.FillRect(static_cast<int>(w * 0.24f), static_cast<int>(h * 0.70f), static_cast<int>(w * 0.08f),
                 static_cast<int>(h * 0.30f), fur);
    img.FillRect(static_cast<int>(w * 0.66f), static_cast<int>(h * 0.70f), static_cast<int>(w * 0.08f),
                 static_cast<int>(h * 0.30f), fur);
    img.FillEllipse(w * 0.52f, h * 0.65f, w * 0.30f, h * 0.20f, fur);
    img.FillRect(static_cast<int>(w * 0.84f), static_cast<int>(h * 0.10f), static_cast<int>(w * 0.08f),
                 static_cast<int>(h * 0.55f), fur);
    img.FillEllipse(w * 0.24f, h * 0.40f, w * 0.20f, h * 0.20f, fur);
    // The ears' lower corners lie inside the head ellipse or close to its edge, and they share the
    // fur colour, so head and ears read as one outline.
    img.FillTriangle({w * 0.08f, h * 0.32f}, {w * 0.16f, h * 0.05f}, {w * 0.26f, h * 0.26f}, fur);
    img.FillTriangle({w * 0.24f, h * 0.24f}, {w * 0.36f, h * 0.04f}, {w * 0.42f, h * 0.30f}, fur);
    img.FillEllipse(w * 0.14f, h * 0.48f, w * 0.07f, h * 0.06f, light);
    img.FillEllipse(w * 0.16f, h * 0.37f, w * 0.03f, h * 0.05f, Hex(0xE8D43A));
    img.FillEllipse(w * 0.30f, h * 0.37f, w * 0.03f, h * 0.05f, Hex(0xE8D43A));
}

void PaintFlag(Image& img, bool finish) {
    const float w = static_cast<float>(img.Width()), h = static_cast<float>(img.Height());
    img.FillRect(static_cast<int>(w * 0.12f), 0, std::max(2, static_cast<int>(w * 0.10f)), img.Height(), Hex(0x8C8C8C));
    // Both radii use the width, so the knob stays round on an image much taller than wide. Its
    // centre at 0.17 is the middle of the pole, 0.12 plus half of 0.10.
    img.FillEllipse(w * 0.17f, h * 0.02f, w * 0.10f, w * 0.10f, Hex(0xE6C35C));
    if (!finish) {
        img.FillTriangle({w * 0.22f, h * 0.05f}, {w * 0.98f, h * 0.17f}, {w * 0.22f, h * 0.30f}, Hex(0x3DBA5A));
        img.FillTriangle({w * 0.22f, h * 0.10f}, {w * 0.70f, h * 0.17f}, {w * 0.22f, h * 0.24f}, Hex(0x62D47C));
        return;
    }
    // The cell size comes from the width and serves both axes, so the checks are square. At 24 by
    // 60 pixels a cell is 4, and the cloth covers columns 5 to 20 and rows 2 to 17.
    const int x0 = static_cast<int>(w * 0.22f), cell = std::max(2, static_cast<int>(w * 0.19f));
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            img.FillRect(x0 + col * cell, static_cast<int>(h * 0.04f) + row * cell, cell, cell,
                         (row + col) % 2 ? Hex(0x1E1E1E) : Hex(0xF4F4F4));
}

void PaintFlower(Image& img) {
    const float w = static_cast<float>(img.Width()), h = static_cast<float>(img.Height());
    img.FillRect(static_cast<int>(w * 0.45f), static_cast<int>(h * 0.4f), std::max(1, static_cast<int>(w * 0.1f)),
                 img.Height(), Hex(0x3F8F35));
    for (int i = 0; i < 5; ++i) {
        // 1.2566 is a fifth of a full turn in radians, so the five petals are evenly spaced. The
        // centre disc is drawn afterwards to cover their inner ends.
        const float a = static_cast<float>(i) * 1.2566f;
        img.FillEllipse(w * 0.5f + std::cos(a) * w * 0.22f, h * 0.3f + std::sin(a) * h * 0.18f, w * 0.16f, h * 0.13f,
                        Hex(0xF28DB2));
    }
    img.FillEllipse(w * 0.5f, h * 0.3f, w * 0.13f, h * 0.11f, Hex(0xF9D648));
}

void PaintBush(Image& img) {
    const float w = static_cast<float>(img.Width()), h = static_cast<float>(img.Height());
    img.FillEllipse(w * 0.28f, h * 0.62f, w * 0.26f, h * 0.38f, Hex(0x3E8E3A));
    img.FillEllipse(w * 0.70f, h * 0.60f, w * 0.28f, h * 0.40f, Hex(0x3E8E3A));
    img.FillEllipse(w * 0.50f, h * 0.45f, w * 0.30f, h * 0.45f, Hex(0x4FA846));
    img.FillEllipse(w * 0.42f, h * 0.32f, w * 0.10f, h * 0.12f, Hex(0x74C766));
    img.FillEllipse(w * 0.66f, h * 0.50f, w * 0.04f, h * 0.07f, Hex(0xD8413A));
    img.FillEllipse(w * 0.30f, h * 0.60f, w * 0.04f, h * 0.07f, Hex(0xD8413A));
}

void PaintTree(Image& img) {
    const float w = static_cast<float>(img.Width()), h = static_cast<float>(img.Height());
    // The trunk starts at 0.45 of the height while the crown reaches down to 0.58. The crown is
    // painted later and hides the trunk's cut top.
    img.FillRect(static_cast<int>(w * 0.42f), static_cast<int>(h * 0.45f), static_cast<int>(w * 0.16f), img.Height(),
                 Hex(0x7A4E2C));
    img.FillRect(static_cast<int>(w * 0.47f), static_cast<int>(h * 0.50f), static_cast<int>(w * 0.04f), img.Height(),
                 Hex(0x5E3B20));
    img.FillEllipse(w * 0.50f, h * 0.30f, w * 0.46f, h * 0.28f, Hex(0x2F7D3A));
    img.FillEllipse(w * 0.32f, h * 0.36f, w * 0.26f, h * 0.16f, Hex(0x3A9446));
    img.FillEllipse(w * 0.66f, h * 0.24f, w * 0.26f, h * 0.16f, Hex(0x3A9446));
    img.FillEllipse(w * 0.44f, h * 0.16f, w * 0.16f, h * 0.08f, Hex(0x5DB766));
}

void PaintFence(Image& img) {
    const float w = static_cast<float>(img.Width()), h = static_cast<float>(img.Height());
    const Color wood = Hex(0xC89B63), grain = Hex(0x9C7343);
    // The rails run the full width, so fences set side by side join into unbroken rails. The
    // post's pointed top begins at 0.13 of the height, just below the post's own top at 0.12, so
    // no gap opens between them.
    img.FillRect(0, static_cast<int>(h * 0.30f), img.Width(), static_cast<int>(h * 0.14f), wood);
    img.FillRect(0, static_cast<int>(h * 0.62f), img.Width(), static_cast<int>(h * 0.14f), wood);
    img.FillRect(static_cast<int>(w * 0.36f), static_cast<int>(h * 0.12f), static_cast<int>(w * 0.28f), img.Height(),
                 wood);
    img.FillTriangle({w * 0.36f, h * 0.13f}, {w * 0.64f, h * 0.13f}, {w * 0.5f, 0.0f}, wood);
    img.FillRect(static_cast<int>(w * 0.46f), static_cast<int>(h * 0.2f), 1, img.Height(), grain);
}

}  // namespace

// Fills a mutable WorldArt and hands it out as const, so callers share one finished set. Only
// sizes, pivots and closures are set up for the sprites made here.
std::shared_ptr<const WorldArt> WorldArt::Create() {
    auto art = std::make_shared<WorldArt>();
    const float cell = 0.16f;
    // Pivots are fractions of the sprite with y counted from the bottom, the opposite of image
    // rows. Things that stand on the ground use feet, and tiles and most pickups use centre.
    const Vec2 centre{0.5f, 0.5f}, feet{0.5f, 0.0f};
    art->grassTile = Make("Grass Tile", {cell, cell}, centre, PaintGrass);
    art->dirtTile = Make("Dirt Tile", {cell, cell}, centre, [](Image& img) { PaintDirt(img, 0); });
    art->pigFloorTile = Make("Pig Floor Tile", {2.0f * cell, cell}, centre, PaintPigFloor);
    art->pigBlock = Make("Pig Block", {cell, cell}, centre, PaintPigBlock);
    art->goatBlock = Make("Goat Block", {cell, cell}, centre, PaintGoatBlock);
    // Water and pit have their pivot on the top edge, so they hang down from the point where they
    // are placed. They are one cell wide and three and nine cells deep, or 72 and 216 pixels.
    art->water = Make("Water", {cell, 0.48f}, {0.5f, 1.0f}, PaintWater);
    art->pit = Make("Pit", {cell, 1.44f}, {0.5f, 1.0f}, PaintPit);
    art->coin = Make("Coin", {0.12f, 0.12f}, centre, PaintCoin);
    art->diamond = Make("Diamond", {0.12f, 0.12f}, centre, PaintDiamond);
    art->heart =
        Make("Heart", {0.13f, 0.12f}, centre, [](Image& img) { PaintHeart(img, Hex(0xE8424A), Hex(0x9A1F28)); });
    art->goldenHeart =
        Make("Golden Heart", {0.13f, 0.12f}, centre, [](Image& img) { PaintHeart(img, Hex(0xF7C83A), Hex(0xB07F12)); });
    art->goods = Make("Goods", {0.10f, 0.13f}, centre, PaintGoods);
    art->slotPlaceholder = Make("Slot Placeholder", {0.12f, 0.12f}, centre, PaintPlaceholder);
    art->trap = Make("Trap", {0.18f, 0.10f}, feet, PaintTrap);
    art->dog = Make("Dog", {0.30f, 0.20f}, feet, PaintDog);
    art->cat = Make("Cat", {0.18f, 0.16f}, feet, PaintCat);
    // The person painter returns an image of its own, which replaces the blank one, so it must be
    // given the same width and height.
    art->kid =
        Make("Kid", {0.15f, 0.25f}, feet, [](Image& img) { img = PersonArt::PaintKid(img.Width(), img.Height()); });
    art->tallPlaceholder = Make("Tall Placeholder", {0.20f, 0.40f}, feet, PaintPlaceholder);
    // The pivot's x of 0.17 matches the pole's middle in PaintFlag, so the flag is placed by the
    // foot of its pole rather than by the middle of the cloth. Moving the pole means changing this
    // for both flags.
    art->checkpointFlag =
        Make("Checkpoint Flag", {0.16f, 0.40f}, {0.17f, 0.0f}, [](Image& img) { PaintFlag(img, false); });
    art->endFlag = Make("End Flag", {0.16f, 0.40f}, {0.17f, 0.0f}, [](Image& img) { PaintFlag(img, true); });
    art->flower = Make("Flower", {0.10f, 0.12f}, feet, PaintFlower);
    art->bush = Make("Bush", {0.32f, 0.18f}, feet, PaintBush);
    art->tree = Make("Tree", {0.48f, 0.80f}, feet, PaintTree);
    art->fence = Make("Fence", {0.16f, 0.16f}, feet, PaintFence);
    art->dangerMark = Make("Danger Mark", {0.10f, 0.09f}, {0.5f, 0.0f}, PaintDangerMark);
    art->pickupRing = Make("Pickup Ring", {0.16f, 0.16f}, centre, PaintPickupRing);
    art->holeEdge = Make("Hole Edge", {0.08f, 0.18f}, {0.4f, 0.0f}, PaintHoleEdge);
    // The pivot is mirrored along with the picture: 0.4 becomes 1 - 0.4 = 0.6, so the post keeps
    // its place relative to the lip.
    art->holeEdgeFar = Make("Hole Edge Far", {0.08f, 0.18f}, {0.6f, 0.0f}, [](Image& img) {
        // A second image is needed because flipping in place would overwrite pixels not yet read.
        // At 12 pixels wide, column 0 goes to column 11.
        Image near(img.Width(), img.Height());
        PaintHoleEdge(near);
        for (int y = 0; y < img.Height(); ++y)
            for (int x = 0; x < img.Width(); ++x) img.Set(img.Width() - 1 - x, y, near.Get(x, y));
    });
    // Must come after the grass and dirt tiles are made, since those pointers are passed on and
    // would still be null earlier. The seams in turn need the finished theme looks.
    art->themeLooks = MakeThemeLooks(art->grassTile, art->dirtTile);
    art->seams = SeamArt::Create(art->themeLooks);
    // The 7 has to agree with kThemeCount and with the size of tallLooks. Variants are appended in
    // order, so a look's position in its list is its variant number, and theme 2, variant 1 is
    // named "Tall 2.1".
    for (int theme = 0; theme < 7; ++theme)
        for (int variant = 0; variant < PersonArt::kLooksPerTheme; ++variant)
            art->tallLooks[static_cast<size_t>(theme)].push_back(Make(
                "Tall " + std::to_string(theme) + "." + std::to_string(variant), {0.20f, 0.40f}, feet,
                [theme, variant](Image& img) {
                    img = PersonArt::PaintTall(static_cast<game::ThemeTall>(theme), variant, img.Width(), img.Height());
                }));
    return art;
}

// Gives code outside this file the same size rounding and late painting as the built-in sprites,
// since Make itself is local to the file.
engine::SpritePtr WorldArt::Painted(const std::string& name, Vec2 size, Vec2 pivot, std::function<void(Image&)> paint) {
    return Make(name, size, pivot, std::move(paint));
}

// A value outside the list falls back to entry 0: 7 is past the end, and a negative one turns into
// a huge size_t. The reference points into this WorldArt, so it is valid only as long as the
// object lives.
const ThemeLook& WorldArt::ThemeOf(game::ThemeTall theme) const {
    const auto index = static_cast<size_t>(theme);
    return themeLooks[index < themeLooks.size() ? index : 0];
}

// Uses the same fallback to entry 0 as ThemeOf. The lists are filled by Create; in a WorldArt
// constructed directly they are empty, so check the size before indexing.
const std::vector<engine::SpritePtr>& WorldArt::LooksOf(game::ThemeTall theme) const {
    const auto index = static_cast<size_t>(theme);
    return tallLooks[index < tallLooks.size() ? index : 0];
}

}  // namespace scene
