/*
 * Paints an animal's ears, horns, face, mask and eyes onto canvas_, reading kinds and colours from
 * look_ and anchor points from lay_. The offsets treat positive x as forward, towards the nose,
 * and negative y as up. Later shapes land on top of earlier ones, so statement order is depth
 * order, with the far ear, horn or stalk painted before the near one. Ears and horns are split
 * between a Behind and a Front method that handle different kinds, so a caller needs both to cover
 * them all. PaintEyes chooses where eyes go and PaintEye draws one there, while PaintDeadEye is a
 * separate drawing that shares only the position and unit.
 */
#include <cmath>

#include "scene/art/AnimalPainter.h"
#include "scene/art/ArtColor.h"

namespace scene {

using engine::Color;
using engine::Vec2;

namespace {

const Color kIvory = Rgb(0xF3E9CF);
const Color kBlack = Rgb(0x1D1A24);
const Color kWhite = Rgb(0xFFFFFF);

}  // namespace

// Handles five ear kinds. Floppy and Big fall through to the default here and are drawn by
// PaintEarsFront, so a new ear kind has to be added to one of the two methods or nothing appears.
void AnimalPainter::PaintEarsBehind() {
    const Vec2 h = lay_.head;
    // With a Mask pattern the ears take the pattern colour, so they match the patch that
    // PaintHeadMask puts around the eye.
    const Color ear = look_.pattern == PatternKind::Mask ? look_.patternColor : look_.headColor;
    const Color far = Shade(ear, 0.8f), inner = look_.bellyColor;
    switch (look_.ears) {
        case EarKind::Pointed:
            // Side 1 is the far ear, shifted forward and shaded. It goes first so that the near
            // ear, side 0, overlaps it.
            for (int side = 1; side >= 0; --side) {
                const float dx = side ? H(0.45f) : 0.0f;
                const Vec2 b0 = h + Vec2{H(-0.6f) + dx, H(-0.5f)}, b1 = h + Vec2{H(0.05f) + dx, H(-0.85f)};
                const Vec2 tip = h + Vec2{H(-0.38f) + dx, H(-1.55f)};
                Outlined(ArtShape::Tri(b0, b1, tip, side ? far : ear));
                // Only the near ear shows its inside. The inner triangle starts from the ear's own
                // base corners, moved 25% and 30% of the way to the tip, and ends H(0.25f) below
                // the tip, which leaves a rim of ear colour.
                if (!side)
                    canvas_.Triangle(b0 + (tip - b0) * 0.25f + Vec2{H(0.12f), 0}, b1 + (tip - b1) * 0.3f,
                                     tip + Vec2{0, H(0.25f)}, inner);
            }
            break;
        case EarKind::Round:
            Outlined(ArtShape::Oval(h + Vec2{H(0.2f), H(-0.95f)}, H(0.36f), H(0.36f), far));
            Outlined(ArtShape::Oval(h + Vec2{H(-0.45f), H(-0.8f)}, H(0.4f), H(0.4f), ear));
            canvas_.Ellipse(h + Vec2{H(-0.42f), H(-0.78f)}, H(0.2f), H(0.2f), inner);
            break;
        case EarKind::Long:
            // The last argument is a rotation in degrees. The far ear leans forward by 8 and the
            // near one back by 14, so the two spread apart.
            Outlined(ArtShape::Oval(h + Vec2{H(0.1f), H(-1.5f)}, H(0.24f), H(0.85f), far, 8));
            Outlined(ArtShape::Oval(h + Vec2{H(-0.35f), H(-1.45f)}, H(0.27f), H(0.88f), ear, -14));
            // The tilt has to stay equal to the near ear's -14, or the inner patch would sit
            // crooked inside it.
            canvas_.Ellipse(h + Vec2{H(-0.35f), H(-1.4f)}, H(0.12f), H(0.62f), -14, inner);
            break;
        // Small and Side draw a single near ear and no far one.
        case EarKind::Small:
            Outlined(ArtShape::Oval(h + Vec2{H(-0.45f), H(-0.85f)}, H(0.17f), H(0.34f), ear, -35));
            break;
        case EarKind::Side:
            Outlined(ArtShape::Oval(h + Vec2{H(-0.85f), H(-0.3f)}, H(0.45f), H(0.18f), Shade(ear, 0.9f), 18));
            break;
        default:
            break;
    }
}

// Draws the two ear kinds that hang over the side of the head, so it belongs after the head shape.
// An ear painted before the head would be covered by it.
void AnimalPainter::PaintEarsFront() {
    const Vec2 h = lay_.head;
    // Without a mask the ear is a darker shade of the head colour, because it lies on the head and
    // would otherwise differ from it only by its outline.
    const Color ear = look_.pattern == PatternKind::Mask ? look_.patternColor : Shade(look_.headColor, 0.82f);
    if (look_.ears == EarKind::Floppy)
        Outlined(ArtShape::Oval(h + Vec2{H(-0.5f), H(0.05f)}, H(0.3f), H(0.72f), ear, 18));
    if (look_.ears == EarKind::Big) {
        // Big ears use the head colour even when the pattern is Mask; the ear colour chosen above
        // applies to Floppy alone.
        Outlined(ArtShape::Oval(h + Vec2{H(-0.55f), H(0.15f)}, H(0.62f), H(0.92f), Shade(look_.headColor, 0.9f), 8));
        canvas_.Ellipse(h + Vec2{H(-0.5f), H(0.15f)}, H(0.4f), H(0.68f), 8, WithAlpha(look_.bellyColor, 0.7f));
    }
}

void AnimalPainter::PaintHornsBehind() {
    const Vec2 h = lay_.head;
    switch (look_.horns) {
        case HornKind::Small:
            // Far horn first, in shaded ivory, then the near one in plain ivory.
            for (int side = 1; side >= 0; --side) {
                const float dx = side ? H(0.35f) : 0.0f;
                Outlined(ArtShape::Tri(h + Vec2{H(-0.38f) + dx, H(-0.75f)}, h + Vec2{H(-0.02f) + dx, H(-0.9f)},
                                       h + Vec2{H(-0.35f) + dx, H(-1.4f)}, side ? Shade(kIvory, 0.82f) : kIvory));
            }
            break;
        case HornKind::Long:
            for (int side = 1; side >= 0; --side) {
                const float dx = side ? H(0.5f) : 0.0f;
                const Color col = side ? Shade(kIvory, 0.82f) : kIvory;
                // Each horn is two strokes that meet at the bend, sweeping back and then forward
                // again. Both use H(0.14f) at the bend, so the horn tapers there without a step.
                const Vec2 base = h + Vec2{H(-0.15f) + dx, H(-0.7f)}, bend = h + Vec2{H(-0.6f) + dx, H(-1.15f)};
                Outlined({ArtShape::Stroke(base, bend, H(0.2f), H(0.14f), col),
                          ArtShape::Stroke(bend, h + Vec2{H(-0.25f) + dx, H(-1.75f)}, H(0.14f), H(0.05f), col)});
            }
            break;
        case HornKind::Antlers:
            // The far antler goes first in the darker brown, and the near one overlaps it. Both
            // have the same shape because PaintAntlers works only from the base point.
            PaintAntlers(h + Vec2{H(0.35f), H(-0.8f)}, Rgb(0x7A4E2A));
            PaintAntlers(h + Vec2{H(-0.2f), H(-0.8f)}, Rgb(0x9A6737));
            break;
        case HornKind::Unicorn: {
            const Vec2 b0 = h + Vec2{H(0.1f), H(-0.75f)}, b1 = h + Vec2{H(0.5f), H(-0.6f)},
                       tip = h + Vec2{H(0.75f), H(-2.0f)};
            Outlined(ArtShape::Tri(b0, b1, tip, Rgb(0xF8D66D)));
            // The bands cross the horn at 0.22, 0.44 and 0.66 of its height on one edge and 0.1
            // further up on the other, which gives them their slant. The highest end is at 0.76,
            // still below the tip; a fourth band would reach 0.98.
            for (int i = 1; i <= 3; ++i) {
                const float f = 0.22f * static_cast<float>(i);
                canvas_.Capsule(b0 + (tip - b0) * f, b1 + (tip - b1) * (f + 0.1f), 0.45f, 0.45f, Rgb(0xD9A93A));
            }
            break;
        }
        default:
            break;
    }
}

// Builds one antler as a main beam from base to top with four tines: one leaves at a quarter of
// the beam, one at half and two at the top. All points derive from base, so moving it moves the
// whole antler.
void AnimalPainter::PaintAntlers(Vec2 base, Color col) {
    // The floor of 0.9 keeps the tines from becoming too thin to see on small heads, where
    // H(0.09f) would drop below it.
    const float r = std::max(0.9f, H(0.09f));
    const Vec2 top = base + Vec2{H(-0.35f), H(-1.25f)};
    const Vec2 mid = base + (top - base) * 0.5f;
    Outlined({ArtShape::Stroke(base, top, r * 1.3f, r, col),
              ArtShape::Stroke(mid, mid + Vec2{H(0.4f), H(-0.55f)}, r, r * 0.8f, col),
              ArtShape::Stroke(base + (top - base) * 0.25f, base + Vec2{H(-0.75f), H(-0.6f)}, r, r * 0.8f, col),
              ArtShape::Stroke(top, top + Vec2{H(0.35f), H(-0.25f)}, r, r * 0.8f, col),
              ArtShape::Stroke(top, top + Vec2{H(-0.4f), H(-0.1f)}, r, r * 0.8f, col)});
}

// Covers the horn kinds that lie over the head or face. Curled is anchored to the head, Nose and
// Tusks to the nose, and at most one of the three blocks runs.
void AnimalPainter::PaintHornsFront() {
    const Vec2 n = lay_.nose, h = lay_.head;
    if (look_.horns == HornKind::Curled) {
        const Vec2 c = h + Vec2{H(-0.3f), H(-0.35f)};
        const Color horn = Rgb(0xC9A46A);
        Outlined(ArtShape::Oval(c, H(0.5f), H(0.5f), horn));
        // The ring and the dot are each pushed a little further off centre than the shape before,
        // which makes plain circles read as a coil.
        canvas_.Ring(c + Vec2{H(0.05f), H(0.05f)}, H(0.28f), H(0.28f), H(0.1f), Shade(horn, 0.7f));
        canvas_.Ellipse(c + Vec2{H(0.08f), H(0.08f)}, H(0.1f), H(0.1f), Shade(horn, 0.7f));
    }
    if (look_.horns == HornKind::Nose) {
        // The front horn is the taller one; the second sits further back on the snout and is much
        // shorter.
        Outlined(ArtShape::Tri(n + Vec2{H(-0.55f), H(-0.3f)}, n + Vec2{H(-0.05f), H(-0.35f)},
                               n + Vec2{H(-0.1f), H(-1.25f)}, kIvory));
        Outlined(ArtShape::Tri(n + Vec2{H(-1.0f), H(-0.55f)}, n + Vec2{H(-0.7f), H(-0.55f)},
                               n + Vec2{H(-0.8f), H(-0.95f)}, kIvory));
    }
    if (look_.horns == HornKind::Tusks)
        Outlined(
            {ArtShape::Stroke(n + Vec2{H(-0.3f), H(0.3f)}, n + Vec2{H(0.05f), H(-0.05f)}, H(0.1f), H(0.04f), kIvory)});
}

// Draws the nose, beak or mouth around the nose anchor. Beaks and noses use the accent colour,
// while Trunk and Jaws use the head colour because they continue the head. There is no default
// case, so a compiler that warns about unhandled enum values can point out a new FaceKind.
void AnimalPainter::PaintFace() {
    const Vec2 n = lay_.nose;
    const Color acc = look_.accentColor, head = look_.headColor;
    switch (look_.face) {
        case FaceKind::Beak:
            Outlined(ArtShape::Tri(n + Vec2{H(-0.2f), H(-0.28f)}, n + Vec2{H(-0.2f), H(0.24f)},
                                   n + Vec2{H(0.5f), H(0.02f)}, acc));
            // The mouth line has a fixed thickness of 0.35 that does not go through H(), so it
            // stays equally fine on large and small heads.
            canvas_.Capsule(n + Vec2{H(-0.15f), H(0.0f)}, n + Vec2{H(0.3f), H(0.02f)}, 0.35f, 0.35f, Shade(acc, 0.6f));
            break;
        case FaceKind::Hooked:
            // The darker second oval reaches lower and slightly further forward than the first,
            // and that overhang forms the hook.
            Outlined({ArtShape::Oval(n + Vec2{H(0.15f), H(0.05f)}, H(0.55f), H(0.32f), acc),
                      ArtShape::Oval(n + Vec2{H(0.6f), H(0.25f)}, H(0.16f), H(0.26f), Shade(acc, 0.85f))});
            break;
        case FaceKind::LongBeak:
            Outlined(
                ArtShape::Stroke(n + Vec2{H(-0.1f), H(0.0f)}, n + Vec2{H(1.4f), H(0.65f)}, H(0.2f), H(0.06f), acc));
            break;
        case FaceKind::Bill:
            Outlined(ArtShape::Oval(n + Vec2{H(0.2f), H(0.12f)}, H(0.58f), H(0.22f), acc, 6));
            canvas_.Capsule(n + Vec2{H(-0.1f), H(0.14f)}, n + Vec2{H(0.6f), H(0.2f)}, 0.35f, 0.35f, Shade(acc, 0.6f));
            break;
        case FaceKind::Snout:
            Outlined(ArtShape::Oval(n + Vec2{H(0.0f), H(0.08f)}, H(0.2f), H(0.3f), acc));
            canvas_.Ellipse(n + Vec2{H(0.03f), H(-0.02f)}, H(0.05f), H(0.08f), Shade(acc, 0.5f));
            canvas_.Ellipse(n + Vec2{H(0.03f), H(0.2f)}, H(0.05f), H(0.08f), Shade(acc, 0.5f));
            break;
        case FaceKind::Muzzle:
            // The pale pad goes down first, then the nose and the mouth line on top of it;
            // reversing the order would hide both.
            Outlined(ArtShape::Oval(n + Vec2{H(-0.22f), H(0.15f)}, H(0.45f), H(0.34f), look_.bellyColor));
            Outlined(ArtShape::Oval(n + Vec2{H(0.08f), H(-0.04f)}, H(0.16f), H(0.13f), acc));
            canvas_.Capsule(n + Vec2{H(-0.3f), H(0.35f)}, n + Vec2{H(0.05f), H(0.32f)}, 0.35f, 0.35f,
                            Shade(look_.bellyColor, 0.5f));
            break;
        case FaceKind::Trunk: {
            const Vec2 p0 = n + Vec2{H(-0.3f), H(-0.05f)}, p1 = n + Vec2{H(0.15f), H(0.45f)};
            const Vec2 p2 = n + Vec2{H(0.1f), H(1.1f)}, p3 = n + Vec2{H(0.35f), H(1.5f)};
            // Neighbouring strokes share a point and a thickness, H(0.24f) at p1 and H(0.19f) at
            // p2, so the trunk narrows smoothly. Changing one end means changing its partner.
            Outlined({ArtShape::Stroke(p0, p1, H(0.3f), H(0.24f), head),
                      ArtShape::Stroke(p1, p2, H(0.24f), H(0.19f), head),
                      ArtShape::Stroke(p2, p3, H(0.19f), H(0.15f), head)});
            break;
        }
        case FaceKind::Jaws: {
            Outlined(ArtShape::Oval(n + Vec2{H(0.15f), H(0.15f)}, H(0.95f), H(0.42f), head));
            // Teeth start at -0.45, -0.10, 0.25 and 0.60 and are 0.2 wide, so gaps of 0.15 remain.
            // The last ends at 0.80, inside the jaw's front edge at 1.10.
            for (int i = 0; i < 4; ++i) {
                const Vec2 p = n + Vec2{H(-0.45f + 0.35f * static_cast<float>(i)), H(0.38f)};
                canvas_.Triangle(p, p + Vec2{H(0.2f), 0}, p + Vec2{H(0.1f), H(0.28f)}, kWhite);
            }
            canvas_.Ellipse(n + Vec2{H(0.85f), H(-0.15f)}, H(0.12f), H(0.1f), Shade(head, 0.55f));
            break;
        }
        case FaceKind::Flat:
            Outlined(ArtShape::Oval(n + Vec2{H(-0.1f), H(0.12f)}, H(0.45f), H(0.5f), look_.bellyColor));
            canvas_.Ellipse(n + Vec2{H(0.15f), H(-0.05f)}, H(0.08f), H(0.12f), acc);
            break;
        case FaceKind::Button:
            Outlined(ArtShape::Oval(n + Vec2{H(-0.02f), H(0.0f)}, H(0.13f), H(0.1f), acc));
            canvas_.Capsule(n + Vec2{H(-0.05f), H(0.1f)}, n + Vec2{H(-0.08f), H(0.28f)}, 0.35f, 0.35f,
                            Shade(head, 0.45f));
            break;
        case FaceKind::None:
            break;
    }
}

// Paints the tilted patch around the eye, and nothing for other patterns. It must run before
// PaintEyes, since it covers the eye's position. Its radii of 2.3 and 1.8 eye units leave a
// visible border around a Dot or Big eye.
void AnimalPainter::PaintHeadMask() {
    if (look_.pattern != PatternKind::Mask) return;
    const float e = EyeUnit();
    canvas_.Ellipse(lay_.eye + Vec2{-e * 0.2f, e * 0.2f}, e * 2.3f, e * 1.8f, 25, look_.patternColor);
}

// Places the eyes and leaves their look to PaintEye. Kinds other than Stalks get a single eye at
// the layout's eye point.
void AnimalPainter::PaintEyes() {
    const float e = EyeUnit();
    if (look_.eyes == EyeKind::Stalks) {
        // The far stalk first, then the near one.
        for (int side = 1; side >= 0; --side) {
            // The near eye stays at the layout's eye point; the far one moves 4 units back and 0.6
            // down. Stem and eye are finished per side, so the near stem can overlap the far eye.
            const Vec2 top = lay_.eye + Vec2{side ? -e * 4.0f : 0.0f, side ? e * 0.6f : 0.0f};
            Outlined(ArtShape::Stroke(top + Vec2{-e * 1.2f, e * 5.5f}, top, e * 0.5f, e * 0.5f,
                                      Shade(look_.headColor, side ? 0.8f : 1.0f)));
            PaintEye(top, e);
        }
        return;
    }
    PaintEye(lay_.eye, e);
}

// Ignores look_.eyes, so an animal with Stalks also gets just one cross, at the layout's eye
// point.
void AnimalPainter::PaintDeadEye() {
    // A cross where the eye was.
    const float e = EyeUnit() * 1.2f;
    const Vec2 at = lay_.eye;
    canvas_.Capsule(at + Vec2{-e, -e}, at + Vec2{e, e}, e * 0.32f, e * 0.32f, kBlack);
    canvas_.Capsule(at + Vec2{-e, e}, at + Vec2{e, -e}, e * 0.32f, e * 0.32f, kBlack);
}

// Draws one eye of unit size e centred on at. Sizes are multiples of e, apart from a few fixed
// line widths and margins. The point is passed by value, so a case may move it without affecting
// the caller.
void AnimalPainter::PaintEye(Vec2 at, float e) {
    const Vec2 shine{-e * 0.3f, -e * 0.35f};
    switch (look_.eyes) {
        case EyeKind::Dot:
            canvas_.Ellipse(at, e * 0.75f, e * 0.9f, kBlack);
            canvas_.Ellipse(at + shine, e * 0.28f, e * 0.28f, kWhite);
            break;
        case EyeKind::Big:
        case EyeKind::Stalks:
        case EyeKind::Bulging:
        case EyeKind::Drowsy:
            // These two kinds sit higher, in a socket of head colour that is larger than the white
            // of the eye. Moving the point itself makes the white, pupil and lid below follow
            // along.
            if (look_.eyes == EyeKind::Bulging || look_.eyes == EyeKind::Drowsy) {
                at = at + Vec2{0, -e * 1.2f};
                Outlined(ArtShape::Oval(at, e * 1.9f, e * 1.8f, look_.headColor));
            }
            Outlined(ArtShape::Oval(at, e * 1.4f, e * 1.45f, kWhite));
            // The pupil looks forward: its edge reaches 0.35 + 0.8 = 1.15 units, still inside the
            // white's 1.4.
            canvas_.Ellipse(at + Vec2{e * 0.35f, e * 0.1f}, e * 0.8f, e * 0.9f, kBlack);
            canvas_.Ellipse(at + Vec2{e * 0.1f, -e * 0.25f}, e * 0.28f, e * 0.28f, kWhite);
            if (look_.eyes == EyeKind::Drowsy) {
                // A heavy lid over the top half.
                canvas_.EllipseCut(at, e * 1.4f + 0.3f, e * 1.45f + 0.3f, at.y + e * 0.1f, false, look_.headColor);
                canvas_.Capsule(at + Vec2{-e * 1.5f, e * 0.1f}, at + Vec2{e * 1.5f, e * 0.1f}, 0.5f, 0.5f,
                                OutlineOf(look_.headColor));
            }
            break;
        case EyeKind::Cute:
            canvas_.Ellipse(at, e * 1.05f, e * 1.3f, kBlack);
            canvas_.Ellipse(at + Vec2{-e * 0.3f, -e * 0.45f}, e * 0.42f, e * 0.42f, kWhite);
            canvas_.Ellipse(at + Vec2{e * 0.35f, e * 0.45f}, e * 0.2f, e * 0.2f, kWhite);
            break;
        case EyeKind::Sleepy:
            Outlined(ArtShape::Oval(at, e * 1.35f, e * 1.3f, kWhite));
            // The pupil sits low so that it stays visible under the lid. It spans -0.35 to 1.05
            // units vertically and the lid ends at -0.05, leaving the lower part showing.
            canvas_.Ellipse(at + Vec2{e * 0.3f, e * 0.35f}, e * 0.7f, e * 0.7f, kBlack);
            canvas_.EllipseCut(at, e * 1.35f + 0.3f, e * 1.3f + 0.3f, at.y - e * 0.05f, false, look_.headColor);
            canvas_.Capsule(at + Vec2{-e * 1.4f, 0}, at + Vec2{e * 1.4f, 0}, 0.5f, 0.5f, OutlineOf(look_.headColor));
            break;
        case EyeKind::Angry:
            canvas_.Ellipse(at, e * 0.75f, e * 0.9f, kBlack);
            canvas_.Ellipse(at + shine, e * 0.28f, e * 0.28f, kWhite);
            // The brow drops from 1.9 units above centre at the back to 1.0 at the front, and this
            // slope towards the nose makes the frown.
            canvas_.Capsule(at + Vec2{-e * 1.3f, -e * 1.9f}, at + Vec2{e * 1.2f, -e * 1.0f}, e * 0.3f, e * 0.3f,
                            kBlack);
            break;
        case EyeKind::Pixel:
            // Box takes a corner and a size, so starting 0.8 units before the centre with a size
            // of 1.6 centres the square.
            canvas_.Box(at.x - e * 0.8f, at.y - e * 0.8f, e * 1.6f, e * 1.6f, kBlack);
            canvas_.Box(at.x - e * 0.5f, at.y - e * 0.5f, e * 0.5f, e * 0.5f, kWhite);
            break;
        case EyeKind::Cyclops:
            Outlined(ArtShape::Oval(at, e * 2.6f, e * 2.6f, kWhite));
            // Iris and pupil shift forward but stay nested: the iris reaches 2.1 units and the
            // pupil 1.5, within the white's 2.6.
            canvas_.Ellipse(at + Vec2{e * 0.5f, 0}, e * 1.6f, e * 1.6f, look_.accentColor);
            canvas_.Ellipse(at + Vec2{e * 0.7f, 0}, e * 0.8f, e * 0.8f, kBlack);
            canvas_.Ellipse(at + Vec2{0, -e * 0.8f}, e * 0.45f, e * 0.45f, kWhite);
            break;
        case EyeKind::Glow:
            // The translucent halo goes first so that it surrounds the solid eye instead of
            // tinting it.
            canvas_.Ellipse(at, e * 2.0f, e * 2.0f, WithAlpha(Rgb(0xFFF176), 0.35f));
            canvas_.Ellipse(at, e * 1.1f, e * 1.2f, Rgb(0xFFEB3B));
            canvas_.Ellipse(at + shine, e * 0.4f, e * 0.4f, kWhite);
            break;
        case EyeKind::Visor: {
            const Vec2 from = at + Vec2{-e * 2.2f, 0}, to = at + Vec2{e * 2.2f, e * 0.2f};
            Outlined(ArtShape::Stroke(from, to, e * 1.0f, e * 1.0f, Rgb(0x26303A)));
            canvas_.Capsule(from + Vec2{e * 0.5f, 0}, to + Vec2{-e * 0.3f, 0}, e * 0.3f, e * 0.3f, Rgb(0xFF3B30));
            canvas_.Ellipse(to + Vec2{-e * 0.5f, -e * 0.1f}, e * 0.4f, e * 0.35f, Rgb(0xFFD0C8));
            break;
        }
        case EyeKind::Happy:
            // Two strokes meet at a peak above the centre, forming the raised arch of a smiling
            // closed eye.
            canvas_.Capsule(at + Vec2{-e, e * 0.35f}, at + Vec2{0, -e * 0.55f}, e * 0.3f, e * 0.3f, kBlack);
            canvas_.Capsule(at + Vec2{0, -e * 0.55f}, at + Vec2{e, e * 0.35f}, e * 0.3f, e * 0.3f, kBlack);
            break;
    }
}

}  // namespace scene
