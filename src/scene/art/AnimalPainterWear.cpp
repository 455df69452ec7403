/*
 * Paints accessories in three groups: on the head, over the eyes and around the neck. Each method
 * takes an Accessory and draws nothing for a value outside its own group, so the same value can be
 * offered to all three. Head and neck pieces are sized mainly from the head, eyewear from the eye
 * unit. Cloth parts take look_.accessoryColor, while metal, glass and fruit keep fixed colours.
 * The pieces rest on features painted earlier, so these calls belong after the head and eyes.
 */
#include <cmath>

#include "scene/art/AnimalPainter.h"
#include "scene/art/ArtColor.h"

namespace scene {

using engine::Color;
using engine::Vec2;

namespace {

const Color kGold = Rgb(0xF5C542);
// The unnamed namespace keeps these constants local, so this kWhite does not clash with the one
// used for the head.
const Color kWhite = Rgb(0xFFFFFF);
const Color kDark = Rgb(0x2B2B33);

}  // namespace

// Pieces are placed from the top of the head, except Helmet, which surrounds the head and uses its
// centre.
void AnimalPainter::PaintHeadwear(Accessory a) {
    const Vec2 t = lay_.HeadTop(), h = lay_.head;
    const Color cloth = look_.accessoryColor;
    switch (a) {
        case Accessory::Hat:
            // Rectangles take a left edge and a width, so each offset is half its width: 0.78 for
            // the 1.56 brim, 0.5 for the crown. The crown's lower edge dips 0.02 into the brim to
            // avoid a gap.
            Outlined({ArtShape::Rectangle(t.x - H(0.78f), t.y - H(0.12f), H(1.56f), H(0.2f), kDark),
                      ArtShape::Rectangle(t.x - H(0.5f), t.y - H(1.1f), H(1.0f), H(1.0f), kDark)});
            // The band repeats the crown's left edge and width; all three places must change
            // together if the hat gets wider.
            canvas_.Box(t.x - H(0.5f), t.y - H(0.38f), H(1.0f), H(0.2f), cloth);
            break;
        case Accessory::PartyHat: {
            const Vec2 tip = t + Vec2{H(0.15f), H(-1.25f)};
            Outlined(ArtShape::Tri(t + Vec2{H(-0.5f), H(0.12f)}, t + Vec2{H(0.5f), H(0.12f)}, tip, cloth));
            // Dots climb at (-0.15, -0.2), (0, -0.5) and (0.15, -0.8), drifting forward because
            // the tip leans that way too.
            for (int i = 0; i < 3; ++i)
                canvas_.Ellipse(
                    t + Vec2{H(-0.15f + 0.15f * static_cast<float>(i)), H(-0.2f - 0.3f * static_cast<float>(i))},
                    H(0.08f), H(0.08f), kWhite);
            // Painted last so that the pompom covers the sharp tip.
            Outlined(ArtShape::Oval(tip, H(0.16f), H(0.16f), Rgb(0xFFE066)));
            break;
        }
        case Accessory::Beanie:
            Outlined(ArtShape::Oval(t + Vec2{0, H(0.2f)}, lay_.headRx * 0.82f, H(0.48f), cloth));
            // The cuff hides the lower part of the dome. Its width of 1.64 head radii is twice the
            // dome's 0.82, which keeps their sides level.
            Outlined(ArtShape::Rectangle(t.x - lay_.headRx * 0.82f, t.y + H(0.3f), lay_.headRx * 1.64f, H(0.22f),
                                         Tint(cloth, 0.6f)));
            Outlined(ArtShape::Oval(t + Vec2{H(-0.15f), H(-0.32f)}, H(0.2f), H(0.2f), kWhite));
            break;
        case Accessory::Helmet: {
            // The radii exceed the head's by 45% and 40%, leaving air between head and glass. The
            // glass is a translucent fill, so the head has to be on the canvas already to show
            // through it.
            const float rx = lay_.headRx * 1.45f, ry = lay_.headRy * 1.4f;
            canvas_.Ellipse(h, rx, ry, WithAlpha(Rgb(0xCFEFFF), 0.28f));
            canvas_.Ring(h, rx, ry, 1.4f, Rgb(0xB8C6D1));
            canvas_.Ellipse(h + Vec2{-rx * 0.45f, -ry * 0.5f}, rx * 0.2f, ry * 0.12f, -35, WithAlpha(kWhite, 0.8f));
            Outlined(ArtShape::Stroke(h + Vec2{-rx * 0.7f, ry * 0.85f}, h + Vec2{rx * 0.6f, ry * 0.85f}, H(0.2f),
                                      H(0.2f), Rgb(0xDDE3E8)));
            break;
        }
        case Accessory::Crown: {
            // w is half the width of the band, and base is its lower edge, set slightly below the
            // head top so that the crown sits on the head and not above it.
            const float w = H(0.55f), base = t.y + H(0.05f);
            std::vector<ArtShape> parts{ArtShape::Rectangle(t.x - w, base - H(0.3f), 2 * w, H(0.3f), kGold)};
            for (int i = 0; i < 3; ++i) {
                const float x = t.x - w + w * static_cast<float>(i);
                parts.push_back(ArtShape::Tri({x, base - H(0.28f)}, {x + w, base - H(0.28f)},
                                              {x + w * 0.5f, base - H(0.8f)}, kGold));
            }
            Outlined(parts);
            // The gems sit at base - H(0.15f), the middle of the 0.3 high band, and need to follow
            // the outlined gold because they would vanish under it.
            canvas_.Ellipse({t.x, base - H(0.15f)}, H(0.09f), H(0.09f), Rgb(0xE53935));
            canvas_.Ellipse({t.x - w * 0.6f, base - H(0.15f)}, H(0.07f), H(0.07f), Rgb(0x42A5F5));
            canvas_.Ellipse({t.x + w * 0.6f, base - H(0.15f)}, H(0.07f), H(0.07f), Rgb(0x66BB6A));
            break;
        }
        case Accessory::Bow: {
            const Vec2 c = t + Vec2{H(-0.4f), H(0.1f)};
            // Both loops are triangles with a corner at c, and the knot comes last to cover the
            // point where they touch.
            Outlined({ArtShape::Tri(c, c + Vec2{H(-0.5f), H(-0.35f)}, c + Vec2{H(-0.45f), H(0.3f)}, cloth),
                      ArtShape::Tri(c, c + Vec2{H(0.5f), H(-0.35f)}, c + Vec2{H(0.45f), H(0.3f)}, cloth),
                      ArtShape::Oval(c, H(0.14f), H(0.14f), Shade(cloth, 0.85f))});
            break;
        }
        case Accessory::Antenna: {
            const Vec2 top = t + Vec2{H(-0.25f), H(-1.0f)};
            // The stem has a fixed thickness of 0.8 regardless of head size. The bulb is centred
            // on its upper end, so it hides the end of the stroke.
            Outlined({ArtShape::Stroke(t + Vec2{0, H(0.1f)}, top, 0.8f, 0.8f, Rgb(0x8A94A0)),
                      ArtShape::Oval(top, H(0.2f), H(0.2f), cloth)});
            break;
        }
        case Accessory::Fruit:
            Outlined(ArtShape::Oval(t + Vec2{0, H(-0.4f)}, H(0.42f), H(0.4f), Rgb(0xFF9A1F)));
            Outlined(ArtShape::Oval(t + Vec2{H(0.2f), H(-0.85f)}, H(0.18f), H(0.09f), Rgb(0x5BAA3C), -25));
            canvas_.Ellipse(t + Vec2{H(-0.15f), H(-0.55f)}, H(0.1f), H(0.08f), WithAlpha(kWhite, 0.6f));
            break;
        case Accessory::Flower: {
            const Vec2 c = t + Vec2{H(-0.4f), H(0.1f)};
            for (int i = 0; i < 5; ++i) {
                // 1.2566 is a fifth of a full turn in radians, so the five petals are evenly
                // spaced.
                const float ang = static_cast<float>(i) * 1.2566f;
                Outlined(ArtShape::Oval(c + Vec2{std::cos(ang) * H(0.2f), std::sin(ang) * H(0.2f)}, H(0.15f), H(0.15f),
                                        cloth));
            }
            // The petals sit 0.2 out with a radius of 0.15, leaving a hole of 0.05 in the middle.
            // The yellow centre of 0.13 fills it and overlaps the petals, so it must come after
            // them.
            canvas_.Ellipse(c, H(0.13f), H(0.13f), Rgb(0xFFD54F));
            break;
        }
        case Accessory::Plume:
            // The plume takes the pattern colour, not the accessory colour, so it looks like part
            // of the animal.
            Outlined({ArtShape::Stroke(t + Vec2{0, H(0.1f)}, t + Vec2{H(0.35f), H(-0.7f)}, H(0.08f), H(0.1f),
                                       look_.patternColor),
                      ArtShape::Oval(t + Vec2{H(0.5f), H(-0.78f)}, H(0.2f), H(0.14f), look_.patternColor, 20)});
            break;
        default:
            break;
    }
}

// Sizes follow the eye unit, so eyewear grows with the eye and not with the head. Only the end of
// the side arm, shared by Glasses and Sunglasses, is measured from the head, at 0.55 of its radius
// behind the centre.
void AnimalPainter::PaintEyewear(Accessory a) {
    const float e = EyeUnit();
    const Vec2 eye = lay_.eye, arm = {lay_.head.x - lay_.headRx * 0.55f, eye.y - e * 0.3f};
    switch (a) {
        case Accessory::Glasses:
            // The faint lens goes on before the rim, so the eye stays visible and the rim keeps
            // its full colour. The arm starts 2.0 units back, exactly on the rim's radius.
            canvas_.Ellipse(eye, e * 2.0f, e * 1.9f, WithAlpha(kWhite, 0.25f));
            canvas_.Ring(eye, e * 2.0f, e * 1.9f, e * 0.45f, kDark);
            canvas_.Capsule(eye + Vec2{-e * 2.0f, -e * 0.2f}, arm, e * 0.22f, e * 0.22f, kDark);
            break;
        case Accessory::Sunglasses:
            // The lens is a solid fill that hides the eye. It reaches 2.1 units back, so the arm
            // starting at 2.0 joins it without a gap.
            Outlined(ArtShape::Oval(eye + Vec2{e * 0.2f, 0}, e * 2.3f, e * 1.6f, Rgb(0x1E1E28)));
            canvas_.Ellipse(eye + Vec2{-e * 0.5f, -e * 0.6f}, e * 0.7f, e * 0.35f, -20, WithAlpha(kWhite, 0.6f));
            canvas_.Capsule(eye + Vec2{-e * 2.0f, -e * 0.2f}, arm, e * 0.25f, e * 0.25f, Rgb(0x1E1E28));
            break;
        case Accessory::Monocle:
            canvas_.Ring(eye, e * 1.8f, e * 1.8f, e * 0.4f, kGold);
            // The chain starts about 1.84 units from the eye's centre, practically on the ring's
            // radius of 1.8, and hangs down and back from there.
            canvas_.Capsule(eye + Vec2{-e * 1.2f, e * 1.4f}, eye + Vec2{-e * 2.0f, e * 5.0f}, e * 0.15f, e * 0.15f,
                            kGold);
            break;
        default:
            break;
    }
}

// Places everything from the layout's neck point; as with the other methods, an accessory of
// another group leaves the canvas untouched.
void AnimalPainter::PaintNeckwear(Accessory a) {
    const Vec2 n = lay_.Neck();
    const Color cloth = look_.accessoryColor;
    switch (a) {
        case Accessory::Scarf:
            // The hanging end is listed before the wrap and is darker, so it reads as lying
            // behind. The pale stripe below runs nearly parallel to the wrap and has to be
            // adjusted with it.
            Outlined({ArtShape::Stroke(n + Vec2{H(-0.3f), H(0.55f)}, n + Vec2{H(-0.6f), H(1.3f)}, H(0.18f), H(0.2f),
                                       Shade(cloth, 0.85f)),
                      ArtShape::Stroke(n + Vec2{H(-0.55f), H(-0.1f)}, n + Vec2{H(0.5f), H(0.15f)}, H(0.26f), H(0.26f),
                                       cloth)});
            canvas_.Capsule(n + Vec2{H(-0.5f), H(-0.05f)}, n + Vec2{H(0.45f), H(0.2f)}, H(0.06f), H(0.06f),
                            Tint(cloth, 0.6f));
            break;
        case Accessory::Bandana:
            Outlined(ArtShape::Tri(n + Vec2{H(-0.45f), H(-0.12f)}, n + Vec2{H(0.55f), H(-0.02f)},
                                   n + Vec2{H(0.15f), H(0.8f)}, cloth));
            // The dots stand at x factors -0.15, 0.07 and 0.29. The middle one is 0.12 lower
            // because i % 2 is 1 only for it, which follows the cloth's downward point.
            for (int i = 0; i < 3; ++i)
                canvas_.Ellipse(
                    n + Vec2{H(-0.15f + 0.22f * static_cast<float>(i)), H(0.12f + 0.12f * static_cast<float>(i % 2))},
                    H(0.05f), H(0.05f), kWhite);
            break;
        case Accessory::BowTie: {
            const Vec2 c = n + Vec2{H(0.35f), H(0.15f)};
            // The same build as the head bow, but smaller and symmetric, with the darker knot last
            // over the shared corner.
            Outlined({ArtShape::Tri(c, c + Vec2{H(-0.3f), H(-0.25f)}, c + Vec2{H(-0.3f), H(0.25f)}, cloth),
                      ArtShape::Tri(c, c + Vec2{H(0.3f), H(-0.25f)}, c + Vec2{H(0.3f), H(0.25f)}, cloth),
                      ArtShape::Oval(c, H(0.09f), H(0.09f), Shade(cloth, 0.8f))});
            break;
        }
        case Accessory::Ruff:
            // The centres are 0.28 apart and each puff is 0.4 wide, so they overlap into a closed
            // collar. Even puffs are white and odd ones cloth-coloured and slightly lower, which
            // puts white at both ends.
            for (int i = 0; i < 5; ++i)
                Outlined(ArtShape::Oval(
                    n + Vec2{H(-0.55f + 0.28f * static_cast<float>(i)), H(0.05f * static_cast<float>(i % 2))}, H(0.2f),
                    H(0.2f), i % 2 ? cloth : kWhite));
            break;
        case Accessory::Bell:
            Outlined(
                ArtShape::Stroke(n + Vec2{H(-0.45f), H(-0.05f)}, n + Vec2{H(0.45f), H(0.1f)}, H(0.1f), H(0.1f), cloth));
            Outlined(ArtShape::Oval(n + Vec2{H(0.15f), H(0.4f)}, H(0.22f), H(0.26f), kGold));
            // The clapper's centre at 0.6 lies just inside the bell's lower edge at 0.66, so it
            // peeks out below.
            canvas_.Ellipse(n + Vec2{H(0.15f), H(0.6f)}, H(0.07f), H(0.07f), Shade(kGold, 0.5f));
            break;
        default:
            break;
    }
}

}  // namespace scene
