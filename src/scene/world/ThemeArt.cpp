/*
 * Paints the ground tiles, wall tiles and backdrop pieces of the themes in code and gathers them
 * into one table indexed by theme. MakeThemeLooks wraps painter functions through Tile, WallTile
 * and Piece, which fix the size and pivot and hand the painter on to WorldArt::Painted. Tile
 * painters count in pixels so that lines stay crisp, while backdrop painters use a Brush in
 * fractions of the image. Shapes are laid from back to front, so the order of calls inside a
 * painter decides what stays visible. Nothing is random: scattered detail comes from CellHash, so
 * repainting gives the same picture.
 */
#include "scene/world/ThemeArt.h"

#include <cmath>
#include <string>

#include "scene/world/CellHash.h"
#include "scene/world/WorldArt.h"

namespace scene {
namespace {

using engine::Color;
using engine::Image;
using engine::Vec2;

// Side of a ground or wall tile in world units, used for both width and height.
constexpr float kCell = 0.16f;

// Takes 0xRRGGBB; colours are opaque unless an alpha is given, as for the lantern's glow in the
// mine.
Color Hex(uint32_t rgb, float alpha = 1.0f) { return Color::FromHex(rgb, alpha); }

// A fixed hash, so speckles are the same on every run.
// Rectangles and shapes in fractions of the image, so a painter reads like its layout.
struct Brush {
    // A reference, so a Brush passed by value still paints the same image. It must not outlive
    // that image.
    Image& img;
    float W() const { return static_cast<float>(img.Width()); }
    float H() const { return static_cast<float>(img.Height()); }
    // Edges are rounded to the nearest pixel and a side never shrinks below one, so thin lines
    // survive on small images: a width of 0.01 on 40 pixels is 0.4, rounds to 0 and is drawn as 1.
    // Position and size round separately, so shapes that must join are best overlapped a little.
    void Rect(float x, float y, float w, float h, Color c) const {
        img.FillRect(static_cast<int>(std::lround(x * W())), static_cast<int>(std::lround(y * H())),
                     std::max(1, static_cast<int>(std::lround(w * W()))),
                     std::max(1, static_cast<int>(std::lround(h * H()))), c);
    }
    // The radii scale with width and height separately, so equal fractions give a circle only on a
    // square image.
    void Oval(float x, float y, float rx, float ry, Color c) const {
        img.FillEllipse(x * W(), y * H(), rx * W(), ry * H(), c);
    }
    void Tri(Vec2 a, Vec2 b, Vec2 c, Color col) const {
        img.FillTriangle({a.x * W(), a.y * H()}, {b.x * W(), b.y * H()}, {c.x * W(), c.y * H()}, col);
    }
};

// Scatters two colours over the rows from fromRow down and leaves the other pixels as they were,
// so the base colour must be painted first. A larger `every` means fewer specks: with 31, about
// one pixel in 31 takes each colour. It must not be 0, as it is the divisor.
void Speckle(Image& img, int fromRow, Color a, Color b, unsigned every) {
    for (int y = fromRow; y < img.Height(); ++y)
        for (int x = 0; x < img.Width(); ++x) {
            // The hash depends only on the pixel's place, so tiles of one size with the same
            // `every` get specks in the same places.
            const unsigned h = CellHash(x, y) % every;
            if (h == 0) img.Set(x, y, a);
            if (h == 1) img.Set(x, y, b);
        }
}

// Two courses of bricks per cell, the second offset by half a brick.
void PaintBricks(Image& img, int fromRow, Color brick, Color mortar, Color light) {
    const int w = img.Width(), h = img.Height();
    // The mortar goes down first; the bricks then leave one-pixel gaps through which it shows as
    // joints.
    img.FillRect(0, fromRow, w, h - fromRow, mortar);
    // Half the height left under fromRow, and at least 2 so that course - 2 below can't go
    // negative. An odd height leaves one spare row of mortar at the bottom.
    const int course = std::max(2, (h - fromRow) / 2);
    for (int row = 0; row < 2; ++row) {
        const int y = fromRow + row * course;
        const int offset = row == 0 ? 0 : w / 2;
        // Starts left of the image in the second course and may end past the right edge, so
        // FillRect has to clip. With w = 32 the first course starts at 0 and 17, the second at
        // -16, 1 and 18.
        for (int x = -offset; x < w; x += w / 2 + 1) {
            img.FillRect(x + 1, y + 1, w / 2 - 1, course - 2, brick);
            // A lit top row on the brick just drawn, so it has to follow the brick.
            img.FillRect(x + 1, y + 1, w / 2 - 1, 1, light);
        }
    }
}

// --- castle -------------------------------------------------------------------------------------

void PaintCastleSurface(Image& img, Color brick) {
    // The top fifth is the walking slab; the bricks start right under it.
    const int band = img.Height() / 5;
    PaintBricks(img, band, brick, Hex(0x4E4A45), Hex(0xC9C3B8));
    img.FillRect(0, 0, img.Width(), band, Hex(0xBDB8AE));
    img.FillRect(0, band - 1, img.Width(), 1, Hex(0x6F6A62));
    // One joint in the middle of the slab, so a row of tiles shows evenly spaced paving stones.
    img.FillRect(img.Width() / 2, 0, 1, band, Hex(0x8E8980));
}

void PaintCastleWall(Brush b, Color banner, Color trim) {
    const Color stone = Hex(0x8C8780), dark = Hex(0x5E5A55), light = Hex(0xA9A49B);
    // The body starts at 0.22; above it only the crenellations are painted, so the gaps between
    // them stay open.
    b.Rect(0.0f, 0.22f, 1.0f, 0.78f, stone);
    // Crenellations along the top.
    for (int i = 0; i < 5; ++i) b.Rect(0.02f + 0.2f * i, 0.08f, 0.12f, 0.16f, stone);
    // Odd rows shift by 0.08, about half a block, and the last block there runs past the right
    // edge (0.92 + 0.15). The lighter stones fall on diagonals: columns 0 and 3 in row 0, columns
    // 2 and 5 in row 1. The gate and banner come later and cover the blocks behind them.
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 6; ++col)
            b.Rect(0.01f + col * 0.166f + (row % 2) * 0.08f, 0.26f + row * 0.09f, 0.15f, 0.005f + 0.075f,
                   (row + col) % 3 == 0 ? light : Hex(0x938E86));
    b.Rect(0.0f, 0.22f, 1.0f, 0.02f, dark);
    // An arched gate and a banner.
    b.Rect(0.40f, 0.62f, 0.20f, 0.38f, Hex(0x2E2A27));
    // Centred on the gate's top edge with half the gate's width as its radius, so its upper half
    // makes the arch.
    b.Oval(0.50f, 0.62f, 0.10f, 0.08f, Hex(0x2E2A27));
    b.Rect(0.12f, 0.30f, 0.14f, 0.34f, banner);
    // Continues the banner from its lower edge at 0.64 to a point under its middle, 0.19.
    b.Tri({0.12f, 0.64f}, {0.26f, 0.64f}, {0.19f, 0.72f}, banner);
    b.Rect(0.12f, 0.30f, 0.14f, 0.03f, trim);
    b.Oval(0.19f, 0.45f, 0.035f, 0.05f, trim);
    b.Rect(0.74f, 0.36f, 0.03f, 0.12f, Hex(0x2E2A27));  // arrow slit
}

void PaintCastleTower(Brush b, Color roof) {
    const Color stone = Hex(0x99948C), dark = Hex(0x5E5A55);
    b.Rect(0.2f, 0.30f, 0.6f, 0.70f, stone);
    for (int row = 0; row < 7; ++row) b.Rect(0.2f, 0.36f + row * 0.09f, 0.6f, 0.01f, dark);
    // The roof overhangs the body by 0.08 on both sides, and its base at 0.32 covers the body's
    // top edge at 0.30.
    b.Tri({0.12f, 0.32f}, {0.88f, 0.32f}, {0.5f, 0.0f}, roof);
    b.Rect(0.42f, 0.50f, 0.16f, 0.16f, Hex(0x3A3430));
    b.Oval(0.5f, 0.50f, 0.08f, 0.05f, Hex(0x3A3430));
    b.Rect(0.49f, 0.0f, 0.02f, 0.06f, Hex(0x6B5A44));
}

// --- western ------------------------------------------------------------------------------------

void PaintSandSurface(Image& img) {
    const int band = img.Height() / 4, w = img.Width(), h = img.Height();
    img.FillRect(0, band, w, h - band, Hex(0xC98B4E));
    for (int y = band; y < h; y += 5) img.FillRect(0, y, w, 1, Hex(0xB5773F));
    img.FillRect(0, 0, w, band, Hex(0xE8C786));
    // Covers the pale band and the sand below alike. The dark edge line comes after it, so that no
    // speck breaks the line.
    Speckle(img, 0, Hex(0xD2AE6A), Hex(0xF4DCA4), 31);
    img.FillRect(0, band - 1, w, 1, Hex(0xA8703C));
}

void PaintSandFill(Image& img) {
    const int w = img.Width(), h = img.Height();
    img.FillRect(0, 0, w, h, Hex(0xC98B4E));
    // No band along the top here, so the tile can be stacked under itself.
    for (int y = 2; y < h; y += 5) img.FillRect(0, y, w, 1, Hex(0xB5773F));
    Speckle(img, 0, Hex(0xA8703C), Hex(0xDDA468), 29);
}

void PaintPlanks(Image& img, Color wood, Color seam) {
    const int w = img.Width(), h = img.Height();
    img.FillRect(0, 0, w, h, wood);
    // The step is h / 3, so the image needs at least three rows or the loop would not advance.
    // With h = 32 the seams fall on rows 0, 10, 20 and 30.
    for (int y = 0; y < h; y += h / 3) img.FillRect(0, y, w, 1, seam);
    // A seam on the right side only; the next tile's own seam closes its other end, so joints stay
    // one pixel wide.
    img.FillRect(w - 1, 0, 1, h, seam);
}

void PaintSaloon(Brush b) {
    const Color wood = Hex(0xA8643A), dark = Hex(0x6E3D22), trim = Hex(0xE9D8B0);
    b.Rect(0.05f, 0.10f, 0.90f, 0.90f, wood);  // the false front
    // Board grooves down the whole front; the sign board painted next hides the first two.
    for (int i = 0; i < 9; ++i) b.Rect(0.05f, 0.16f + i * 0.095f, 0.90f, 0.012f, dark);
    b.Rect(0.15f, 0.16f, 0.70f, 0.14f, trim);  // the sign board with its lettering stripes
    for (int i = 0; i < 6; ++i) b.Rect(0.20f + i * 0.105f, 0.19f, 0.07f, 0.08f, Hex(0x7A2E1E));
    // Wider than the front, so the porch roof juts out on both sides above its posts.
    b.Rect(0.0f, 0.50f, 1.0f, 0.04f, dark);  // the porch roof
    b.Rect(0.08f, 0.54f, 0.03f, 0.46f, dark);
    b.Rect(0.89f, 0.54f, 0.03f, 0.46f, dark);
    b.Rect(0.38f, 0.66f, 0.24f, 0.34f, Hex(0x3B2416));  // swinging doors
    // The two leaves stop short of each other and of the floor, so the dark doorway shows between
    // and beneath them.
    b.Rect(0.39f, 0.72f, 0.10f, 0.16f, Hex(0xC28A52));
    b.Rect(0.51f, 0.72f, 0.10f, 0.16f, Hex(0xC28A52));
    b.Rect(0.16f, 0.62f, 0.14f, 0.14f, Hex(0xF3D27A));  // lit windows
    b.Rect(0.70f, 0.62f, 0.14f, 0.14f, Hex(0xF3D27A));
}

void PaintCactus(Brush b) {
    const Color green = Hex(0x4F8F3A), light = Hex(0x6DB04F);
    b.Rect(0.42f, 0.15f, 0.16f, 0.85f, green);
    b.Oval(0.50f, 0.15f, 0.08f, 0.05f, green);
    b.Rect(0.20f, 0.45f, 0.22f, 0.10f, green);
    // Rises from the outer end of the side arm and overlaps it, so the elbow has no gap; the right
    // arm is built the same way.
    b.Rect(0.20f, 0.28f, 0.10f, 0.25f, green);
    b.Rect(0.58f, 0.55f, 0.22f, 0.10f, green);
    b.Rect(0.70f, 0.35f, 0.10f, 0.28f, green);
    b.Rect(0.47f, 0.20f, 0.03f, 0.78f, light);
}

// --- lab ----------------------------------------------------------------------------------------

void PaintLabSurface(Image& img) {
    // Height of the warning stripes. They run diagonally, four pixels wide, because the colour
    // follows (x + y) / 4: sums 0 to 3 are yellow, 4 to 7 black. They are painted last, over the
    // panel's right-hand seam.
    const int band = img.Height() / 5, w = img.Width(), h = img.Height();
    img.FillRect(0, 0, w, h, Hex(0x5B6570));
    img.FillRect(0, h - 1, w, 1, Hex(0x3C444D));
    img.FillRect(w - 1, 0, 1, h, Hex(0x3C444D));
    img.FillRect(3, band + 4, 2, 2, Hex(0x9AA6B2));
    img.FillRect(w - 6, h - 6, 2, 2, Hex(0x9AA6B2));
    // Yellow and black warning stripes along the edge of the floor.
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < band; ++y) img.Set(x, y, ((x + y) / 4) % 2 ? Hex(0x222222) : Hex(0xF2C230));
}

