/*
 * Paints a goods picture by offering its shape to three helpers in turn, then adds the sparkle for
 * gold and halves the image. Each helper handles its own set of shapes and ignores the rest
 * through an empty default, so a shape must have a case in just one of them or it would be painted
 * twice. Coordinates are design units on a square 100 units wide. Order matters within a case,
 * because later calls cover earlier ones.
 */
#include "scene/art/GoodsPainter.h"

#include <cmath>

#include "scene/art/ArtCanvas.h"
#include "scene/art/ArtColor.h"
#include "scene/art/ArtShape.h"

namespace scene {
namespace {

using engine::Color;
using engine::Vec2;

// Outline width in design units, so it grows with the picture: on a canvas 200 pixels wide it
// comes to 7 pixels.
constexpr float kLine = 3.5f;
const Color kWhite = Rgb(0xFFFFFF);

void Outlined(ArtCanvas& c, const std::vector<ArtShape>& parts) { DrawOutlined(c, parts, kLine); }

// The negative angle turns the oval anticlockwise, so its right end tips up. It is drawn after the
// fill and is partly clear, letting the goods' colour show through.
void Shine(ArtCanvas& c, Vec2 at, float r) { c.Ellipse(at, r, r * 0.7f, -30, WithAlpha(kWhite, 0.75f)); }

void PaintRound(ArtCanvas& c, GoodsShape shape, Color col) {
    switch (shape) {
        case GoodsShape::Egg:
            Outlined(c, {ArtShape::Oval({50, 55}, 30, 38, col)});
            Shine(c, {38, 38}, 7);
            break;
        case GoodsShape::Yarn:
            Outlined(c, {ArtShape::Oval({50, 52}, 36, 36, col)});
            // Each step shifts a thread by 14 units, so the three start at x = 16, 30 and 44 and
            // end at 48, 62 and 76.
            for (int i = -1; i <= 1; ++i)
                c.Capsule({30.0f + 14 * static_cast<float>(i), 24}, {62.0f + 14 * static_cast<float>(i), 82}, 1.8f,
                          1.8f, Shade(col, 0.7f));
            c.Capsule({70, 78}, {90, 94}, 2.0f, 2.0f, col);
            break;
        case GoodsShape::Fruit:
            Outlined(c, {ArtShape::Oval({50, 56}, 34, 32, col), ArtShape::Oval({62, 18}, 12, 6, Rgb(0x5BAA3C), -25)});
            c.Capsule({50, 26}, {52, 14}, 2.2f, 2.0f, Rgb(0x6D4C2F));
            Shine(c, {36, 44}, 7);
            break;
        case GoodsShape::Acorn:
            Outlined(c, {ArtShape::Oval({50, 60}, 24, 28, col), ArtShape::Oval({50, 36}, 30, 14, Shade(col, 0.6f)),
                         ArtShape::Stroke({50, 24}, {54, 10}, 3, 2.5f, Shade(col, 0.5f))});
            Shine(c, {40, 56}, 5);
            break;
        case GoodsShape::Drop:
            // The triangle's base corners lie about 26 units from the circle's centre, inside its
            // radius of 28, so the two parts join into one outline without a notch.
            Outlined(c, {ArtShape::Oval({50, 62}, 28, 28, col), ArtShape::Tri({25, 55}, {75, 55}, {50, 8}, col)});
            Shine(c, {40, 58}, 6);
            break;
        case GoodsShape::Heart:
            Outlined(c, {ArtShape::Oval({34, 40}, 20, 20, col), ArtShape::Oval({66, 40}, 20, 20, col),
                         ArtShape::Tri({15, 46}, {85, 46}, {50, 88}, col)});
            Shine(c, {30, 34}, 6);
            break;
        case GoodsShape::Gem:
            // The last two triangles share the diagonal from (32, 14) to (86, 38) and together
            // form the lighter, four-sided top.
            Outlined(c, {ArtShape::Tri({14, 38}, {86, 38}, {50, 90}, col),
                         ArtShape::Tri({14, 38}, {32, 14}, {86, 38}, Tint(col, 0.3f)),
                         ArtShape::Tri({32, 14}, {68, 14}, {86, 38}, Tint(col, 0.3f))});
            c.Triangle({32, 38}, {68, 38}, {50, 80}, Tint(col, 0.15f));
            break;
        default:
            break;
    }
}

void PaintLong(ArtCanvas& c, GoodsShape shape, Color col) {
    switch (shape) {
        case GoodsShape::Bottle:
            // The parts overlap on purpose: the neck runs down to y = 42, past the body's top at
            // 38, so the fills hide the outline between them.
            Outlined(c, {ArtShape::Rectangle(28, 38, 44, 54, col), ArtShape::Rectangle(38, 16, 24, 26, col),
                         ArtShape::Rectangle(36, 8, 28, 10, Rgb(0x4A90D9))});
            c.Box(28, 56, 44, 14, Rgb(0x4A90D9));
            break;
        case GoodsShape::Bone:
            Outlined(c, {ArtShape::Stroke({26, 70}, {74, 30}, 8, 8, col), ArtShape::Oval({20, 68}, 9, 9, col),
                         ArtShape::Oval({28, 80}, 9, 9, col), ArtShape::Oval({72, 20}, 9, 9, col),
                         ArtShape::Oval({80, 32}, 9, 9, col)});
            break;
        case GoodsShape::Carrot:
            Outlined(c, {ArtShape::Tri({30, 26}, {62, 34}, {22, 92}, col),
                         ArtShape::Oval({58, 18}, 12, 5, Rgb(0x5BAA3C), -40),
                         ArtShape::Oval({64, 26}, 12, 5, Rgb(0x4C9A2A), -10)});
            c.Capsule({34, 46}, {42, 48}, 1.4f, 1.4f, Shade(col, 0.7f));
            break;
        case GoodsShape::Fish:
            Outlined(c, {ArtShape::Oval({46, 50}, 32, 20, col), ArtShape::Tri({76, 50}, {96, 30}, {96, 70}, col)});
            c.Ellipse({28, 46}, 4, 4, Rgb(0x1D1A24));
            break;
        case GoodsShape::Leaf:
            Outlined(c, {ArtShape::Oval({50, 50}, 38, 20, col, -40)});
            c.Capsule({24, 78}, {74, 24}, 1.6f, 1.2f, Shade(col, 0.65f));
            break;
        case GoodsShape::Feather:
            Outlined(c, {ArtShape::Oval({54, 44}, 36, 13, col, -55)});
            c.Capsule({28, 90}, {74, 12}, 1.8f, 1.2f, Shade(col, 0.6f));
            break;
        case GoodsShape::Banana:
            // Each stroke starts where the last one ended and with the same radius, so three
            // straight pieces read as one bent shape that thins to 3 at the tip.
            Outlined(
                c, {ArtShape::Stroke({14, 40}, {40, 78}, 8, 10, col), ArtShape::Stroke({40, 78}, {82, 70}, 10, 7, col),
                    ArtShape::Stroke({82, 70}, {90, 52}, 7, 3, col)});
            break;
        case GoodsShape::Stick:
            Outlined(
                c, {ArtShape::Stroke({14, 80}, {86, 22}, 6, 5, col), ArtShape::Stroke({52, 50}, {60, 24}, 4, 3, col)});
            break;
        case GoodsShape::Sock:
            Outlined(c, {ArtShape::Rectangle(30, 10, 30, 60, col), ArtShape::Oval({56, 74}, 30, 16, col)});
            c.Box(30, 14, 30, 8, kWhite);
            c.Box(30, 28, 30, 6, Rgb(0xE53935));
            break;
        default:
            break;
    }
}

void PaintOther(ArtCanvas& c, GoodsShape shape, Color col) {
    switch (shape) {
        case GoodsShape::Mushroom:
            Outlined(c, {ArtShape::Rectangle(38, 50, 24, 38, Rgb(0xF3E9CF))});
            // EllipseCut draws no outline, so a larger cut ellipse in the outline colour goes
            // first. Its cut line also drops by kLine, from 56 to 59.5, which leaves a rim along
            // the cap's flat underside.
            c.EllipseCut({50, 56}, 40 + kLine, 38 + kLine, 56 + kLine, false, OutlineOf(col));
            c.EllipseCut({50, 56}, 40, 38, 56, false, col);
            // The spots land at (30, 36), (50, 42) and (70, 36); i % 2 lowers the middle one.
            for (int i = 0; i < 3; ++i)
                c.Ellipse({30.0f + 20 * static_cast<float>(i), 36.0f + 6 * static_cast<float>(i % 2)}, 6, 5, kWhite);
            break;
        case GoodsShape::Cheese:
            Outlined(c, {ArtShape::Tri({10, 80}, {90, 80}, {90, 30}, col),
                         ArtShape::Rectangle(10, 80, 80, 10, Shade(col, 0.85f))});
            c.Ellipse({70, 62}, 6, 6, Shade(col, 0.75f));
            c.Ellipse({52, 74}, 4, 4, Shade(col, 0.75f));
            break;
        case GoodsShape::Star: {
            std::vector<ArtShape> parts;
            for (int i = 0; i < 5; ++i) {
                // Angle a aims at a tip, starting straight up at -90 degrees and stepping by 72.
                // The base corners b and d lie 36 degrees to either side, so neighbouring tips
                // share a corner.
                const float a = -1.5708f + 1.2566f * static_cast<float>(i), b = a + 0.6283f, d = a - 0.6283f;
                const Vec2 centre{50, 54};
                parts.push_back(ArtShape::Tri(centre + Vec2{std::cos(d) * 18, std::sin(d) * 18},
                                              centre + Vec2{std::cos(b) * 18, std::sin(b) * 18},
                                              centre + Vec2{std::cos(a) * 44, std::sin(a) * 44}, col));
            }
            // The five triangles leave a gap in the middle, which this disc fills. Outlining all
            // six parts in one call keeps lines from showing between them.
            parts.push_back(ArtShape::Oval({50, 54}, 19, 19, col));
            Outlined(c, parts);
            break;
        }
        case GoodsShape::Cog:
            // Dark teeth go down first, then coloured ones that are shorter and thinner. The dark
            // tips reach 40 + 7 = 47 units and the coloured ones 38 + 5 = 43, leaving a rim of 4
            // at the tip and 2 along the sides.
            for (int i = 0; i < 8; ++i) {
                const float a = 0.7854f * static_cast<float>(i);
                c.Capsule({50, 50}, {50 + std::cos(a) * 40, 50 + std::sin(a) * 40}, 7, 7, OutlineOf(col));
            }
            for (int i = 0; i < 8; ++i) {
                const float a = 0.7854f * static_cast<float>(i);
                c.Capsule({50, 50}, {50 + std::cos(a) * 38, 50 + std::sin(a) * 38}, 5, 5, col);
            }
            // Drawn after the teeth, so the disc hides their inner ends and its outline separates
            // them from the hub.
            Outlined(c, {ArtShape::Oval({50, 50}, 30, 30, col)});
            c.Ellipse({50, 50}, 10, 10, Shade(col, 0.5f));
            break;
        case GoodsShape::Shell:
            Outlined(c,
                     {ArtShape::Oval({50, 56}, 38, 30, col), ArtShape::Rectangle(40, 80, 20, 10, Shade(col, 0.85f))});
            // The ribs fan out from (50, 84) to x = 22, 36, 50, 64 and 78 at y = 30.
            for (int i = -2; i <= 2; ++i)
                c.Capsule({50, 84}, {50.0f + 14 * static_cast<float>(i), 30}, 1.5f, 1.5f, Shade(col, 0.7f));
            break;
        case GoodsShape::Flower:
            for (int i = 0; i < 5; ++i) {
                const float a = 1.2566f * static_cast<float>(i);
                // Petal centres are about 26 units apart with a radius of 16, so petals overlap. A
                // separate call for each keeps the lines between them, where one shared call would
                // merge them.
                Outlined(c, {ArtShape::Oval({50 + std::cos(a) * 22, 50 + std::sin(a) * 22}, 16, 16, col)});
            }
            Outlined(c, {ArtShape::Oval({50, 50}, 14, 14, Rgb(0xFFD54F))});
            break;
        default:
            break;
    }
}

}  // namespace

engine::Image GoodsPainter::Paint(const GoodsDef& goods, bool gold, int size) {
    // Painting at double size lets the final halving average 2 by 2 blocks into soft edges. The
    // coordinates above do not change, since the canvas derives its scale from the width.
    engine::Image big(size * 2, size * 2);
    ArtCanvas canvas(big);
    PaintRound(canvas, goods.shape, goods.color);
    PaintLong(canvas, goods.shape, goods.color);
    PaintOther(canvas, goods.shape, goods.color);
    if (gold) {
        // A four-point sparkle marks the rare gold goods.
        const Vec2 s{80, 18};
        // Each point is a triangle with a base 8 units wide through s and a tip 14 units away, so
        // the top tip sits at (80, 4) and the right one at (94, 18), both inside the picture.
        canvas.Triangle(s + Vec2{-4, 0}, s + Vec2{4, 0}, s + Vec2{0, -14}, kWhite);
        canvas.Triangle(s + Vec2{-4, 0}, s + Vec2{4, 0}, s + Vec2{0, 14}, kWhite);
        canvas.Triangle(s + Vec2{0, -4}, s + Vec2{0, 4}, s + Vec2{14, 0}, kWhite);
        canvas.Triangle(s + Vec2{0, -4}, s + Vec2{0, 4}, s + Vec2{-14, 0}, kWhite);
    }
    return ArtCanvas::Downsample(big, 2);
}

}  // namespace scene
