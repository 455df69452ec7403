/*
 * Turns a look and a pose into a finished picture. Paint makes a painter for one enlarged image;
 * the constructor settles the geometry in lay_, adding coat shapes to the torso and swinging the
 * legs, before PaintAll draws from back to front. The steps share look_, lay_ and canvas_ and rely
 * on their order to hide joints: what is drawn before the silhouette is covered by it where they
 * overlap. Shrinking, fading and the pose's lift or flip are then applied to the whole picture.
 */
#include "scene/art/AnimalPainter.h"

#include <cmath>

#include "scene/art/ArtColor.h"

namespace scene {

using engine::Color;
using engine::Image;
using engine::Vec2;

namespace {

constexpr float kPi = 3.14159265f;

// Y grows downwards, so angles run clockwise on screen: 0 is the front of the body, 90 its
// underside, 180 the back and 270 the top.
Vec2 OnEllipse(Vec2 c, float rx, float ry, float degrees) {
    const float a = degrees * kPi / 180.0f;
    return {c.x + std::cos(a) * rx, c.y + std::sin(a) * ry};
}

// A fixed hash, so markings land in the same places on every run.
float Hash01(int i, int salt) {
    // Unsigned overflow wraps, so the mixing is well defined. The result runs from 0 to 0.9999,
    // and callers use one salt for x and another for y so the two don't move together.
    unsigned h = static_cast<unsigned>(i) * 2654435761u ^ static_cast<unsigned>(salt) * 40503u;
    h ^= h >> 13, h *= 0x5bd1e995u, h ^= h >> 15;
    return static_cast<float>(h % 10000u) / 10000.0f;
}

// How far a pose lifts the whole animal off the ground, in design units: the second running frame
// bobs up (so a legless animal runs too), a leap rises a little more.
float LiftOf(Pose pose) {
    switch (pose) {
        case Pose::RunB:
            return 3.0f;
        case Pose::Air:
            return 4.0f;
        case Pose::Stand:
        case Pose::RunA:
        case Pose::Dead:
            return 0.0f;
    }
    return 0.0f;
}

// The picture moved up by some rows, or turned upside down (a dead animal lies on its back).
Image Placed(const Image& source, int lift, bool upsideDown) {
    Image placed(source.Width(), source.Height());
    for (int y = 0; y < source.Height(); ++y) {
        // Reading from y + lift moves the picture up: with a lift of 3, row 0 takes row 3 and the
        // bottom 3 rows find no source. Flipping ignores lift and swaps rows alone, so the animal
        // keeps facing right.
        const int from = upsideDown ? source.Height() - 1 - y : y + lift;
        if (from < 0 || from >= source.Height()) continue;
        for (int x = 0; x < source.Width(); ++x) placed.Set(x, y, source.Get(x, from));
    }
    return placed;
}

}  // namespace

Image AnimalPainter::Paint(const AnimalLook& look, int size, Pose pose) {
    Image big(size * kSupersample, size * kSupersample);
    AnimalPainter painter(look, pose, big);
    painter.PaintAll();
    Image out = ArtCanvas::Downsample(big, kSupersample);
    // Fading the finished picture once keeps overlapping parts from showing through one another,
    // as they would if each were drawn half transparent.
    ArtCanvas::Fade(out, look.alpha);
    if (pose == Pose::Stand || pose == Pose::RunA) return out;
    // Lift is converted from design units to final pixels: in RunB at size 96, with 100 units
    // across, 3 * 96 / 100 = 2.88 rounds to 3 rows.
    const int lift = static_cast<int>(std::lround(LiftOf(pose) * static_cast<float>(size) / ArtCanvas::kUnits));
    return Placed(out, lift, pose == Pose::Dead);
}

// Keeps references to the look and the target, so both must outlive the painter. Torso and legs
// have to be final here, since the later steps read them.
AnimalPainter::AnimalPainter(const AnimalLook& look, Pose pose, Image& target)
    : look_(look), pose_(pose), lay_(AnimalLayout::For(look)), target_(target), canvas_(target), line_(1.7f) {
    AddCoatToTorso();
    lay_.SwingLegs(pose);
}

// Markings follow the silhouette because they are blended onto it, and the arm follows the
// markings so that a pattern doesn't run across it. Accessories worn in front come last.
void AnimalPainter::PaintAll() {
    PaintBehind();
    PaintSilhouette();
    PaintMarkings();
    PaintBodyExtras();
    PaintArm();
    PaintCoatShine();
    PaintEarsFront();
    PaintHeadMask();
    PaintFace();
    PaintHornsFront();
    if (pose_ == Pose::Dead)
        PaintDeadEye();
    else
        PaintEyes();
    PaintAccessoriesFront();
}

// Extends the torso rather than drawing directly, so the coat shares the body's outline and also
// widens the mask that markings are clipped to.
void AnimalPainter::AddCoatToTorso() {
    const Vec2 c = lay_.body;
    const float rx = lay_.bodyRx, ry = lay_.bodyRy;
    if (look_.coat == Coat::Wool) {
        // Puffs around the edge make the woolly outline.
        const float puff = std::min(rx, ry) * 0.36f;
        for (int deg = 0; deg < 360; deg += 30)
            lay_.torso.push_back(ArtShape::Oval(OnEllipse(c, rx * 0.9f, ry * 0.88f, static_cast<float>(deg)), puff,
                                                puff, look_.bodyColor));
    }
    if (look_.coat == Coat::Fuzzy) {
        for (int deg = 0; deg < 360; deg += 24) {
            const float d = static_cast<float>(deg);
            // Fifteen tufts, one per 24 degrees, each 18 degrees wide at the base. The base lies
            // at 0.96 of the radius so that it overlaps the body's edge.
            const Vec2 base0 = OnEllipse(c, rx * 0.96f, ry * 0.96f, d - 9),
                       base1 = OnEllipse(c, rx * 0.96f, ry * 0.96f, d + 9);
            lay_.torso.push_back(ArtShape::Tri(base0, base1, OnEllipse(c, rx * 1.16f, ry * 1.2f, d), look_.bodyColor));
        }
    }
    if (look_.coat == Coat::Ghost) {
        // A wavy hem instead of legs.
        lay_.legs.clear();
        // The second limit keeps the scallops, 0.22 ry deep, from going below the ground. For c.y
        // 60 and ry 40 the choices are 92 and 86.2; the hem takes 86.2 and the scallops end at
        // 86.2 + 8.8 = 95.
        const float hemY = std::min(c.y + ry * 0.8f, AnimalLayout::kGround - ry * 0.22f);
        lay_.torso.push_back(ArtShape::Rectangle(c.x - rx * 0.86f, c.y, rx * 1.72f, hemY - c.y, look_.bodyColor));
        for (int i = 0; i < 5; ++i)
            lay_.torso.push_back(ArtShape::Oval({c.x - rx * 0.7f + rx * 0.35f * static_cast<float>(i), hemY},
                                                rx * 0.19f, ry * 0.22f, look_.bodyColor));
    }
}

void AnimalPainter::PaintBehind() {
    PaintAccessoriesBehind();
    PaintTail();
    PaintEarsBehind();
    PaintHornsBehind();
    if (look_.pattern == PatternKind::Quills) {
        const Vec2 c = lay_.body;
        // Eleven quills fan from 190 to 340 degrees, over the upper side from rear to front. Each
        // tip is turned 10 degrees towards the rear, and the bases at 0.85 of the radius are later
        // hidden by the silhouette.
        for (int i = 0; i < 11; ++i) {
            const float d = 190.0f + 15.0f * static_cast<float>(i);
            const Vec2 b0 = OnEllipse(c, lay_.bodyRx * 0.85f, lay_.bodyRy * 0.85f, d - 8);
            const Vec2 b1 = OnEllipse(c, lay_.bodyRx * 0.85f, lay_.bodyRy * 0.85f, d + 8);
            const Vec2 tip = OnEllipse(c, lay_.bodyRx * 1.3f, lay_.bodyRy * 1.55f, d - 10);
            Outlined(ArtShape::Tri(b0, b1, tip, i % 2 ? look_.patternColor : Tint(look_.patternColor, 0.35f)));
        }
    }
    if (look_.body == BodyShape::Crab) {
        // The far claw is the near one mirrored about x = 50: an arm starting at 70 becomes one at
        // 30. Drawn here it lies behind the body, while PaintArm puts the near claw in front.
        const Vec2 mirror{100.0f - lay_.armFrom.x, lay_.armFrom.y}, mirrorTo{100.0f - lay_.armTo.x, lay_.armTo.y};
        PaintClaw(mirror, mirrorTo, -1.0f, Shade(look_.limbColor, 0.85f));
    }
    PaintLegs(true);
}

// Called with far set, this draws the legs that go behind the body. Bird legs, near and far, are
// drawn in that one pass, so they don't join the silhouette.
void AnimalPainter::PaintLegs(bool far) {
    if (lay_.birdLegs) {
        if (far) PaintBirdLegs();
        return;
    }
    if (!far) return;  // near legs belong to the silhouette
    for (const LegPlacement& leg : lay_.legs)
        if (leg.far)
            Outlined(ArtShape::Stroke(leg.top, leg.bottom, leg.radius, leg.radius, Shade(look_.limbColor, 0.78f)));
}

void AnimalPainter::PaintBirdLegs() {
    for (const LegPlacement& leg : lay_.legs) {
        const Color col = leg.far ? Shade(look_.accentColor, 0.8f) : look_.accentColor;
        std::vector<ArtShape> parts{ArtShape::Stroke(leg.top, leg.bottom, leg.radius, leg.radius, col)};
        const Vec2 foot = leg.bottom;
        parts.push_back(ArtShape::Stroke(foot, foot + Vec2{lay_.U(5.5f), 0.5f}, leg.radius, leg.radius * 0.8f, col));
        parts.push_back(ArtShape::Stroke(foot, foot + Vec2{lay_.U(-3.0f), 0.5f}, leg.radius, leg.radius * 0.8f, col));
        Outlined(parts);
    }
}

// Near legs, torso, neck and head are outlined as one group, so dark lines don't run across the
// joints. The head goes last to cover the end of the neck.
void AnimalPainter::PaintSilhouette() {
    std::vector<ArtShape> parts;
    if (!lay_.birdLegs)
        for (const LegPlacement& leg : lay_.legs)
            if (!leg.far)
                parts.push_back(ArtShape::Stroke(leg.top, leg.bottom, leg.radius, leg.radius, look_.limbColor));
    for (const ArtShape& part : lay_.torso) parts.push_back(part);
    if (lay_.hasNeck)
        parts.push_back(
            ArtShape::Stroke(lay_.neckFrom, lay_.neckTo, lay_.neckRadius, lay_.neckRadius * 0.85f, look_.headColor));
    if (lay_.hasHead) parts.push_back(ArtShape::Oval(lay_.head, lay_.headRx, lay_.headRy, look_.headColor));
    Outlined(parts);
}

void AnimalPainter::PaintArm() {
    if (!lay_.hasArm) return;
    if (look_.body == BodyShape::Crab) return PaintClaw(lay_.armFrom, lay_.armTo, 1.0f, look_.limbColor);
    Outlined(ArtShape::Stroke(lay_.armFrom, lay_.armTo, lay_.armRadius, lay_.armRadius * 0.9f, look_.limbColor));
}

void AnimalPainter::PaintClaw(Vec2 from, Vec2 to, float direction, Color col) {
    // A pincer: an arm, a palm and two fingers opening away from the body (direction +1 right, -1 left).
    const Vec2 palm = to + Vec2{lay_.U(1) * direction, lay_.U(-4)};
    // Offsets are written for a claw facing right; direction flips x and U scales. At scale 1 with
    // to at (80, 60), the palm is (81, 56) and the upper fingertip (88, 44).
    auto d = [&](float x, float y) { return Vec2{lay_.U(x) * direction, lay_.U(y)}; };
    Outlined({ArtShape::Stroke(from, to, lay_.armRadius, lay_.armRadius, col),
              ArtShape::Oval(palm, lay_.U(5.5f), lay_.U(4.8f), col, -30 * direction),
              ArtShape::Stroke(palm + d(1, -2), palm + d(7, -12), lay_.U(2.8f), lay_.U(1.0f), col),
              ArtShape::Stroke(palm + d(2, 1), palm + d(12, -3), lay_.U(2.6f), lay_.U(0.9f), col)});
}

// The mask holds the torso and neck but not the legs, head or arm. Pattern and belly share one
// layer, the belly second so that it covers the pattern beneath.
void AnimalPainter::PaintMarkings() {
    const int side = target_.Width();
    Image mask(side, side), layerImage(side, side);
    ArtCanvas maskCanvas(mask), layer(layerImage);
    const Color solid{1, 1, 1, 1};
    for (const ArtShape& part : lay_.torso) part.Draw(maskCanvas, 0.0f, solid);
    // Repeats the neck stroke of PaintSilhouette; a change to its ends or radii there is needed
    // here too, or markings won't fit the neck.
    if (lay_.hasNeck) maskCanvas.Capsule(lay_.neckFrom, lay_.neckTo, lay_.neckRadius, lay_.neckRadius * 0.85f, solid);
    PaintPattern(layer);
    PaintBelly(layer);
    ArtCanvas::BlendMasked(target_, layerImage, mask);
}

// Shapes may overrun the body, since the mask trims them. Kinds without a case here add nothing;
// Quills are drawn in PaintBehind instead.
void AnimalPainter::PaintPattern(ArtCanvas& layer) {
    const Vec2 c = lay_.body;
    const float rx = lay_.bodyRx, ry = lay_.bodyRy, m = std::min(rx, ry);
    const Color col = look_.patternColor;
    switch (look_.pattern) {
        case PatternKind::Spots:
            for (int i = 0; i < 9; ++i)
                layer.Ellipse({c.x + (Hash01(i, 1) * 1.7f - 0.85f) * rx, c.y + (Hash01(i, 2) * 1.5f - 0.95f) * ry},
                              m * 0.13f + 0.8f, m * 0.12f + 0.8f, col);
            break;
        case PatternKind::Patches:
            for (int i = 0; i < 4; ++i) {
                const Vec2 p{c.x + (Hash01(i, 3) * 1.6f - 0.8f) * rx, c.y + (Hash01(i, 4) * 1.4f - 0.8f) * ry};
                layer.Ellipse(p, m * 0.42f, m * 0.32f, 20.0f * static_cast<float>(i), col);
                layer.Ellipse(p + Vec2{m * 0.25f, m * 0.15f}, m * 0.3f, m * 0.28f, col);
            }
            break;
        case PatternKind::Stripes:
            // The minimum step limits the count on small bodies and keeps the loop moving if rx is
            // 0. For rx 30 the step is 9, giving seven stripes; each leans, its top 6 units
            // further forward than its foot.
            for (float x = c.x - rx; x <= c.x + rx; x += std::max(4.0f, rx * 0.3f))
                layer.Capsule({x + 3, c.y - ry * 1.2f}, {x - 3, c.y + ry * 1.2f}, rx * 0.06f + 0.7f, rx * 0.03f + 0.5f,
                              col);
            break;
        case PatternKind::Bands:
            for (float x = c.x - rx * 0.7f; x <= c.x + rx * 0.7f; x += std::max(3.0f, rx * 0.18f))
                layer.Capsule({x, c.y - ry * 1.1f}, {x, c.y + ry * 1.1f}, 0.7f, 0.7f, col);
            break;
        case PatternKind::Hearts:
            for (int i = 0; i < 4; ++i) {
                const Vec2 p{c.x + (Hash01(i, 5) * 1.4f - 0.7f) * rx, c.y + (Hash01(i, 6) * 1.1f - 0.7f) * ry};
                const float s = m * 0.16f + 1.0f;
                layer.Ellipse(p + Vec2{-s * 0.5f, 0}, s * 0.55f, s * 0.55f, col);
                layer.Ellipse(p + Vec2{s * 0.5f, 0}, s * 0.55f, s * 0.55f, col);
                layer.Triangle(p + Vec2{-s * 1.05f, s * 0.15f}, p + Vec2{s * 1.05f, s * 0.15f}, p + Vec2{0, s * 1.3f},
                               col);
            }
            break;
        case PatternKind::Rainbow: {
            const uint32_t bands[] = {0xFF6B6B, 0xFFA94D, 0xFFE066, 0x8CE99A, 0x74C0FC, 0xB197FC};
            const float top = c.y - ry * 1.3f, h = ry * 2.6f / 6.0f;
            for (int i = 0; i < 6; ++i)
                layer.Box(c.x - rx * 1.4f, top + h * static_cast<float>(i), rx * 2.8f, h + 0.3f, Rgb(bands[i]));
            break;
        }
        case PatternKind::Scales:
            for (int row = 0; row < 6; ++row)
                for (float x = c.x - rx; x <= c.x + rx; x += 4.0f)
                    layer.Ellipse({x + (row % 2) * 2.0f, c.y - ry + static_cast<float>(row) * ry * 0.36f}, 1.5f, 1.2f,
                                  WithAlpha(col, 0.75f));
            break;
        case PatternKind::Speckles:
            for (int i = 0; i < 26; ++i)
                layer.Ellipse({c.x + (Hash01(i, 7) * 2.0f - 1.0f) * rx, c.y + (Hash01(i, 8) * 1.8f - 1.0f) * ry}, 0.9f,
                              0.9f, col);
            break;
        case PatternKind::Saddle:
            layer.Ellipse({c.x - rx * 0.1f, c.y - ry * 0.75f}, rx * 0.72f, ry * 0.62f, col);
            break;
        case PatternKind::Stars:
            for (const Vec2 f : {Vec2{-0.55f, -0.35f}, Vec2{0.05f, -0.55f}, Vec2{0.55f, -0.15f}, Vec2{-0.15f, 0.2f},
                                 Vec2{-0.7f, 0.3f}}) {
                const Vec2 p{c.x + f.x * rx, c.y + f.y * ry};
                const float s = m * 0.09f + 0.9f;
                layer.Triangle(p + Vec2{-s, 0}, p + Vec2{s, 0}, p + Vec2{0, -s * 1.6f}, col);
                layer.Triangle(p + Vec2{-s, 0}, p + Vec2{s, 0}, p + Vec2{0, s * 1.6f}, col);
                layer.Triangle(p + Vec2{0, -s}, p + Vec2{0, s}, p + Vec2{s * 1.6f, 0}, col);
                layer.Triangle(p + Vec2{0, -s}, p + Vec2{0, s}, p + Vec2{-s * 1.6f, 0}, col);
            }
            break;
        default:
            break;
    }
}

void AnimalPainter::PaintBelly(ArtCanvas& layer) {
    if (look_.bellyColor == look_.bodyColor) return;
    const Vec2 c = lay_.body;
    const float rx = lay_.bodyRx, ry = lay_.bodyRy;
    switch (look_.body) {
        case BodyShape::Upright:
        case BodyShape::Dino:
            layer.Ellipse({c.x + rx * 0.35f, c.y + ry * 0.12f}, rx * 0.62f, ry * 0.78f, look_.bellyColor);
            break;
        case BodyShape::Round:
        case BodyShape::Goose:
        case BodyShape::Strider:
        case BodyShape::Tiny:
        case BodyShape::Blob:
            layer.Ellipse({c.x + rx * 0.2f, c.y + ry * 0.5f}, rx * 0.72f, ry * 0.55f, look_.bellyColor);
            break;
        case BodyShape::Boot:
            break;
        default:
            layer.Ellipse({c.x + rx * 0.1f, c.y + ry * 0.85f}, rx * 0.78f, ry * 0.45f, look_.bellyColor);
            break;
    }
}

// Runs after the markings so that highlights lie on top of them. It draws straight on the canvas
// without the mask, so positions have to stay inside the body.
void AnimalPainter::PaintCoatShine() {
    const Vec2 c = lay_.body;
    const float rx = lay_.bodyRx, ry = lay_.bodyRy;
    if (look_.coat == Coat::Slime || look_.coat == Coat::Metal) {
        canvas_.Ellipse({c.x - rx * 0.35f, c.y - ry * 0.55f}, rx * 0.28f, ry * 0.14f, -15,
                        WithAlpha(Rgb(0xFFFFFF), 0.55f));
        canvas_.Ellipse({c.x - rx * 0.7f, c.y - ry * 0.3f}, 1.6f, 1.6f, WithAlpha(Rgb(0xFFFFFF), 0.7f));
        if (lay_.hasHead)
            canvas_.Ellipse({lay_.head.x - H(0.4f), lay_.head.y - H(0.55f)}, H(0.25f), H(0.12f), -20,
                            WithAlpha(Rgb(0xFFFFFF), 0.55f));
    }
    if (look_.coat == Coat::Metal) {
        const Color rivet = Shade(look_.bodyColor, 0.65f);
        canvas_.Capsule({c.x - rx * 0.3f, c.y - ry * 0.85f}, {c.x - rx * 0.3f, c.y + ry * 0.85f}, 0.5f, 0.5f, rivet);
        for (int i = 0; i < 4; ++i)
            canvas_.Ellipse({c.x + rx * (0.1f + 0.2f * static_cast<float>(i)), c.y + ry * 0.55f}, 1.1f, 1.1f, rivet);
    }
}

void AnimalPainter::PaintBodyExtras() {
    // Boot details use fixed design coordinates rather than lay_, so a change to the boot's
    // placement has to be matched here.
    if (look_.body == BodyShape::Boot) {
        // The sole and the lace holes.
        Outlined(ArtShape::Rectangle(26, 88, 66, 6, Rgb(0x3E2C23)));
        for (int i = 0; i < 3; ++i)
            canvas_.Ellipse({56, 30.0f + 10.0f * static_cast<float>(i)}, 1.6f, 1.6f, Rgb(0x2B1E17));
        canvas_.Box(28, 22, 34, 5, Shade(look_.bodyColor, 0.8f));
    }
    if (look_.body == BodyShape::Seal) {
        Outlined(ArtShape::Oval({lay_.body.x + lay_.bodyRx * 0.45f, lay_.body.y + lay_.bodyRy * 0.75f}, lay_.U(8),
                                lay_.U(3.5f), Shade(look_.bodyColor, 0.85f), 25));
        Outlined(ArtShape::Tri(lay_.tail, lay_.tail + Vec2{lay_.U(-9), lay_.U(-7)},
                               lay_.tail + Vec2{lay_.U(-9), lay_.U(7)}, Shade(look_.bodyColor, 0.85f)));
    }
}

void AnimalPainter::Outlined(const ArtShape& part) { DrawOutlined(canvas_, part, line_); }

void AnimalPainter::Outlined(const std::vector<ArtShape>& parts) { DrawOutlined(canvas_, parts, line_); }

// The floor of 1.6 applies below a headRy of about 9.4: 8 would give 1.36 and gets 1.6, while 20
// gives 3.4.
float AnimalPainter::EyeUnit() const { return std::max(1.6f, lay_.headRy * 0.17f); }

}  // namespace scene