void PaintLabFill(Image& img) {
    const int w = img.Width(), h = img.Height();
    img.FillRect(0, 0, w, h, Hex(0x4C555F));
    // Light along the top and dark down the right side make each cell read as a raised panel
    // beside its neighbours.
    img.FillRect(0, 0, w, 1, Hex(0x66717D));
    img.FillRect(w - 1, 0, 1, h, Hex(0x363D45));
    img.FillRect(2, 2, 2, 2, Hex(0x8893A0));
    img.FillRect(w - 5, h - 5, 2, 2, Hex(0x8893A0));
}

void PaintLabWall(Brush b) {
    const Color panel = Hex(0xD9E1E6), seam = Hex(0xA5B1BA);
    b.Rect(0.0f, 0.0f, 1.0f, 1.0f, panel);
    for (int i = 1; i < 4; ++i) b.Rect(i * 0.25f, 0.0f, 0.01f, 1.0f, seam);
    b.Rect(0.0f, 0.70f, 1.0f, 0.02f, seam);
    b.Rect(0.0f, 0.08f, 1.0f, 0.05f, Hex(0x7C8893));  // a pipe along the top
    // Drops from the pipe along the top and ends at 0.70, on the wall's lower seam.
    b.Rect(0.70f, 0.08f, 0.05f, 0.62f, Hex(0x7C8893));
    // Two tanks of glowing liquid and a window onto the night.
    for (int i = 0; i < 2; ++i) {
        const float x = 0.12f + i * 0.2f;
        b.Rect(x, 0.30f, 0.12f, 0.40f, Hex(0x9FB4C0));
        // Narrower than the tank and starting lower, so a glass rim and an empty top remain
        // visible.
        b.Rect(x + 0.015f, 0.38f, 0.09f, 0.30f, Hex(0x58E07A));
        b.Oval(x + 0.04f, 0.48f, 0.015f, 0.02f, Hex(0xC8FFD2));
    }
    b.Rect(0.80f, 0.22f, 0.16f, 0.30f, Hex(0x23354A));
    b.Rect(0.82f, 0.24f, 0.05f, 0.04f, Hex(0xF3E38A));
    b.Tri({0.45f, 0.78f}, {0.57f, 0.78f}, {0.51f, 0.90f}, Hex(0xF2C230));  // a warning sign
}

