/*
 * Places the parts of an animal, facing right with y growing downwards, from the body shape of its
 * look. For sends the shape to one family function, which writes fixed coordinates for torso,
 * head, legs, neck, arm and tail, and then scales the whole result about the ground so the feet
 * stay put. Neck and SwingLegs work on the finished, scaled layout. SwingLegs turns the feet from
 * where they are now, so each pose has to start from a fresh layout, or the swings add up.
 */
#include "scene/art/AnimalLayout.h"

#include <cmath>

namespace scene {
namespace {

using engine::Color;
using engine::Vec2;

constexpr float G = AnimalLayout::kGround;

// Records the ellipse and also adds it to the torso as a shape. Snake and boot set the body fields
// directly because they must not get this oval.
void SetBody(AnimalLayout& l, Vec2 c, float rx, float ry, Color col) {
    l.body = c, l.bodyRx = rx, l.bodyRy = ry;
    l.torso.push_back(ArtShape::Oval(c, rx, ry, col));
}

// Only records positions and adds no shape. Shapes with hasHead false call it too, since nose and
// eye still need a place.
void SetHead(AnimalLayout& l, Vec2 c, float rx, float ry, Vec2 nose, Vec2 eye) {
    l.head = c, l.headRx = rx, l.headRy = ry, l.nose = nose, l.eye = eye;
}

void SetNeck(AnimalLayout& l, Vec2 from, Vec2 to, float r) {
    l.hasNeck = true, l.neckFrom = from, l.neckTo = to, l.neckRadius = r;
}

// Four legs: far pair first (behind the body), then the near pair.
void FourLegs(AnimalLayout& l, float backX, float frontX, float spread, float top, float radius) {
    // Feet end half a radius above the ground, so radius 6 gives G - 3. For the big body the near
    // legs stand at 22 and 60, and the far pair is shifted by the spread of 9 to 31 and 69.
    l.legs.push_back({{backX + spread, top}, {backX + spread, G - radius * 0.5f}, radius, true});
    l.legs.push_back({{frontX + spread, top}, {frontX + spread, G - radius * 0.5f}, radius, true});
    l.legs.push_back({{backX, top}, {backX, G - radius * 0.5f}, radius, false});
    l.legs.push_back({{frontX, top}, {frontX, G - radius * 0.5f}, radius, false});
}

void BirdLegs(AnimalLayout& l, float x0, float x1, float top) {
    l.birdLegs = true;
    l.legs.push_back({{x0, top}, {x0 - 1.0f, G - 2.0f}, 1.6f, true});
    l.legs.push_back({{x1, top}, {x1 + 1.0f, G - 2.0f}, 1.6f, false});
}

void SetArm(AnimalLayout& l, Vec2 from, Vec2 to, float r) {
    l.hasArm = true, l.armFrom = from, l.armTo = to, l.armRadius = r;
}

void LayoutBird(AnimalLayout& l, const AnimalLook& k) {
    switch (k.body) {
        case BodyShape::Goose:
            SetBody(l, {42, 68}, 26, 16, k.bodyColor);
            SetNeck(l, {58, 62}, {70, 34}, 5.5f);
            SetHead(l, {72, 30}, 10, 9, {81, 32}, {74, 27});
            BirdLegs(l, 38, 50, 82);
            l.tail = {17, 62};
            break;
        case BodyShape::Strider:
            SetBody(l, {40, 46}, 24, 16, k.bodyColor);
            SetNeck(l, {54, 42}, {68, 17}, 4.0f);
            SetHead(l, {70, 14}, 8, 7, {77, 15}, {71, 11});
            // These legs are thicker and splay wider than BirdLegs makes them, so they are added
            // by hand, and the flag BirdLegs would set has to be set here.
            l.birdLegs = true;
            l.legs.push_back({{36, 56}, {32, G - 2.0f}, 2.2f, true});
            l.legs.push_back({{46, 56}, {52, G - 2.0f}, 2.2f, false});
            l.tail = {16, 40};
            break;
        default:  // Round
            SetBody(l, {44, 64}, 27, 23, k.bodyColor);
            SetHead(l, {68, 38}, 15, 15, {82, 40}, {72, 34});
            BirdLegs(l, 40, 52, 84);
            l.tail = {18, 54};
            break;
    }
}

void LayoutQuadruped(AnimalLayout& l, const AnimalLook& k) {
    switch (k.body) {
        case BodyShape::Big:
            SetBody(l, {43, 58}, 32, 22, k.bodyColor);
            SetNeck(l, {66, 54}, {75, 50}, 12);
            SetHead(l, {77, 47}, 15, 14, {90, 51}, {81, 41});
            FourLegs(l, 22, 60, 9, 68, 6.0f);
            l.tail = {11, 52};
            break;
        case BodyShape::Tall:
            SetBody(l, {40, 54}, 26, 14, k.bodyColor);
            SetNeck(l, {58, 52}, {72, 27}, 6.5f);
            SetHead(l, {77, 22}, 12, 9, {89, 25}, {77, 18});
            FourLegs(l, 22, 54, 7, 58, 3.2f);
            l.tail = {15, 50};
            break;
        default:  // Long
            SetBody(l, {44, 62}, 30, 15, k.bodyColor);
            SetNeck(l, {64, 56}, {75, 46}, 8);
            SetHead(l, {78, 42}, 14, 13, {91, 46}, {81, 37});
            FourLegs(l, 24, 58, 7, 66, 4.2f);
            l.tail = {15, 56};
            break;
    }
}

void LayoutSmall(AnimalLayout& l, const AnimalLook& k) {
    if (k.body == BodyShape::Blob) {
        SetBody(l, {50, 72}, 34, 23, k.bodyColor);
        // The rectangle runs from x 16 to 84, the full width of the oval (50 ± 34), and from its
        // centre line to the ground, giving a dome with straight sides.
        l.torso.push_back(ArtShape::Rectangle(16, 72, 68, G - 72, k.bodyColor));
        l.hasHead = false;
        SetHead(l, {64, 62}, 16, 14, {84, 70}, {68, 60});
        l.tail = {16, 78};
        return;
    }
    SetBody(l, {46, 78}, 24, 17, k.bodyColor);  // Tiny
    SetHead(l, {68, 66}, 14, 13, {82, 69}, {72, 62});
    l.legs.push_back({{36, 88}, {36, G - 3.0f}, 3.5f, false});
    l.legs.push_back({{56, 88}, {56, G - 3.0f}, 3.5f, false});
    l.tail = {22, 76};
}

void LayoutLow(AnimalLayout& l, const AnimalLook& k) {
    SetBody(l, {44, 80}, 30, 10, k.bodyColor);
    SetHead(l, {79, 76}, 14, 8, {93, 77}, {80, 71});
    // Not built with FourLegs, because the feet splay: the near pair goes from 30 to 26 and from
    // 60 to 64. The far flags still matter, as SwingLegs pairs the legs by them.
    l.legs.push_back({{37, 84}, {37, G - 2.5f}, 3.0f, true});
    l.legs.push_back({{55, 84}, {57, G - 2.5f}, 3.0f, true});
    l.legs.push_back({{30, 84}, {26, G - 2.5f}, 3.2f, false});
    l.legs.push_back({{60, 84}, {64, G - 2.5f}, 3.2f, false});
    l.tail = {16, 80};
}

void LayoutUpright(AnimalLayout& l, const AnimalLook& k) {
    if (k.body == BodyShape::Dino) {
        SetBody(l, {40, 62}, 22, 19, k.bodyColor);
        l.torso.push_back(ArtShape::Tri({22, 54}, {26, 76}, {2, 86}, k.bodyColor));
        SetNeck(l, {52, 52}, {62, 38}, 9);
        SetHead(l, {70, 31}, 18, 12, {88, 34}, {70, 25});
        l.legs.push_back({{32, 72}, {30, G - 3.0f}, 5.0f, true});
        l.legs.push_back({{46, 72}, {48, G - 3.0f}, 6.0f, false});
        SetArm(l, {56, 60}, {64, 66}, 2.2f);
        l.tail = {18, 70};
        return;
    }
    SetBody(l, {48, 66}, 20, 24, k.bodyColor);
    SetHead(l, {52, 32}, 17, 16, {69, 35}, {60, 28});
    l.legs.push_back({{41, 84}, {40, G - 3.5f}, 4.5f, true});
    l.legs.push_back({{55, 84}, {56, G - 3.5f}, 4.5f, false});
    SetArm(l, {58, 56}, {66, 70}, 3.6f);
    l.tail = {30, 76};
}

void LayoutSnake(AnimalLayout& l, const AnimalLook& k) {
    // A body that winds along the ground and rises to the head.
    const Vec2 points[] = {{6, 90}, {18, 86}, {30, 90}, {42, 88}, {54, 84}, {64, 76}, {70, 68}};
    const float radii[] = {2.0f, 4.5f, 6.0f, 6.5f, 6.5f, 6.0f, 5.5f};
    // Seven points make six strokes. Neighbours share a point and its radius, so the body has no
    // step at the joints; both arrays must keep seven entries.
    for (int i = 0; i + 1 < 7; ++i)
        l.torso.push_back(ArtShape::Stroke(points[i], points[i + 1], radii[i], radii[i + 1], k.bodyColor));
    l.body = {40, 86}, l.bodyRx = 34, l.bodyRy = 7;
    SetHead(l, {76, 62}, 12, 8.5f, {88, 64}, {79, 58});
    l.tail = {6, 90};
}

void LayoutCrab(AnimalLayout& l, const AnimalLook& k) {
    SetBody(l, {50, 74}, 27, 14, k.bodyColor);
    l.hasHead = false;
    SetHead(l, {50, 66}, 14, 10, {66, 70}, {58, 52});
    for (int i = 0; i < 3; ++i) {
        const float dx = 6.0f * static_cast<float>(i);
        // The hips step inwards by 6 and the feet by 8.4: on the left, hips at 34, 40 and 46 have
        // feet at 20, 28.4 and 36.8, mirrored about x 50 on the right.
        l.legs.push_back({{34 + dx, 80}, {20 + dx * 1.4f, G - 2.0f}, 2.0f, false});
        l.legs.push_back({{66 - dx, 80}, {80 - dx * 1.4f, G - 2.0f}, 2.0f, false});
    }
    SetArm(l, {72, 70}, {84, 56}, 3.0f);
    l.tail = {24, 74};
}

void LayoutBoot(AnimalLayout& l, const AnimalLook& k) {
    l.torso.push_back(ArtShape::Rectangle(28, 22, 34, 60, k.bodyColor));
    l.torso.push_back(ArtShape::Rectangle(28, 68, 48, 22, k.bodyColor));
    l.torso.push_back(ArtShape::Oval({74, 80}, 16, 10, k.bodyColor));
    // The body ellipse is given by hand as a rough extent of the three pieces, without adding a
    // shape to the torso.
    l.body = {50, 60}, l.bodyRx = 22, l.bodyRy = 30;
    l.hasHead = false;
    SetHead(l, {46, 44}, 14, 12, {62, 50}, {52, 40});
    l.tail = {28, 60};
}

void LayoutSlug(AnimalLayout& l, const AnimalLook& k) {
    SetBody(l, {44, 87}, 34, 8, k.bodyColor);
    SetNeck(l, {70, 86}, {80, 71}, 6.5f);
    SetHead(l, {82, 67}, 8, 7, {89, 69}, {84, 57});
    l.tail = {10, 88};
}

void LayoutSeal(AnimalLayout& l, const AnimalLook& k) {
    SetBody(l, {44, 80}, 32, 14, k.bodyColor);
    SetNeck(l, {62, 74}, {70, 66}, 10);
    SetHead(l, {74, 62}, 14, 12, {87, 66}, {77, 58});
    l.tail = {12, 84};
}

}  // namespace

AnimalLayout AnimalLayout::For(const AnimalLook& look) {
    AnimalLayout l;
    // A new body shape needs a case here and in its family function, where a default label would
    // otherwise lay it out as the family's last shape.
    switch (look.body) {
        case BodyShape::Round:
        case BodyShape::Goose:
        case BodyShape::Strider:
            LayoutBird(l, look);
            break;
        case BodyShape::Long:
        case BodyShape::Big:
        case BodyShape::Tall:
            LayoutQuadruped(l, look);
            break;
        case BodyShape::Tiny:
        case BodyShape::Blob:
            LayoutSmall(l, look);
            break;
        case BodyShape::Low:
            LayoutLow(l, look);
            break;
        case BodyShape::Upright:
        case BodyShape::Dino:
            LayoutUpright(l, look);
            break;
        case BodyShape::Snake:
            LayoutSnake(l, look);
            break;
        case BodyShape::Crab:
            LayoutCrab(l, look);
            break;
        case BodyShape::Boot:
            LayoutBoot(l, look);
            break;
        case BodyShape::Seal:
            LayoutSeal(l, look);
            break;
        case BodyShape::Slug:
            LayoutSlug(l, look);
            break;
    }
    // Scaling comes last because the coordinates above are all written for size 1. At 0.6 a point
    // at x 80 moves to 50 + 30 * 0.6 = 68, while y at the ground stays.
    l.ScaleAbout({50, kGround}, look.size);
    return l;
}

// Gives the collar position. The limit of 14 grows with the scale because the neck points are
// already scaled. At size 1 the tall neck is about 28.7 long, so the collar sits 35% down from its
// head end, at (67.1, 35.75); the big body's is about 9.8 and counts as short.
Vec2 AnimalLayout::Neck() const {
    // A short neck is hidden by the head, so the collar goes under the chin instead.
    if (hasNeck && (neckTo - neckFrom).Length() > 14.0f * scale) return neckTo + (neckFrom - neckTo) * 0.35f;
    // A round bird has no neck, so at size 1 its collar goes to (65.75, 50.75), just behind the
    // middle of the head and near its lower edge.
    return {head.x - headRx * 0.15f, head.y + headRy * 0.85f};
}

namespace {

// How far a leg swings from hanging straight down, in degrees, in a running frame and in the air.
constexpr float kRunSwing = 24.0f;
constexpr float kAirSwing = 32.0f;

// The foot turned about the hip; positive degrees move it forward (to the right).
Vec2 Swung(const LegPlacement& leg, float degrees) {
    const float a = degrees * 3.14159265f / 180.0f;
    const Vec2 v = leg.bottom - leg.top;
    // A plain rotation, so the leg keeps its length. A foot 20 straight below the hip, turned by
    // 24 degrees, ends about 8.1 forward and 1.7 higher.
    return leg.top + Vec2{v.x * std::cos(a) + v.y * std::sin(a), -v.x * std::sin(a) + v.y * std::cos(a)};
}

}  // namespace

void AnimalLayout::SwingLegs(Pose pose) {
    // Legless shapes such as snake and boot stop here, which also keeps the mean below from
    // dividing by zero.
    if (legs.empty() || pose == Pose::Stand || pose == Pose::Dead) return;
    float meanX = 0.0f;
    for (const LegPlacement& leg : legs) meanX += leg.top.x;
    meanX /= static_cast<float>(legs.size());
    // The crab's six legs take this branch too. None of them is far, so its right side swings
    // against its left.
    const bool fourLegged = legs.size() >= 4;
    for (size_t i = 0; i < legs.size(); ++i) {
        LegPlacement& leg = legs[i];
        const bool front = leg.top.x >= meanX;
        float degrees = 0.0f;
        if (pose == Pose::Air) {
            degrees = front ? kAirSwing : -kAirSwing;
        } else {
            // Four legs trot in diagonal pairs (near front with far hind); two legs take turns.
            const bool firstPair = fourLegged ? front != leg.far : i % 2 == 0;
            // The second running frame negates the first: a near front leg goes from +24 to -24
            // degrees.
            degrees = (firstPair ? kRunSwing : -kRunSwing) * (pose == Pose::RunA ? 1.0f : -1.0f);
        }
        leg.bottom = Swung(leg, degrees);
    }
}

void AnimalLayout::ScaleAbout(Vec2 anchor, float s) {
    // Stored before the early return because Neck needs it at size 1 as well. It is set, not
    // multiplied, so this expects a layout that has not been scaled yet.
    scale = s;
    if (s == 1.0f) return;
    // Positions go through this helper, while radii are only multiplied by s; a new layout field
    // has to be added below in the matching way.
    auto at = [&](Vec2 p) { return anchor + (p - anchor) * s; };
    for (ArtShape& part : torso) part = part.ScaledAbout(anchor, s);
    body = at(body), bodyRx *= s, bodyRy *= s;
    head = at(head), headRx *= s, headRy *= s;
    neckFrom = at(neckFrom), neckTo = at(neckTo), neckRadius *= s;
    for (LegPlacement& leg : legs) leg.top = at(leg.top), leg.bottom = at(leg.bottom), leg.radius *= s;
    armFrom = at(armFrom), armTo = at(armTo), armRadius *= s;
    tail = at(tail), nose = at(nose), eye = at(eye);
}

}  // namespace scene
