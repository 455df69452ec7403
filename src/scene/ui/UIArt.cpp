/*
 * Draws the interface's icons and rounded boxes from simple shapes and hands them out as shared
 * sprites. A request first looks in the cache; on a miss it builds a sprite around a painting
 * callback and stores it under a text key. The callback creates the image and runs the painter, so
 * asking for a sprite costs no drawing by itself. Icons come from one table of recipes, which also
 * supplies the list of valid names. Painters lay shapes from back to front in image pixels, with y
 * growing downward, so the order of the fills decides what stays visible.
 */
#include "scene/ui/UIArt.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "scene/ui/UIPainter.h"

namespace scene {

namespace {

using engine::Color;
using engine::Image;
using engine::Rect;
using engine::Vec2;
using Shape = UIPainter::Shape;

// Icons are painted on a square canvas of this many pixels (the speech bubble is twice as wide).
constexpr int kIcon = 128;
// The largest side of a generated box, whatever the layout asks.
constexpr int kLargestBox = 2048;

Color Hex(uint32_t rgb, float alpha = 1.0f) { return Color::FromHex(rgb, alpha); }

// Shared by the clock's hands and the speech bubble's outline, so a change here alters both.
const Color kInk = Hex(0x2E3650);

// A translucent white highlight. Callers paint it last, since a later fill would cover it.
void Shine(UIPainter& paint, Vec2 at, float rx, float ry, float alpha) {
    paint.Fill(UIPainter::Ellipse(at, rx, ry), Color{1.0f, 1.0f, 1.0f, alpha});
}

// The darker disc of radius 58 stays visible around the one of radius 51 as a 7 pixel rim.
void PaintCoin(Image& img) {
    UIPainter paint(img);
    const Vec2 c{64.0f, 64.0f};
    paint.Fill(UIPainter::Circle(c, 58.0f), Hex(0xC98A1B));
    paint.Fill(UIPainter::Circle(c, 51.0f), UIPainter::VerticalGradient(Hex(0xFFE27A), Hex(0xF0AE2E), 128.0f));
    paint.Fill(UIPainter::Outline(UIPainter::Circle(c, 40.0f), 4.0f), Hex(0xD9962A, 0.9f));
    paint.Fill(UIPainter::RoundedBox({57.0f, 40.0f, 14.0f, 48.0f}, 7.0f), Hex(0xDB9A26));
    Shine(paint, {44.0f, 38.0f}, 14.0f, 8.0f, 0.55f);
}

// The base colour is not just a backing: it shows through as the middle facet and the two upper
// corners, which no later polygon covers. The outline comes last to cover the facets' outer edges.
void PaintDiamond(Image& img) {
    UIPainter paint(img);
    const std::vector<Vec2> gem{{18, 46}, {42, 20}, {86, 20}, {110, 46}, {64, 112}};
    paint.Fill(UIPainter::Polygon(gem), Hex(0x3FC5F0));
    paint.Fill(UIPainter::Polygon({{42, 20}, {86, 20}, {78, 46}, {50, 46}}), Hex(0xA8EDFF));
    paint.Fill(UIPainter::Polygon({{18, 46}, {50, 46}, {64, 112}}), Hex(0x2A9FD6));
    paint.Fill(UIPainter::Polygon({{78, 46}, {110, 46}, {64, 112}}), Hex(0x62D8FA));
    paint.Fill(UIPainter::Outline(UIPainter::Polygon(gem), 5.0f), Hex(0x1A6E9E));
    Shine(paint, {54.0f, 30.0f}, 8.0f, 4.0f, 0.8f);
}

// One shape serves the full, empty and gold hearts. The empty one passes translucent blacks and no
// shine, so it reads as a hollow slot over whatever lies behind it.
void PaintHeart(Image& img, Color top, Color bottom, Color edge, bool shine) {
    UIPainter paint(img);
    const Shape heart = UIPainter::Heart({6.0f, 10.0f, 116.0f, 108.0f});
    paint.Fill(heart, UIPainter::VerticalGradient(top, bottom, 118.0f));
    paint.Fill(UIPainter::Outline(heart, 6.0f), edge);
    if (shine) Shine(paint, {38.0f, 38.0f}, 13.0f, 8.0f, 0.6f);
}

// A heart split down a jagged crack, its halves drawn apart: the look of a heart just lost.
void PaintBrokenHeart(Image& img) {
    UIPainter paint(img);
    const Shape heart = UIPainter::Heart({16.0f, 16.0f, 96.0f, 90.0f});
    const std::vector<Vec2> crack{{64, 0}, {58, 34}, {70, 56}, {56, 80}, {64, 128}};
    // Each side is the canvas edge closed by the same crack points, so the two halves fit exactly
    // until they are moved apart.
    std::vector<Vec2> left{{0, 0}};
    left.insert(left.end(), crack.begin(), crack.end());
    left.push_back({0, 128});
    std::vector<Vec2> right{{128, 0}};
    right.insert(right.end(), crack.begin(), crack.end());
    right.push_back({128, 128});
    const auto moved = [](Shape shape, Vec2 by) {
        // Moving a shape means sampling it backwards: for the left half's shift of (-9, 5), the
        // pixel (55, 61) asks the unmoved heart about (64, 56).
        return [shape, by](Vec2 p) { return shape({p.x - by.x, p.y - by.y}); };
    };
    // The halves move 18 pixels apart in x and drop by 5 and 9, which keeps the heart's 16 to 112
    // span inside the 128 pixel canvas (7 to 121).
    for (const auto& [side, by] : {std::pair{left, Vec2{-9.0f, 5.0f}}, std::pair{right, Vec2{9.0f, 9.0f}}}) {
        // The cut is made before the outline is taken, so the dark edge follows the crack as well
        // as the heart's rim.
        const Shape half = moved(UIPainter::Intersect(heart, UIPainter::Polygon(side)), by);
        paint.Fill(half, UIPainter::VerticalGradient(Hex(0xFF6F76), Hex(0xD62F3B), 118.0f));
        paint.Fill(UIPainter::Outline(half, 5.0f), Hex(0x8E1C26));
    }
}

void PaintClock(Image& img) {
    UIPainter paint(img);
    const Vec2 c{64.0f, 64.0f};
    paint.Fill(UIPainter::Circle(c, 56.0f), Hex(0xFFFFFF));
    paint.Fill(UIPainter::Outline(UIPainter::Circle(c, 56.0f), 8.0f), Hex(0x5B7BD6));
    paint.Fill(UIPainter::RoundedBox({60.0f, 28.0f, 8.0f, 40.0f}, 4.0f), kInk);
    paint.Fill(UIPainter::RoundedBox({60.0f, 60.0f, 32.0f, 8.0f}, 4.0f), kInk);
    // The hub goes on last to hide the joint where the two hands overlap around the centre.
    paint.Fill(UIPainter::Circle(c, 7.0f), Hex(0xE8424A));
}

void PaintFlag(Image& img) {
    UIPainter paint(img);
    paint.Fill(UIPainter::Ellipse({38.0f, 112.0f}, 26.0f, 8.0f), Hex(0x000000, 0.25f));
    paint.Fill(UIPainter::RoundedBox({32.0f, 12.0f, 10.0f, 102.0f}, 5.0f), Hex(0x6B4F3A));
    // The cloth starts at x = 42, exactly where the pole (32 plus 10 wide) ends.
    const Shape cloth = UIPainter::Polygon({{42, 16}, {112, 38}, {42, 62}});
    paint.Fill(cloth, UIPainter::VerticalGradient(Hex(0xFF7A62), Hex(0xE0443A), 64.0f));
    paint.Fill(UIPainter::Outline(cloth, 4.0f), Hex(0xA8302A));
}

void PaintEgg(Image& img, Color top, Color bottom, Color edge) {
    UIPainter paint(img);
    // A wide low ellipse joined with a narrow taller one gives the slimmer top. Outlining the
    // union, not each ellipse, keeps lines from crossing the inside.
    const Shape egg = UIPainter::Union(UIPainter::Ellipse({64.0f, 76.0f}, 42.0f, 44.0f),
                                       UIPainter::Ellipse({64.0f, 58.0f}, 34.0f, 50.0f));
    paint.Fill(egg, UIPainter::VerticalGradient(top, bottom, 124.0f));
    paint.Fill(UIPainter::Outline(egg, 5.0f), edge);
    Shine(paint, {48.0f, 40.0f}, 10.0f, 14.0f, 0.6f);
}

void PaintBubble(Image& img) {
    UIPainter paint(img);
    // The tail begins at y = 80, inside the body that ends at 96, so the union has no gap and the
    // outline draws no line between them.
    const Shape bubble = UIPainter::Union(UIPainter::RoundedBox({8.0f, 8.0f, 240.0f, 88.0f}, 40.0f),
                                          UIPainter::Polygon({{52, 80}, {96, 80}, {36, 124}}));
    paint.Fill(bubble, Hex(0xFFFFFF));
    paint.Fill(UIPainter::Outline(bubble, 6.0f), kInk);
}

void PaintCircle(Image& img) {
    UIPainter paint(img);
    const Vec2 c{64.0f, 64.0f};
    paint.Fill(UIPainter::Circle(c, 60.0f), Hex(0xFFFFFF));
    paint.Fill(UIPainter::Outline(UIPainter::Circle(c, 60.0f), 8.0f), Hex(0xF2B632));
}

// Soft dots on a staggered lattice; a dot cut by the right edge is drawn again at the left one, so
// the tile repeats without a seam when a menu background scrolls it.
void PaintPattern(Image& img) {
    const float w = static_cast<float>(img.Width()), h = static_cast<float>(img.Height());
    const Color dot = Hex(0xFFFFFF, 0.25f);
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            // Odd rows shift by half a cell. On a 128 pixel tile, even rows have centres at 8, 40,
            // 72 and 104, odd rows at 24, 56, 88 and 120; the 32 pixel step also holds from one
            // tile to the next.
            const float x = (static_cast<float>(column) + (row % 2 == 0 ? 0.25f : 0.75f)) * w / 4.0f;
            const float y = (static_cast<float>(row) + 0.5f) * h / 4.0f;
            img.FillEllipse(x, y, w / 20.0f, h / 20.0f, dot);
            img.FillEllipse(x - w, y, w / 20.0f, h / 20.0f, dot);
        }
}

// One row of the icon table. Only the width varies; the height is kIcon for each icon.
struct IconRecipe {
    const char* name;
    int width;
    std::function<void(Image&)> paint;
};

// A wooden crate with a ribbon: the farm box in warm wood, the ranch box in dark wood with gold.
// The opening box shows its body and its lid apart, painted on the same square so they fit together.
void PaintCrateBody(Image& img, Color wood, Color plank, Color ribbon) {
    UIPainter paint(img);
    // The darkened box is 4 pixels larger on each side than the wood over it, which leaves a rim.
    paint.Fill(UIPainter::RoundedBox({14.0f, 34.0f, 100.0f, 84.0f}, 10.0f), Lighten(wood, -0.35f));
    paint.Fill(UIPainter::RoundedBox({18.0f, 38.0f, 92.0f, 76.0f}, 8.0f), wood);
    for (const float y : {56.0f, 78.0f, 100.0f})
        paint.Fill(UIPainter::RoundedBox({18.0f, y, 92.0f, 4.0f}, 2.0f), plank);
    paint.Fill(UIPainter::RoundedBox({56.0f, 38.0f, 16.0f, 80.0f}, 4.0f), ribbon);
}

void PaintCrateLid(Image& img, Color wood, Color ribbon) {
    UIPainter paint(img);
    // The lid spans y 22 to 44 and so overlaps the body, which starts at 34. Its ribbon uses the
    // body's x and width (56, 16) so the two line up; keep both in step.
    paint.Fill(UIPainter::RoundedBox({10.0f, 22.0f, 108.0f, 22.0f}, 8.0f), Lighten(wood, 0.12f));
    paint.Fill(UIPainter::RoundedBox({56.0f, 22.0f, 16.0f, 22.0f}, 4.0f), ribbon);
    paint.Fill(UIPainter::Ellipse({52.0f, 16.0f}, 13.0f, 9.0f), ribbon);
    paint.Fill(UIPainter::Ellipse({76.0f, 16.0f}, 13.0f, 9.0f), ribbon);
}

void PaintCrate(Image& img, Color wood, Color plank, Color ribbon) {
    // The body must come first, because the lid covers its top edge.
    PaintCrateBody(img, wood, plank, ribbon);
    PaintCrateLid(img, wood, ribbon);
}

// A burst of light: warm rays around a soft glow, behind a prize coming out of its box.
void PaintRays(Image& img) {
    UIPainter paint(img);
    const Vec2 c{64.0f, 64.0f};
    constexpr int kRays = 12;
    constexpr float kPi = 3.14159265f;
    for (int i = 0; i < kRays; ++i) {
        // Rays sit 30 degrees apart and each reaches 6.75 degrees either side of its middle, so
        // 16.5 degrees stay clear between neighbours.
        const float a = 2.0f * kPi * static_cast<float>(i) / kRays, half = kPi / kRays * 0.45f;
        paint.Fill(UIPainter::Polygon({c,
                                       {c.x + 64.0f * std::cos(a - half), c.y + 64.0f * std::sin(a - half)},
                                       {c.x + 64.0f * std::cos(a + half), c.y + 64.0f * std::sin(a + half)}}),
                   Hex(0xFFE27A, 0.55f));
    }
    // Both discs are translucent and lie over the rays, so the light builds up towards the centre.
    paint.Fill(UIPainter::Circle(c, 38.0f), Hex(0xFFF3C4, 0.45f));
    paint.Fill(UIPainter::Circle(c, 24.0f), Hex(0xFFFFFF, 0.55f));
}

// A new icon needs only a row here: the name list and the lookup both read this table. Names must
// be unique, since the lookup stops at the first match. The box parts repeat the colours of their
// whole box, so change them together.
const std::vector<IconRecipe>& Recipes() {
    static const std::vector<IconRecipe> recipes{
        {"coin", kIcon, PaintCoin},
        {"diamond", kIcon, PaintDiamond},
        {"heart", kIcon, [](Image& i) { PaintHeart(i, Hex(0xFF6F76), Hex(0xD62F3B), Hex(0x8E1C26), true); }},
        {"heartEmpty", kIcon,
         [](Image& i) { PaintHeart(i, Hex(0x000000, 0.28f), Hex(0x000000, 0.38f), Hex(0xFFFFFF, 0.55f), false); }},
        {"heartBroken", kIcon, PaintBrokenHeart},
        {"goldHeart", kIcon, [](Image& i) { PaintHeart(i, Hex(0xFFE27A), Hex(0xE9A81F), Hex(0x9E6C0C), true); }},
        {"clock", kIcon, PaintClock},
        {"flag", kIcon, PaintFlag},
        {"goods", kIcon, [](Image& i) { PaintEgg(i, Hex(0xFFF8E8), Hex(0xEAD6A8), Hex(0xB39A6A)); }},
        {"goldGoods", kIcon, [](Image& i) { PaintEgg(i, Hex(0xFFE680), Hex(0xE8A921), Hex(0x9E6C0C)); }},
        {"bubble", kIcon * 2, PaintBubble},
        {"circle", kIcon, PaintCircle},
        {"farmBox", kIcon, [](Image& i) { PaintCrate(i, Hex(0xD89A52), Hex(0xA8682C), Hex(0xE2473B)); }},
        {"ranchBox", kIcon, [](Image& i) { PaintCrate(i, Hex(0x7A4E2D), Hex(0x55341C), Hex(0xF5C242)); }},
        {"farmBoxBody", kIcon, [](Image& i) { PaintCrateBody(i, Hex(0xD89A52), Hex(0xA8682C), Hex(0xE2473B)); }},
        {"farmBoxLid", kIcon, [](Image& i) { PaintCrateLid(i, Hex(0xD89A52), Hex(0xE2473B)); }},
        {"ranchBoxBody", kIcon, [](Image& i) { PaintCrateBody(i, Hex(0x7A4E2D), Hex(0x55341C), Hex(0xF5C242)); }},
        {"ranchBoxLid", kIcon, [](Image& i) { PaintCrateLid(i, Hex(0x7A4E2D), Hex(0xF5C242)); }},
        {"boxRays", kIcon, PaintRays},
        {"pattern", kIcon, PaintPattern},
    };
    return recipes;
}

std::string ColorKey(Color c) { return std::to_string(c.ToRgba8()); }

// Lengths here are image pixels, already scaled by the caller.
void PaintRoundedBox(Image& img, float radius, Color fill, std::optional<Color> border, float borderWidth,
                     bool raised) {
    UIPainter paint(img);
    const float w = static_cast<float>(img.Width()), h = static_cast<float>(img.Height());
    const Shape box = UIPainter::RoundedBox({0.0f, 0.0f, w, h}, radius);
    if (raised) {
        // A darker lip along the bottom edge makes the box read as something to press.
        const float lip = std::max(4.0f, h * 0.08f);
        // The dark box fills the whole shape and the lighter one stops short of the bottom,
        // leaving the lip visible. At 120 pixels high the lip is 9.6; at 40 the minimum of 4
        // applies.
        paint.Fill(box, Lighten(fill, -0.3f));
        paint.Fill(UIPainter::RoundedBox({0.0f, 0.0f, w, h - lip}, radius),
                   UIPainter::VerticalGradient(Lighten(fill, 0.22f), fill, h - lip));
    } else {
        paint.Fill(box, fill);
    }
    // The outline follows the full box, lip included, and goes last so the fills can't cover it.
    if (border && borderWidth > 0.0f) paint.Fill(UIPainter::Outline(box, borderWidth), *border);
}

}  // namespace