// --- agency -------------------------------------------------------------------------------------

void PaintPavement(Image& img) {
    const int band = img.Height() / 4, w = img.Width(), h = img.Height();
    img.FillRect(0, band, w, h - band, Hex(0x4A4E57));
    // Starts at the band, so the kerb stays plain.
    Speckle(img, band, Hex(0x3C4048), Hex(0x5C616B), 17);
    img.FillRect(0, 0, w, band, Hex(0xC9CCD1));
    img.FillRect(w / 2, 0, 1, band, Hex(0x9A9EA6));
    img.FillRect(0, band - 1, w, 1, Hex(0x7B8089));
}

void PaintConcrete(Image& img) {
    img.FillRect(0, 0, img.Width(), img.Height(), Hex(0x4A4E57));
    // Same colours and density as under the kerb in PaintPavement, so the two tiles match where
    // they meet.
    Speckle(img, 0, Hex(0x3C4048), Hex(0x5C616B), 17);
}

void PaintGlass(Image& img) {
    const int w = img.Width(), h = img.Height();
    img.FillRect(0, 0, w, h, Hex(0x2C3E55));
    // Frame lines on the top and left only; the neighbouring panes supply the other two sides.
    img.FillRect(0, 0, w, 1, Hex(0x1C2A3A));
    img.FillRect(0, 0, 1, h, Hex(0x1C2A3A));
    img.FillRect(3, 3, w / 3, 1, Hex(0x6E8CB0));
}

