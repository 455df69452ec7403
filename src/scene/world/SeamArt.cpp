#include "scene/world/SeamArt.h"

#include <algorithm>
#include <memory>
#include <string>

#include "game/world/ThemeTall.h"
#include "scene/world/CellHash.h"
#include "scene/world/ChunkBuilder.h"
#include "scene/world/ChunkDef.h"
#include "scene/world/WorldArt.h"

namespace scene {
namespace {

using engine::Color;
using engine::Image;
using Theme = game::ThemeTall;

constexpr float kCell = ChunkDef::kCellSize;
constexpr int kRows = ChunkBuilder::kGroundDepth + 1;
constexpr engine::Vec2 kSignSize{0.30f, 0.42f};

Color Hex(uint32_t rgb) { return Color::FromHex(rgb); }

// A pixel of a tile sprite, for a pixel of a cell painted at `cellPixels`.
Color TilePixel(const engine::Sprite& tile, int x, int y, int cellPixels) {
    const Image& img = tile.Pixels();
    return img.Get(x * img.Width() / cellPixels, y * img.Height() / cellPixels);
}

// The top row from the surface tiles, the rows below from the fill tiles; across the strip the one
// theme gives way to the other in a dither that thickens towards the far side.
void PaintBlend(Image& img, const ThemeLook& from, const ThemeLook& to) {
    const int cellPixels = img.Width() / (2 * SeamArt::kCellsEachSide);
    for (int y = 0; y < img.Height(); ++y)
        for (int x = 0; x < img.Width(); ++x) {
            const float across = (static_cast<float>(x) + 0.5f) / static_cast<float>(img.Width());
            const float eased = across * across * (3.0f - 2.0f * across);
            // Dither in pairs of pixels, so the grain reads at the game's scale.
            const bool fromSide = static_cast<float>(CellHash(x / 2, y / 2) % 1000) / 1000.0f >= eased;
            const ThemeLook& look = fromSide ? from : to;
            const engine::Sprite& tile = y < cellPixels ? *look.surface : *look.fill;
            img.Set(x, y, TilePixel(tile, x % cellPixels, y % cellPixels, cellPixels));
        }
}

// Rectangles and triangles in fractions of the sign's image.
struct SignBrush {
    Image& img;
    void Rect(float x, float y, float w, float h, Color c) const {
        const float W = static_cast<float>(img.Width()), H = static_cast<float>(img.Height());
        img.FillRect(static_cast<int>(x * W), static_cast<int>(y * H), std::max(1, static_cast<int>(w * W)),
                     std::max(1, static_cast<int>(h * H)), c);
    }
    void Tri(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, Color col) const {
        const float W = static_cast<float>(img.Width()), H = static_cast<float>(img.Height());
        img.FillTriangle({a.x * W, a.y * H}, {b.x * W, b.y * H}, {c.x * W, c.y * H}, col);
    }
    void Oval(float x, float y, float rx, float ry, Color c) const {
        const float W = static_cast<float>(img.Width()), H = static_cast<float>(img.Height());
        img.FillEllipse(x * W, y * H, rx * W, ry * H, c);
    }
};

// What each theme's board shows: its colours and a small picture of the place ahead.
void PaintEmblem(const SignBrush& b, Theme theme) {
    switch (theme) {
        case Theme::Farmer:  // a sunflower
            b.Rect(0.48f, 0.22f, 0.04f, 0.22f, Hex(0x3F7F3A));
            b.Oval(0.50f, 0.20f, 0.14f, 0.09f, Hex(0xF2C230));
            b.Oval(0.50f, 0.20f, 0.06f, 0.04f, Hex(0x6B4A2E));
            break;
        case Theme::Hazmat:  // a flask of green liquid
            b.Rect(0.45f, 0.10f, 0.10f, 0.10f, Hex(0xD9E1E6));
            b.Tri({0.30f, 0.40f}, {0.70f, 0.40f}, {0.50f, 0.16f}, Hex(0xD9E1E6));
            b.Tri({0.34f, 0.38f}, {0.66f, 0.38f}, {0.50f, 0.26f}, Hex(0x58E07A));
            break;
        case Theme::MedievalRed:
        case Theme::MedievalBlue: {  // a shield in the castle's colour
            const Color field = theme == Theme::MedievalRed ? Hex(0xB52A2A) : Hex(0x2F56B0);
            b.Rect(0.32f, 0.10f, 0.36f, 0.18f, field);
            b.Tri({0.32f, 0.28f}, {0.68f, 0.28f}, {0.50f, 0.42f}, field);
            b.Rect(0.47f, 0.12f, 0.06f, 0.26f, Hex(0xE9C95A));
            break;
        }
        case Theme::Western:  // a cactus
            b.Rect(0.46f, 0.10f, 0.08f, 0.32f, Hex(0x4F8F3A));
            b.Rect(0.32f, 0.20f, 0.14f, 0.05f, Hex(0x4F8F3A));
            b.Rect(0.32f, 0.12f, 0.05f, 0.12f, Hex(0x4F8F3A));
            b.Rect(0.54f, 0.26f, 0.14f, 0.05f, Hex(0x4F8F3A));
            b.Rect(0.63f, 0.16f, 0.05f, 0.14f, Hex(0x4F8F3A));
            break;
        case Theme::Agent:  // an office tower with lit windows
            b.Rect(0.38f, 0.08f, 0.24f, 0.34f, Hex(0x39475A));
            for (int row = 0; row < 4; ++row)
                for (int col = 0; col < 2; ++col)
                    b.Rect(0.42f + col * 0.10f, 0.11f + row * 0.075f, 0.06f, 0.04f, Hex(0xF3E38A));
            break;
        case Theme::Miner:  // a pickaxe
            b.Tri({0.28f, 0.16f}, {0.72f, 0.16f}, {0.50f, 0.10f}, Hex(0xA9A49B));
            b.Rect(0.47f, 0.14f, 0.06f, 0.28f, Hex(0x8A5A36));
            break;
    }
}

Color BoardColour(Theme theme) {
    switch (theme) {
        case Theme::Hazmat:
            return Hex(0x3C444D);
        case Theme::MedievalRed:
        case Theme::MedievalBlue:
            return Hex(0x8C8780);
        case Theme::Agent:
            return Hex(0xC9CCD1);
        case Theme::Miner:
            return Hex(0x4B4038);
        default:
            return Hex(0xC28A52);
    }
}

void PaintSign(Image& img, Theme theme) {
    const SignBrush b{img};
    b.Rect(0.44f, 0.40f, 0.12f, 0.60f, Hex(0x6B4A2E));  // the post
    b.Rect(0.08f, 0.04f, 0.84f, 0.42f, Hex(0x4A321E));  // the board's frame
    b.Rect(0.12f, 0.07f, 0.76f, 0.36f, BoardColour(theme));
    // An arrow along the bottom of the board points on into the new place.
    b.Tri({0.70f, 0.36f}, {0.70f, 0.44f}, {0.84f, 0.40f}, Hex(0xF4F8FF));
    PaintEmblem(b, theme);
}

}  // namespace

SeamArt SeamArt::Create(const std::array<ThemeLook, kThemeCount>& looks) {
    SeamArt art;
    const engine::Vec2 groundSize{2.0f * kCellsEachSide * kCell, kRows * kCell};
    for (size_t from = 0; from < kThemeCount; ++from) {
        const auto fromTheme = static_cast<Theme>(from);
        art.signs[from] = WorldArt::Painted("Sign " + std::to_string(from), kSignSize, {0.5f, 0.0f},
                                  [fromTheme](Image& img) { PaintSign(img, fromTheme); });
        for (size_t to = 0; to < kThemeCount; ++to) {
            if (from == to) continue;
            art.grounds[from][to] = WorldArt::Painted(
                "Seam Ground " + std::to_string(from) + ">" + std::to_string(to), groundSize, {0.5f, 1.0f},
                [fromLook = looks[from], toLook = looks[to]](Image& img) { PaintBlend(img, fromLook, toLook); });
        }
    }
    return art;
}

}  // namespace scene