const std::vector<std::string>& UIArt::IconNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const IconRecipe& recipe : Recipes()) out.emplace_back(recipe.name);
        return out;
    }();
    return names;
}

bool UIArt::IsIcon(std::string_view name) {
    const auto& names = IconNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

engine::SpritePtr UIArt::Icon(const std::string& name) {
    // The "icon:" prefix keeps icon names apart from the "box:" keys in the same cache.
    if (auto it = cache_.find("icon:" + name); it != cache_.end()) return it->second;
    for (const IconRecipe& recipe : Recipes()) {
        if (name != recipe.name) continue;
        const int width = recipe.width;
        const auto painter = recipe.paint;
        // Icons are one unit high and as wide as their canvas demands, so the speech bubble is 2
        // by 1. The callback holds copies of the width and painter, because it can run after this
        // call has returned.
        auto sprite = std::make_shared<engine::Sprite>("UI " + name, Vec2{static_cast<float>(width) / kIcon, 1.0f},
                                                       [width, painter] {
                                                           Image img(width, kIcon);
                                                           painter(img);
                                                           return img;
                                                       });
        cache_["icon:" + name] = sprite;
        return sprite;
    }
    return nullptr;
}

engine::SpritePtr UIArt::RoundedBox(Vec2 size, float radius, Color fill, std::optional<Color> border, float borderWidth,
                                    bool raised) {
    // A 200 pixel wide box is painted 400 pixels wide. The lower bound gives a zero size one
    // pixel, and the upper one caps the memory a huge box can take.
    const int w = std::clamp(static_cast<int>(std::lround(size.x * kSharpness)), 1, kLargestBox);
    const int h = std::clamp(static_cast<int>(std::lround(size.y * kSharpness)), 1, kLargestBox);
    // The key spells out the look, with "-" for no border. A new parameter that changes the
    // painting must join it, or callers would get a box cached for another look.
    const std::string key = "box:" + std::to_string(w) + "x" + std::to_string(h) + ":" + std::to_string(radius) + ":" +
                            ColorKey(fill) + ":" + (border ? ColorKey(*border) : "-") + ":" +
                            std::to_string(borderWidth) + (raised ? ":raised" : "");
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    const float r = radius * kSharpness, bw = borderWidth * kSharpness;
    // A hundred reference pixels make one unit, so a 200 by 60 box measures 2 by 0.6. kSharpness
    // stays out of this: it adds detail, not size.
    auto sprite = std::make_shared<engine::Sprite>("UI box", Vec2{size.x / 100.0f, size.y / 100.0f},
                                                   [w, h, r, fill, border, bw, raised] {
                                                       Image img(w, h);
                                                       PaintRoundedBox(img, r, fill, border, bw, raised);
                                                       return img;
                                                   });
    cache_[key] = sprite;
    return sprite;
}

}  // namespace scene