void PaintTower(Brush b) {
    b.Rect(0.10f, 0.0f, 0.80f, 1.0f, Hex(0x39475A));
    b.Rect(0.10f, 0.0f, 0.80f, 0.03f, Hex(0x22303F));
    // Ten rows of five windows, about a quarter of them lit, and the same ones each time. The last
    // row ends at 0.875, just above the door at 0.88, so changing the spacing means moving the
    // door too.
    for (int row = 0; row < 10; ++row)
        for (int col = 0; col < 5; ++col)
            b.Rect(0.16f + col * 0.15f, 0.06f + row * 0.085f, 0.10f, 0.05f,
                   CellHash(row, col) % 4 == 0 ? Hex(0xF3E38A) : Hex(0x5F7893));
    b.Rect(0.40f, 0.88f, 0.20f, 0.12f, Hex(0x1C2530));  // the door
}

void PaintStreetLamp(Brush b) {
    b.Rect(0.46f, 0.10f, 0.08f, 0.90f, Hex(0x2E3238));
    b.Rect(0.30f, 0.08f, 0.40f, 0.05f, Hex(0x2E3238));
    b.Oval(0.32f, 0.16f, 0.08f, 0.05f, Hex(0xF6E7A0));
}

// --- mine ---------------------------------------------------------------------------------------

