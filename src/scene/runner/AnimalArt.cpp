/*
 * Draws the animal runners, their goods, the chaser and a breaking heart out of flat ellipses,
 * boxes and triangles, and offers each picture as a sprite. A painter makes an Image, lays a
 * Canvas over it and places shapes in fractions of its size, so one drawing serves any resolution.
 * Later shapes cover earlier ones, which makes the order of calls the layering from back to front.
 * The pose enters through StrideOf, which shifts legs and lifts the body. The sprite functions
 * pass along a name, a world size and a lambda that calls the matching painter with that size
 * converted by Pixels.
 */
#include "scene/runner/AnimalArt.h"

#include <cmath>
#include <memory>
#include <string>

namespace scene {

using engine::Color;
using engine::Image;
using engine::Vec2;

namespace {

// Besides the rims, this colours pupils, nostrils, mouths, the wool ball's band and the cross on a
// dead eye, so a change here shows in all of them.
const Color kOutline = Color::FromHex(0x2B2B33);
const Color kEyeWhite = Color::FromHex(0xFFFFFF);
const Color kGold = Color::FromHex(0xF5C542);
const Color kGoldShine = Color::FromHex(0xFFF1B0);

// Paints in coordinates from 0 to 1 across the image, y up, so shapes read like the side view.
class Canvas {
public:
    // Keeps a reference to the image, so the image must outlive the canvas. The size is read once,
    // here.
    explicit Canvas(Image& image)
        : img_(image), w_(static_cast<float>(image.Width())), h_(static_cast<float>(image.Height())) {}

    void Ellipse(float u, float v, float ru, float rv, Color c) { img_.FillEllipse(X(u), Y(v), ru * w_, rv * h_, c); }
    // An ellipse with a dark rim, the look every body part shares.
    void Outlined(float u, float v, float ru, float rv, Color c) {
        // The rim is 1.5 pixels wide on both axes whatever the image's proportions: 1.5 / w_
        // horizontally, and multiplying by w_ / h_ turns that into 1.5 / h_ vertically.
        const float rim = 1.5f / w_;
        // The larger dark ellipse has to come first; the coloured one then covers all but its
        // edge.
        Ellipse(u, v, ru + rim, rv + rim * w_ / h_, kOutline);
        Ellipse(u, v, ru, rv, c);
    }
    // Expects u0 <= u1 and v0 <= v1. The upper edge v1 gives the first row because pixel rows
    // count downwards. The + 1 includes both end pixels, so even a very thin box is at least one
    // pixel thick: on a 68-pixel image, v from 0.57 to 0.60 covers rows 27 to 29.
    void Box(float u0, float v0, float u1, float v1, Color c) {
        const int x0 = static_cast<int>(X(u0));
        const int y0 = static_cast<int>(Y(v1));
        img_.FillRect(x0, y0, static_cast<int>(X(u1)) - x0 + 1, static_cast<int>(Y(v0)) - y0 + 1, c);
    }
    void Triangle(Vec2 a, Vec2 b, Vec2 c, Color col) { img_.FillTriangle(P(a), P(b), P(c), col); }
    void Eye(float u, float v, float r) {
        Ellipse(u, v, r, r, kEyeWhite);
        // The pupil sits forward of the centre, looking right. It reaches 0.3 + 0.55 = 0.85 of the
        // radius, so it stays inside the white.
        Ellipse(u + r * 0.3f, v, r * 0.55f, r * 0.55f, kOutline);
    }

private:
    float X(float u) const { return u * w_; }
    // Flips the axis: v = 1 is the top edge at pixel 0, v = 0 the bottom edge at h_.
    float Y(float v) const { return (1.0f - v) * h_; }
    Vec2 P(Vec2 p) const { return {X(p.x), Y(p.y)}; }