void PaintRockSurface(Image& img) {
    const int band = img.Height() / 5, w = img.Width(), h = img.Height();
    img.FillRect(0, 0, w, h, Hex(0x4B4038));
    Speckle(img, band, Hex(0x2E2722), Hex(0xD8B040), 41);
    img.FillRect(0, 0, w, band, Hex(0x7A7068));  // gravel
    Speckle(img, 0, Hex(0x5A524B), Hex(0x948A80), 5);
    // Drawn after the speckles so that the line between gravel and rock stays unbroken.
    img.FillRect(0, band, w, 1, Hex(0x2E2722));
}

void PaintRockFill(Image& img) {
    img.FillRect(0, 0, img.Width(), img.Height(), Hex(0x4B4038));
    Speckle(img, 0, Hex(0x2E2722), Hex(0xD8B040), 41);
}

void PaintMineFrame(Brush b) {
    const Color timber = Hex(0x7A5230), dark = Hex(0x4A321E);
    b.Rect(0.0f, 0.0f, 1.0f, 1.0f, Hex(0x3A312B));  // the rock face behind
    // Lumps spread evenly across, at heights picked by the hash from twelve steps between 0.10 and
    // 0.76. The timbers follow, so they stand in front.
    for (int i = 0; i < 14; ++i)
        b.Oval(0.07f * i, 0.1f + 0.06f * static_cast<float>(CellHash(i, 3) % 12), 0.06f, 0.04f, Hex(0x4A3F37));
    b.Rect(0.15f, 0.12f, 0.08f, 0.88f, timber);
    b.Rect(0.77f, 0.12f, 0.08f, 0.88f, timber);
    b.Rect(0.08f, 0.08f, 0.84f, 0.08f, timber);
    b.Rect(0.08f, 0.15f, 0.84f, 0.015f, dark);
    b.Rect(0.49f, 0.16f, 0.01f, 0.12f, Hex(0x222222));  // a lantern on its chain
    b.Oval(0.495f, 0.32f, 0.05f, 0.05f, Hex(0xF6C453));
    // The glow: the lantern's colour at a quarter of the alpha, about twice as wide.
    b.Oval(0.495f, 0.32f, 0.1f, 0.09f, Hex(0xF6C453, 0.25f));
}

void PaintMineCart(Brush b) {
    b.Rect(0.0f, 0.92f, 1.0f, 0.04f, Hex(0x6B6B6B));  // the rail
    b.Rect(0.12f, 0.35f, 0.76f, 0.45f, Hex(0x6E7378));
    b.Rect(0.12f, 0.35f, 0.76f, 0.06f, Hex(0x8E9398));
    // Painted after the tub, so the heap covers part of its rim.
    b.Oval(0.30f, 0.33f, 0.12f, 0.08f, Hex(0x2A2A2A));  // coal heaped in it
    b.Oval(0.55f, 0.31f, 0.16f, 0.10f, Hex(0x2A2A2A));
    b.Oval(0.62f, 0.26f, 0.03f, 0.03f, Hex(0xD8B040));
    // The centre at 0.84 plus the radius of 0.08 puts the wheel's foot at 0.92, exactly on top of
    // the rail.
    b.Oval(0.28f, 0.84f, 0.08f, 0.08f, Hex(0x333333));
    b.Oval(0.72f, 0.84f, 0.08f, 0.08f, Hex(0x333333));
}

// Weathered boards of a timber front (a barn's, a mine's): one cell, joining its neighbours.
void PaintTimber(Image& img) {
    const int w = img.Width(), h = img.Height();
    img.FillRect(0, 0, w, h, Hex(0x6B4A2E));
    // Dark lines only along the top and down the middle, so stacked cells don't double them.
    img.FillRect(0, 0, w, 2, Hex(0x4A321E));
    img.FillRect(w / 2, 0, 2, h, Hex(0x4A321E));
    img.FillRect(2, h / 2, w / 2 - 4, 2, Hex(0x86603C));
}

// --- farm ---------------------------------------------------------------------------------------

// A grain silo: not a barn, so it is never taken for the start screen's barn.
void PaintSilo(Brush b) {
    const Color body = Hex(0xB9C2C9), band = Hex(0x8E98A1), roof = Hex(0x6F7C88);
    b.Oval(0.50f, 0.24f, 0.33f, 0.13f, roof);  // the dome, its lower half hidden by the body
    b.Rect(0.46f, 0.06f, 0.08f, 0.06f, roof);
    b.Rect(0.18f, 0.24f, 0.64f, 0.76f, body);
    b.Rect(0.18f, 0.24f, 0.10f, 0.76f, Hex(0xD6DDE2));  // the lit side
    // Drawn after the lit side so that the hoops run across it.
    for (int i = 0; i < 6; ++i) b.Rect(0.18f, 0.32f + i * 0.12f, 0.64f, 0.02f, band);
    // A lip slightly wider than the body, hiding the join between dome and body.
    b.Rect(0.16f, 0.23f, 0.68f, 0.03f, roof);
    b.Rect(0.40f, 0.80f, 0.20f, 0.20f, Hex(0x5B4A3A));  // the hatch
}

void PaintHaystack(Brush b) {
    b.Oval(0.5f, 0.62f, 0.46f, 0.40f, Hex(0xD9B24A));
    // Squares off the lower half of the oval at the same width, so the stack sits flat on the
    // ground.
    b.Rect(0.04f, 0.62f, 0.92f, 0.38f, Hex(0xD9B24A));
    for (int i = 0; i < 8; ++i) b.Rect(0.10f + i * 0.11f, 0.45f, 0.01f, 0.5f, Hex(0xB38A2E));
    b.Oval(0.36f, 0.40f, 0.08f, 0.05f, Hex(0xF0D47A));
}

engine::SpritePtr Tile(const std::string& name, std::function<void(Image&)> paint) {
    // The pivot is the tile's centre.
    return WorldArt::Painted(name, {kCell, kCell}, {0.5f, 0.5f}, std::move(paint));
}

engine::SpritePtr WallTile(const std::string& name, std::function<void(Image&)> paint) {
    // The pivot is a corner here, not the centre as in Tile, so the two kinds can't be swapped
    // without shifting by half a cell.
    return WorldArt::Painted(name, {kCell, kCell}, {0.0f, 0.0f}, std::move(paint));
}

engine::SpritePtr Piece(const std::string& name, Vec2 size, std::function<void(Brush)> paint) {
    // The pivot is the middle of the bottom edge, so a piece stands on the point where it is
    // placed. The painter is moved into the closure, and the Brush is made only when there is an
    // image to paint.
    return WorldArt::Painted(name, size, {0.5f, 0.0f}, [paint = std::move(paint)](Image& img) { paint(Brush{img}); });
}