    Image& img_;
    float w_;
    float h_;
};

// Leg swing of each pose: front and back leg offsets along x, and how far the body is lifted.
struct Stride {
    // Offsets are fractions of the image width, positive towards the right, the way the figures
    // face.
    float front = 0.0f;
    float back = 0.0f;
    // A fraction of the image height, added to everything above the feet.
    float lift = 0.0f;
};

// Front and back offsets have opposite signs, so the legs part or close. With hips 0.14 apart,
// RunA spreads an animal's legs to 0.28 and RunB brings them to 0.04; alternating the two reads as
// running.
Stride StrideOf(Pose pose) {
    switch (pose) {
        case Pose::RunA:
            return {0.07f, -0.07f, 0.02f};
        case Pose::RunB:
            return {-0.05f, 0.05f, 0.0f};
        case Pose::Air:
            return {0.09f, -0.09f, 0.04f};
        case Pose::Stand:
        // Dead shares the zero stride of Stand. PaintDeadEye relies on the zero lift, because it
        // places its cross without one.
        case Pose::Dead:
            return {};
    }
    // Reached only by a value outside the named poses, which is then drawn standing.
    return {};
}

// The width is half a leg's thickness. The bottom stays at 0.04 while the top follows the lift, so
// legs stretch with a raised body instead of leaving the ground. Painters call this before drawing
// the body, which then hides the leg tops.
void Legs(Canvas& c, float x, float top, Stride s, float width, Color colour) {
    c.Box(x + s.back - width, 0.04f, x + s.back + width, top, colour);
    c.Box(x + 0.14f + s.front - width, 0.04f, x + 0.14f + s.front + width, top, colour);
}

void PaintBird(Canvas& c, const RunnerLook& l, Stride s) {
    const float y = s.lift;
    Legs(c, 0.40f, 0.30f + y, s, 0.018f, l.feature);
    c.Triangle({0.12f, 0.62f + y}, {0.24f, 0.45f + y}, {0.26f, 0.70f + y}, l.body);  // tail feathers
    c.Outlined(0.45f, 0.45f + y, 0.28f, 0.20f, l.body);
    c.Ellipse(0.42f, 0.47f + y, 0.13f, 0.08f, l.belly);  // wing
    c.Outlined(0.68f, 0.68f + y, 0.14f, 0.14f, l.body);
    c.Ellipse(0.66f, 0.84f + y, 0.05f, 0.05f, l.accent);  // comb
    c.Ellipse(0.72f, 0.85f + y, 0.04f, 0.04f, l.accent);
    c.Triangle({0.80f, 0.70f + y}, {0.94f, 0.65f + y}, {0.80f, 0.61f + y}, l.feature);  // beak
    c.Ellipse(0.79f, 0.57f + y, 0.025f, 0.04f, l.accent);                               // wattle
    c.Eye(0.72f, 0.72f + y, 0.035f);
}

void PaintPig(Canvas& c, const RunnerLook& l, Stride s) {
    const float y = s.lift;
    Legs(c, 0.30f, 0.30f + y, s, 0.035f, l.accent);
    // An extra leg that ignores the stride's swing and only stretches with the lift.
    c.Box(0.56f, 0.04f, 0.62f, 0.30f + y, l.accent);
    c.Outlined(0.45f, 0.45f + y, 0.34f, 0.22f, l.body);
    c.Ellipse(0.12f, 0.52f + y, 0.04f, 0.04f, l.accent);  // curly tail
    // A smaller disc in the body colour on top of the first leaves a ring, which reads as a curl.
    c.Ellipse(0.12f, 0.52f + y, 0.02f, 0.02f, l.body);
    c.Outlined(0.74f, 0.58f + y, 0.16f, 0.15f, l.body);
    c.Triangle({0.64f, 0.70f + y}, {0.70f, 0.86f + y}, {0.76f, 0.72f + y}, l.accent);  // ear
    c.Outlined(0.90f, 0.54f + y, 0.06f, 0.07f, l.feature);                             // snout
    c.Ellipse(0.89f, 0.56f + y, 0.012f, 0.018f, kOutline);
    c.Ellipse(0.93f, 0.56f + y, 0.012f, 0.018f, kOutline);
    c.Eye(0.78f, 0.64f + y, 0.03f);
}

void PaintDog(Canvas& c, const RunnerLook& l, Stride s) {
    const float y = s.lift;
    Legs(c, 0.30f, 0.32f + y, s, 0.03f, l.body);
    c.Triangle({0.12f, 0.50f + y}, {0.04f, 0.75f + y}, {0.18f, 0.55f + y}, l.body);  // tail up
    c.Outlined(0.44f, 0.46f + y, 0.30f, 0.17f, l.body);
    c.Ellipse(0.44f, 0.40f + y, 0.18f, 0.08f, l.belly);
    c.Outlined(0.72f, 0.66f + y, 0.15f, 0.14f, l.body);
    c.Outlined(0.86f, 0.60f + y, 0.09f, 0.06f, l.belly);   // muzzle
    c.Ellipse(0.94f, 0.63f + y, 0.03f, 0.025f, kOutline);  // nose
    c.Ellipse(0.64f, 0.64f + y, 0.05f, 0.12f, l.accent);   // floppy ear
    c.Eye(0.76f, 0.71f + y, 0.03f);
}

void PaintDino(Canvas& c, const RunnerLook& l, Stride s) {
    const float y = s.lift;
    Legs(c, 0.34f, 0.30f + y, s, 0.035f, l.body);
    c.Triangle({0.02f, 0.38f + y}, {0.26f, 0.36f + y}, {0.26f, 0.56f + y}, l.body);  // tail
    for (int i = 0; i < 4; ++i) {
        const float u = 0.26f + 0.09f * static_cast<float>(i);
        // Each base is as wide as the step of 0.09, so the four spikes touch, running from 0.26 to
        // 0.62. They are drawn before the body so that it overlaps their bases.
        c.Triangle({u, 0.58f + y}, {u + 0.045f, 0.70f + y}, {u + 0.09f, 0.58f + y}, l.accent);  // back spikes
    }
    c.Outlined(0.44f, 0.46f + y, 0.26f, 0.16f, l.body);
    c.Ellipse(0.46f, 0.40f + y, 0.16f, 0.07f, l.belly);
    c.Outlined(0.74f, 0.66f + y, 0.18f, 0.12f, l.body);
    c.Box(0.70f, 0.57f + y, 0.90f, 0.60f + y, kOutline);  // grin
    c.Eye(0.78f, 0.71f + y, 0.03f);
}

void PaintSheep(Canvas& c, const RunnerLook& l, Stride s) {
    const float y = s.lift;
    Legs(c, 0.32f, 0.30f + y, s, 0.025f, l.feature);
    // Puffs 0.11 apart with radii of 0.10 and 0.09 overlap into one fleece with a bumpy edge. The
    // belly ellipse that follows has no rim and paints over the dark arcs left in the middle.
    for (float u = 0.22f; u <= 0.66f; u += 0.11f) {
        c.Outlined(u, 0.52f + y, 0.10f, 0.10f, l.body);
        c.Outlined(u + 0.05f, 0.40f + y, 0.09f, 0.09f, l.body);
    }
    c.Ellipse(0.44f, 0.48f + y, 0.22f, 0.10f, l.belly);
    c.Outlined(0.78f, 0.58f + y, 0.11f, 0.13f, l.feature);  // face
    c.Ellipse(0.70f, 0.66f + y, 0.06f, 0.03f, l.feature);   // ear
    c.Outlined(0.76f, 0.72f + y, 0.07f, 0.05f, l.body);     // fringe
    c.Eye(0.81f, 0.61f + y, 0.03f);
}

// Where each body family's eye is, so a dead runner's eye can be crossed out.
Vec2 EyeOf(AnimalShape shape) {
    switch (shape) {
        case AnimalShape::Bird:
            return {0.72f, 0.72f};
        case AnimalShape::Pig:
            return {0.78f, 0.64f};
        case AnimalShape::Dog:
            return {0.76f, 0.71f};
        case AnimalShape::Dino:
            return {0.78f, 0.71f};
        case AnimalShape::Sheep:
            return {0.81f, 0.61f};
    }
    // Only for a value outside the named shapes. Each point above must match the Eye call in that
    // shape's painter, or the cross misses the eye.
    return {0.75f, 0.7f};
}

// Must run after the animal is painted, since it works by covering the open eye.
void PaintDeadEye(Canvas& c, const RunnerLook& look) {
    const Vec2 eye = EyeOf(look.shape);
    const float r = 0.045f;
    // The patch radius of 0.045 exceeds the largest eye, 0.035, so no white shows around it. It
    // takes the colour of the head, which for the sheep is feature and for the others body.
    c.Ellipse(eye.x, eye.y, r, r, look.shape == AnimalShape::Sheep ? look.feature : look.body);
    const float t = 0.012f;
    // Two triangles sharing their long side make one slanted stroke, here from upper left to lower
    // right; the next pair makes the other. For the bird the shared side runs from (0.675, 0.753)
    // to (0.765, 0.687).
    c.Triangle({eye.x - r, eye.y + r - t}, {eye.x - r + t, eye.y + r}, {eye.x + r, eye.y - r + t}, kOutline);
    c.Triangle({eye.x - r, eye.y + r - t}, {eye.x + r - t, eye.y - r}, {eye.x + r, eye.y - r + t}, kOutline);
    c.Triangle({eye.x - r, eye.y - r + t}, {eye.x - r + t, eye.y - r}, {eye.x + r, eye.y + r - t}, kOutline);
    c.Triangle({eye.x - r, eye.y - r + t}, {eye.x + r - t, eye.y + r}, {eye.x + r, eye.y + r - t}, kOutline);
}

}  // namespace

Image AnimalArt::PaintRunner(const RunnerLook& look, Pose pose, int width, int height) {
    Image img(width, height);
    Canvas canvas(img);
    const Stride stride = StrideOf(pose);
    switch (look.shape) {
        case AnimalShape::Bird:
            PaintBird(canvas, look, stride);
            break;
        case AnimalShape::Pig:
            PaintPig(canvas, look, stride);
            break;
        case AnimalShape::Dog:
            PaintDog(canvas, look, stride);
            break;
        case AnimalShape::Dino:
            PaintDino(canvas, look, stride);
            break;
        case AnimalShape::Sheep:
            PaintSheep(canvas, look, stride);
            break;
    }
    if (pose == Pose::Dead) PaintDeadEye(canvas, look);
    return img;
}

Image AnimalArt::PaintGoods(AnimalShape shape, bool gold, int width, int height) {
    Image img(width, height);
    Canvas c(img);
    // Gold replaces the base colour of every shape; otherwise the pig's goods are dark and the
    // other four share one pale colour.
    const Color base = gold ? kGold : Color::FromHex(shape == AnimalShape::Pig ? 0x6B4A2F : 0xF4EBDD);
    switch (shape) {
        case AnimalShape::Bird:
            c.Outlined(0.5f, 0.48f, 0.32f, 0.42f, base);
            break;              // egg
        case AnimalShape::Pig:  // truffle
            c.Outlined(0.5f, 0.45f, 0.40f, 0.34f, base);
            c.Ellipse(0.38f, 0.55f, 0.08f, 0.06f, Color::FromHex(0x8C6A4A));
            break;
        case AnimalShape::Dog:  // bone
            c.Box(0.22f, 0.42f, 0.78f, 0.58f, base);
            // Four knobs, two at each end. Drawn after the bar, they cover its ends with their
            // rims.
            for (float u : {0.18f, 0.82f})
                for (float v : {0.38f, 0.62f}) c.Outlined(u, v, 0.12f, 0.12f, base);
            break;
        case AnimalShape::Dino:
            c.Outlined(0.5f, 0.5f, 0.40f, 0.40f, base);
            break;                // fossil stone
        case AnimalShape::Sheep:  // wool ball
            c.Outlined(0.5f, 0.5f, 0.40f, 0.40f, base);
            c.Ellipse(0.5f, 0.5f, 0.28f, 0.05f, kOutline);
            break;
    }
    if (gold) c.Ellipse(0.38f, 0.64f, 0.08f, 0.08f, kGoldShine);
    return img;
}

// Only the stride depends on the pose, so Dead gives the same picture as Stand.
Image AnimalArt::PaintChaser(Pose pose, int width, int height) {
    Image img(width, height);
    Canvas c(img);
    const Stride s = StrideOf(pose);
    const Color skin = Color::FromHex(0xE8B48A);
    const Color denim = Color::FromHex(0x3A5FA8);
    const Color shirt = Color::FromHex(0xC8453A);
    const Color boots = Color::FromHex(0x5A3A22);
    const Color straw = Color::FromHex(0xE9C46A);
    const float y = s.lift;
    c.Box(0.36f + s.back, 0.02f, 0.46f + s.back, 0.36f + y, denim);    // back leg
    c.Box(0.50f + s.front, 0.02f, 0.60f + s.front, 0.36f + y, denim);  // front leg
    // Boots follow the swing but not the lift, and cover the lower ends of the legs, which stretch
    // as the body rises.
    c.Box(0.34f + s.back, 0.0f, 0.50f + s.back, 0.05f, boots);
    c.Box(0.48f + s.front, 0.0f, 0.66f + s.front, 0.05f, boots);
    c.Outlined(0.48f, 0.50f + y, 0.17f, 0.18f, shirt);
    c.Box(0.36f, 0.32f + y, 0.60f, 0.56f + y, denim);  // overalls bib
    c.Ellipse(0.66f, 0.66f + y, 0.05f, 0.05f, skin);   // raised fist
    // The sleeve comes after the fist and overlaps its lower left, joining it to the arm.
    c.Box(0.60f, 0.52f + y, 0.66f, 0.64f + y, shirt);
    c.Outlined(0.52f, 0.78f + y, 0.12f, 0.11f, skin);
    c.Ellipse(0.52f, 0.87f + y, 0.24f, 0.035f, straw);  // hat brim
    c.Ellipse(0.52f, 0.92f + y, 0.12f, 0.06f, straw);
    c.Eye(0.58f, 0.79f + y, 0.025f);
    c.Box(0.54f, 0.72f + y, 0.64f, 0.735f + y, kOutline);  // shouting mouth
    return img;
}

Image AnimalArt::PaintHeartLoss(int frame, int width, int height) {
    Image img(width, height);
    Canvas c(img);
    // Opacity is 1.0, 0.7 and 0.4 for frames 0 to 2; from frame 4 on it would be negative.
    const float fade = 1.0f - 0.3f * static_cast<float>(frame);
    const Color red{0.86f, 0.2f, 0.25f, fade};
    // Climbs a tenth of the image per frame. At frame 2 the lobes reach 0.55 + 0.2 + 0.17 = 0.92;
    // a further frame would pass the top edge.
    const float y = 0.1f * static_cast<float>(frame);
    c.Ellipse(0.35f, 0.55f + y, 0.17f, 0.17f, red);
    c.Ellipse(0.65f, 0.55f + y, 0.17f, 0.17f, red);
    c.Triangle({0.19f, 0.50f + y}, {0.81f, 0.50f + y}, {0.5f, 0.12f + y}, red);
    // The crack widens as the heart fades.
    if (frame > 0) c.Triangle({0.46f, 0.72f + y}, {0.56f, 0.50f + y}, {0.48f, 0.25f + y}, Color{1, 1, 1, fade});
    return img;
}

namespace {

int Pixels(float worldUnits) { return static_cast<int>(std::lround(worldUnits * AnimalArt::kPixelsPerUnit)); }

const char* PoseName(Pose pose) {
    switch (pose) {
        case Pose::Stand:
            return "stand";
        case Pose::RunA:
            return "run-a";
        case Pose::RunB:
            return "run-b";
        case Pose::Air:
            return "air";
        case Pose::Dead:
            return "dead";
    }
    return "pose";
}

}  // namespace

engine::SpritePtr AnimalArt::RunnerSprite(const RunnerLook& look, Pose pose) {
    const Vec2 size = kRunnerSize;
    // The lambda copies the look because it can run after the caller's reference is gone. The name
    // holds the pose but not the look, so different animals in one pose share it.
    return std::make_shared<engine::Sprite>(std::string("runner-") + PoseName(pose), size, [look, pose, size] {
        return PaintRunner(look, pose, Pixels(size.x), Pixels(size.y));
    });
}

std::vector<engine::SpritePtr> AnimalArt::GoodsSprites(AnimalShape shape) {
    std::vector<engine::SpritePtr> goods;
    // The order false, true fixes the positions callers index by.
    for (bool gold : {false, true}) {
        goods.push_back(std::make_shared<engine::Sprite>(gold ? "goods-gold" : "goods", kGoodsSize, [shape, gold] {
            return PaintGoods(shape, gold, Pixels(kGoodsSize.x), Pixels(kGoodsSize.y));
        }));
    }
    return goods;
}

engine::SpritePtr AnimalArt::ChaserSprite(Pose pose) {
    return std::make_shared<engine::Sprite>(std::string("chaser-") + PoseName(pose), kChaserSize, [pose] {
        return PaintChaser(pose, Pixels(kChaserSize.x), Pixels(kChaserSize.y));
    });
}

std::vector<engine::SpritePtr> AnimalArt::HeartLossSprites() {
    std::vector<engine::SpritePtr> frames;
    // The count matches the frames PaintHeartLoss can draw. All three sprites have the same name,
    // so only their position tells them apart.
    for (int frame = 0; frame < 3; ++frame) {
        // The size 0.16 is given both as world size and to Pixels, making 32 by 32 pixels; change
        // them together to keep kPixelsPerUnit true.
        frames.push_back(std::make_shared<engine::Sprite>(
            "heart-loss", Vec2{0.16f, 0.16f}, [frame] { return PaintHeartLoss(frame, Pixels(0.16f), Pixels(0.16f)); }));
    }
    return frames;
}

}  // namespace scene