ThemeLook Castle(const std::string& name, Color brick, Color banner, Color roof) {
    ThemeLook look;
    // Colours are captured by value because the painter runs after this function has returned.
    look.surface = Tile(name + " Surface", [brick](Image& img) { PaintCastleSurface(img, brick); });
    look.fill = Tile(name + " Fill", [brick](Image& img) { PaintBricks(img, 0, brick, Hex(0x4E4A45), Hex(0xC9C3B8)); });
    // The wall tile has fixed greys, so both castles share its look; only the ground bricks,
    // banner and roof differ.
    look.wall =
        WallTile(name + " Wall", [](Image& img) { PaintBricks(img, 0, Hex(0x6A655E), Hex(0x3E3A36), Hex(0x7E7870)); });
    look.backdrop = {
        Piece(name + " Wall Piece", {1.60f, 1.10f}, [banner](Brush b) { PaintCastleWall(b, banner, Hex(0xE9C95A)); }),
        Piece(name + " Tower", {0.70f, 1.50f}, [roof](Brush b) { PaintCastleTower(b, roof); })};
    return look;
}

}  // namespace

// Fills one entry per theme, indexed by the enum's value. The farm uses the caller's grass and
// dirt sprites. A new theme needs its own entry here with at least a surface and a fill, since the
// seam painter dereferences both.
std::array<ThemeLook, kThemeCount> MakeThemeLooks(const engine::SpritePtr& grass, const engine::SpritePtr& dirt) {
    std::array<ThemeLook, kThemeCount> looks;
    // One sprite serves both the farm and the mine.
    const engine::SpritePtr timber = WallTile("Timber Wall", PaintTimber);
    ThemeLook& farm = looks[static_cast<size_t>(game::ThemeTall::Farmer)];
    // The values go by position: surface, fill, wall, then the backdrop pieces.
    farm = {grass,
            dirt,
            timber,
            {Piece("Silo", {0.50f, 1.20f}, PaintSilo), Piece("Haystack", {0.50f, 0.36f}, PaintHaystack)}};

    // The wall reuses the fill's painter through WallTile, so only the pivot differs.
    looks[static_cast<size_t>(game::ThemeTall::Hazmat)] = {Tile("Lab Surface", PaintLabSurface),
                                                           Tile("Lab Fill", PaintLabFill),
                                                           WallTile("Lab Wall", [](Image& img) { PaintLabFill(img); }),
                                                           {Piece("Lab Wall Piece", {1.80f, 1.00f}, PaintLabWall)}};

    looks[static_cast<size_t>(game::ThemeTall::MedievalRed)] =
        Castle("Red Castle", Hex(0x9C8472), Hex(0xB52A2A), Hex(0xA23A2C));
    looks[static_cast<size_t>(game::ThemeTall::MedievalBlue)] =
        Castle("Blue Castle", Hex(0x87909E), Hex(0x2F56B0), Hex(0x34508C));

    looks[static_cast<size_t>(game::ThemeTall::Western)] = {
        Tile("Sand Surface", PaintSandSurface),
        Tile("Sand Fill", PaintSandFill),
        WallTile("Saloon Wall", [](Image& img) { PaintPlanks(img, Hex(0x9A5A34), Hex(0x5E3420)); }),
        {Piece("Saloon", {1.40f, 1.10f}, PaintSaloon), Piece("Cactus", {0.40f, 0.60f}, PaintCactus)}};

    looks[static_cast<size_t>(game::ThemeTall::Agent)] = {
        Tile("Pavement", PaintPavement),
        Tile("Concrete", PaintConcrete),
        WallTile("Glass Wall", PaintGlass),
        {Piece("Office Tower", {0.90f, 1.70f}, PaintTower), Piece("Street Lamp", {0.30f, 0.80f}, PaintStreetLamp)}};

    looks[static_cast<size_t>(game::ThemeTall::Miner)] = {
        Tile("Rock Surface", PaintRockSurface),
        Tile("Rock Fill", PaintRockFill),
        timber,
        {Piece("Mine Frame", {1.20f, 1.10f}, PaintMineFrame), Piece("Mine Cart", {0.50f, 0.36f}, PaintMineCart)}};
    return looks;
}

}  // namespace scene
