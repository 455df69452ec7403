/*
 * Draws what an animal carries on its body and face, in two passes around the rest of the
 * painting. The behind pass runs from PaintBehind, before the silhouette covers it, and the front
 * pass ends PaintAll; IsBehind decides which one an accessory belongs to. Both walk
 * look_.accessories in list order, so a later entry is drawn over an earlier one in the same pass.
 * Small accessories are drawn inside the switches, while larger ones have a method of their own.
 */
#include <cmath>

#include "scene/art/AnimalPainter.h"
#include "scene/art/ArtColor.h"

namespace scene {

using engine::Color;
using engine::Vec2;

namespace {

const Color kGold = Rgb(0xF5C542);
const Color kWhite = Rgb(0xFFFFFF);
const Color kRed = Rgb(0xE0342F);

// Both passes use this test, so an accessory lands in exactly one. A kind added to the switch in
// PaintAccessoriesBehind must be listed here too, or it is skipped there and offered to the front
// pass instead.
bool IsBehind(Accessory a) {
    switch (a) {
        case Accessory::Wings:
        case Accessory::Backpack:
        case Accessory::Spikes:
        case Accessory::Mane:
        case Accessory::RainbowMane:
        case Accessory::Glider:
        case Accessory::Comb:
            return true;
        default:
            return false;
    }
}

}  // namespace

void AnimalPainter::PaintAccessoriesBehind() {
    const Vec2 t = lay_.HeadTop(), c = lay_.body;
    for (Accessory a : look_.accessories) {
        if (!IsBehind(a)) continue;
        switch (a) {
            case Accessory::Wings:
                PaintWings();
                break;
            case Accessory::Spikes:
                PaintSpikes();
                break;
            case Accessory::Mane:
                PaintMane(false);
                break;
            case Accessory::RainbowMane:
                PaintMane(true);
                break;
            case Accessory::Comb:
                // The silhouette later hides the lower part of these ovals. The middle one ends
                // 0.4 headRy above the head: 0.1 offset plus 0.3 radius, or 8 units for a headRy
                // of 20.
                Outlined({ArtShape::Oval(t + Vec2{H(-0.4f), H(0.08f)}, H(0.22f), H(0.26f), kRed),
                          ArtShape::Oval(t + Vec2{H(-0.05f), H(-0.1f)}, H(0.25f), H(0.3f), kRed),
                          ArtShape::Oval(t + Vec2{H(0.3f), H(0.05f)}, H(0.2f), H(0.24f), kRed)});
                break;
            case Accessory::Backpack:
                // The pack runs from 1.1 to 0.5 rx behind the centre, so the body covers its front
                // part and the rest shows behind the back.
                Outlined({ArtShape::Rectangle(c.x - lay_.bodyRx * 1.1f, c.y - lay_.bodyRy * 0.8f, lay_.bodyRx * 0.6f,
                                              lay_.bodyRy * 1.2f, Rgb(0xD9DEE3)),
                          ArtShape::Stroke({c.x - lay_.bodyRx * 0.95f, c.y - lay_.bodyRy * 0.85f},
                                           {c.x - lay_.bodyRx * 0.95f, c.y - lay_.bodyRy * 1.25f}, 1.2f, 1.2f,
                                           Rgb(0x9AA5B1))});
                break;
            case Accessory::Glider:
                Outlined(ArtShape::Oval({c.x, c.y + lay_.bodyRy * 0.45f}, lay_.bodyRx * 1.2f, lay_.bodyRy * 0.55f,
                                        Shade(look_.bodyColor, 0.8f)));
                break;
            default:
                break;
        }
    }
}

// Accessories that aren't behind are offered to five painters in turn; PaintBodywear and
// PaintFaceExtras do nothing for kinds they have no case for.
void AnimalPainter::PaintAccessoriesFront() {
    for (Accessory a : look_.accessories) {
        if (IsBehind(a)) continue;
        PaintBodywear(a);
        PaintFaceExtras(a);
        PaintNeckwear(a);
        PaintEyewear(a);
        PaintHeadwear(a);
    }
}

void AnimalPainter::PaintBodywear(Accessory a) {
    const Vec2 c = lay_.body;
    const float rx = lay_.bodyRx, ry = lay_.bodyRy;
    switch (a) {
        case Accessory::Wing: {
            const Color col = Mix(look_.bodyColor, look_.patternColor, 0.45f);
            Outlined(ArtShape::Oval(c + Vec2{-rx * 0.08f, -ry * 0.02f}, rx * 0.55f, ry * 0.38f, col, -14));
            canvas_.Capsule(c + Vec2{-rx * 0.4f, ry * 0.05f}, c + Vec2{rx * 0.1f, -ry * 0.1f}, 0.45f, 0.45f,
                            Shade(col, 0.7f));
            canvas_.Capsule(c + Vec2{-rx * 0.35f, ry * 0.2f}, c + Vec2{rx * 0.15f, ry * 0.08f}, 0.45f, 0.45f,
                            Shade(col, 0.7f));
            break;
        }
        case Accessory::Box: {
            const Color card = Rgb(0xC8965A);
            // The box reaches down to the ground and, being in the front pass, hides the legs and
            // lower body. Its sides stand 0.1 rx beyond the body: with rx 25 it is 55 wide.
            const float top = c.y - ry * 0.35f, left = c.x - rx * 1.1f, w = rx * 2.2f;
            Outlined({ArtShape::Tri({left, top}, {left + w * 0.3f, top}, {left - w * 0.12f, top - ry * 0.45f},
                                    Shade(card, 0.85f)),
                      ArtShape::Tri({left + w * 0.7f, top}, {left + w, top}, {left + w * 1.1f, top - ry * 0.45f},
                                    Shade(card, 0.85f)),
                      ArtShape::Rectangle(left, top, w, AnimalLayout::kGround - top, card)});
            canvas_.Box(left + w * 0.42f, top, w * 0.16f, AnimalLayout::kGround - top, Rgb(0xE3C08A));
            break;
        }
        case Accessory::EggShell:
            PaintEggShell();
            break;
        case Accessory::Carapace:
            PaintCarapace();
            break;
        case Accessory::Spiral:
            PaintSpiralShell();
            break;
        case Accessory::StinkLines:
            PaintStinkLines();
            break;
        case Accessory::CoinSlot:
            // The slot is drawn after the coin and across its lower edge, so the coin seems half
            // inserted. With ry 30 the coin ends 28 above the body's centre and the slot lies at
            // 27.9.
            Outlined(ArtShape::Oval({c.x, c.y - ry - 2.5f}, 4.5f, 4.5f, kGold));
            Outlined(ArtShape::Stroke({c.x - 5.5f, c.y - ry * 0.93f}, {c.x + 5.5f, c.y - ry * 0.93f}, 1.4f, 1.4f,
                                      Rgb(0x3A2A1A)));
            break;
        case Accessory::Drips:
            for (int i = 0; i < 3; ++i) {
                const Vec2 top{c.x - rx * 0.45f + rx * 0.42f * static_cast<float>(i), c.y + ry * 0.8f};
                const Vec2 end = top + Vec2{0, 6.0f + 3.0f * static_cast<float>(i % 2)};
                Outlined({ArtShape::Stroke(top, end, 2.4f, 1.5f, Shade(look_.bodyColor, 0.92f)),
                          ArtShape::Oval(end, 2.0f, 2.3f, Shade(look_.bodyColor, 0.92f))});
            }
            break;
        case Accessory::Tentacles:
            for (int i = 0; i < 4; ++i) {
                const float x = c.x - rx * 0.6f + rx * 0.4f * static_cast<float>(i);
                // Tied to the ground line, not the body's height. Two strokes share a joint, the
                // second flatter so that the tip bends forward.
                Outlined({ArtShape::Stroke({x, AnimalLayout::kGround - 8}, {x + 3, AnimalLayout::kGround - 3}, 2.8f,
                                           2.0f, look_.accentColor),
                          ArtShape::Stroke({x + 3, AnimalLayout::kGround - 3}, {x + 7, AnimalLayout::kGround - 2}, 2.0f,
                                           1.2f, look_.accentColor)});
            }
            break;
        case Accessory::Bamboo: {
            const Vec2 hand = lay_.hasArm ? lay_.armTo : c;
            const Color green = Rgb(0x7CB342);
            Outlined(ArtShape::Stroke(hand + Vec2{3, -16}, hand + Vec2{3, 8}, 1.8f, 1.8f, green));
            canvas_.Capsule(hand + Vec2{1.5f, -6}, hand + Vec2{4.5f, -6}, 0.5f, 0.5f, Shade(green, 0.6f));
            Outlined(ArtShape::Oval(hand + Vec2{7, -15}, 4.0f, 1.6f, Rgb(0x9CCC65), -30));
            // The arm was painted before this pass, so its end is drawn again over the stalk to
            // make the animal seem to grip it. Shapes without an arm have the stalk at the body's
            // centre.
            if (lay_.hasArm)
                Outlined(ArtShape::Oval(lay_.armTo, lay_.armRadius * 1.1f, lay_.armRadius * 1.1f, look_.limbColor));
            break;
        }
        default:
            break;
    }
}

void AnimalPainter::PaintFaceExtras(Accessory a) {
    const Vec2 n = lay_.nose, eye = lay_.eye;
    const float e = EyeUnit();
    switch (a) {
        case Accessory::Wattle:
            Outlined(ArtShape::Oval(n + Vec2{H(-0.12f), H(0.48f)}, H(0.13f), H(0.24f), kRed));
            break;
        case Accessory::RedNose:
            canvas_.Ellipse(n + Vec2{H(0.05f), 0}, H(0.42f), H(0.42f), WithAlpha(Rgb(0xFF5252), 0.35f));
            Outlined(ArtShape::Oval(n + Vec2{H(0.05f), 0}, H(0.22f), H(0.22f), Rgb(0xFF1744)));
            canvas_.Ellipse(n + Vec2{0, H(-0.08f)}, H(0.07f), H(0.07f), kWhite);
            break;
        case Accessory::ClownNose:
            Outlined(ArtShape::Oval(n + Vec2{H(0.05f), 0}, H(0.24f), H(0.24f), Rgb(0xE53935)));
            canvas_.Ellipse(n + Vec2{0, H(-0.09f)}, H(0.07f), H(0.07f), kWhite);
            break;
        case Accessory::Whiskers:
            // Three lines fan from one point: their ends lie at -0.13, 0.15 and 0.43 headRy, or
            // -2.6, 3 and 8.6 units from the nose's height for a headRy of 20.
            for (int i = -1; i <= 1; ++i)
                canvas_.Capsule(n + Vec2{H(-0.2f), H(0.15f)},
                                n + Vec2{H(0.65f), H(0.15f + 0.28f * static_cast<float>(i))}, 0.35f, 0.25f,
                                WithAlpha(Rgb(0x3A3340), 0.85f));
            break;
        case Accessory::Beard:
            Outlined(ArtShape::Tri(lay_.head + Vec2{H(0.2f), H(0.7f)}, lay_.head + Vec2{H(0.7f), H(0.55f)},
                                   lay_.head + Vec2{H(0.35f), H(1.45f)}, Shade(look_.headColor, 0.75f)));
            break;
        case Accessory::Teeth:
            Outlined({ArtShape::Rectangle(n.x - H(0.22f), n.y + H(0.3f), H(0.18f), H(0.3f), kWhite),
                      ArtShape::Rectangle(n.x - H(0.02f), n.y + H(0.3f), H(0.18f), H(0.3f), kWhite)});
            break;
        case Accessory::Cheeks:
            canvas_.Ellipse(eye + Vec2{e * 0.3f, e * 2.1f}, e * 1.3f, e * 0.8f, WithAlpha(Rgb(0xFF7FA0), 0.55f));
            break;
        case Accessory::Lips:
            Outlined(ArtShape::Oval(n + Vec2{H(-0.4f), H(0.32f)}, H(0.55f), H(0.13f), Rgb(0xB5533C), 4));
            canvas_.Capsule(n + Vec2{H(-0.9f), H(0.32f)}, n + Vec2{H(0.1f), H(0.3f)}, 0.4f, 0.4f, Rgb(0x6E2A1E));
            break;
        case Accessory::CheekPatch:
            canvas_.Ellipse(lay_.head + Vec2{H(-0.05f), H(0.35f)}, H(0.52f), H(0.34f), -20, look_.bellyColor);
            break;
        case Accessory::NoseRing:
            canvas_.Ring(n + Vec2{H(-0.02f), H(0.32f)}, H(0.18f), H(0.18f), 0.9f, kGold);
            break;
        default:
            break;
    }
}

// Drawn in the behind pass, so head and neck cover the front of the tufts. With rainbow set, the
// tuft's index picks its colour; more than six tufts would read past the array.
void AnimalPainter::PaintMane(bool rainbow) {
    const uint32_t colours[] = {0xFF6B6B, 0xFFA94D, 0xFFE066, 0x8CE99A, 0x74C0FC, 0xB197FC};
    const Vec2 from = lay_.head + Vec2{-lay_.headRx * 0.45f, -lay_.headRy * 0.85f};
    const Vec2 to = lay_.hasNeck ? lay_.neckFrom + Vec2{-lay_.neckRadius * 0.6f, -lay_.neckRadius * 0.8f}
                                 : lay_.head + Vec2{-lay_.headRx * 1.0f, lay_.headRy * 0.5f};
    for (int i = 0; i < 6; ++i) {
        // Dividing by 5 puts the first of the six tufts at from and the last at to; the small
        // shift moves the whole row backwards.
        const Vec2 p = from + (to - from) * (static_cast<float>(i) / 5.0f) + Vec2{-H(0.15f), 0};
        const Color col = rainbow ? Rgb(colours[i]) : look_.accessoryColor;
        Outlined(ArtShape::Oval(p, H(0.32f), H(0.28f), col, -30));
    }
    Outlined(ArtShape::Oval(lay_.HeadTop() + Vec2{H(0.15f), H(0.05f)}, H(0.28f), H(0.2f),
                            rainbow ? Rgb(colours[0]) : look_.accessoryColor, 20));
}

// The far wing is drawn first, greyer and 5 scaled units further forward, so the near one overlaps
// it. The roots lie inside the body, where the silhouette covers them.
void AnimalPainter::PaintWings() {
    const Vec2 root = lay_.body + Vec2{-lay_.bodyRx * 0.05f, -lay_.bodyRy * 0.55f};
    const float len = std::max(lay_.bodyRx, lay_.bodyRy) * 0.9f + 4.0f;
    for (int side = 1; side >= 0; --side) {
        const Vec2 base = root + Vec2{side ? lay_.U(5) : 0.0f, 0};
        const Color col = side ? Rgb(0xDCE6F2) : kWhite;
        for (int i = 0; i < 3; ++i) {
            const float deg = -150.0f + 22.0f * static_cast<float>(i);
            const float a = deg * 3.14159265f / 180.0f, l = len * (1.0f - 0.2f * static_cast<float>(i));
            // An oval centred halfway along its length starts at the wing's base. For radii 30 and
            // 20, len is 31 and the feathers measure 31, 24.8 and 18.6.
            Outlined(ArtShape::Oval(base + Vec2{std::cos(a) * l * 0.5f, std::sin(a) * l * 0.5f}, l * 0.5f, lay_.U(4.5f),
                                    col, deg));
        }
    }
}

void AnimalPainter::PaintSpikes() {
    const Vec2 c = lay_.body;
    for (int i = 0; i < 6; ++i) {
        // Six spikes from 205 to 315 degrees follow the upper edge; 0.01745 turns degrees into
        // radians. Bases at 0.92 of the radius are hidden by the body, and tips stand 6 scaled
        // units out whatever the body's radii.
        const float d = 205.0f + 22.0f * static_cast<float>(i), a0 = (d - 8) * 0.01745f, a1 = (d + 8) * 0.01745f,
                    at = d * 0.01745f;
        const Vec2 b0{c.x + std::cos(a0) * lay_.bodyRx * 0.92f, c.y + std::sin(a0) * lay_.bodyRy * 0.92f};
        const Vec2 b1{c.x + std::cos(a1) * lay_.bodyRx * 0.92f, c.y + std::sin(a1) * lay_.bodyRy * 0.92f};
        const Vec2 tip{c.x + std::cos(at) * (lay_.bodyRx + lay_.U(6)), c.y + std::sin(at) * (lay_.bodyRy + lay_.U(6))};
        Outlined(ArtShape::Tri(b0, b1, tip, look_.patternColor));
    }
}

void AnimalPainter::PaintEggShell() {
    const Vec2 c = lay_.body + Vec2{0, lay_.bodyRy * 0.35f};
    // The shell is the part of an oval below cut, which lies just under the body's centre. For
    // bodyRy 20 at y 60, the cut is 61 and the shell ends at 67 + 19 = 86.
    const float rx = lay_.bodyRx * 1.12f, ry = lay_.bodyRy * 0.95f, cut = lay_.body.y + lay_.bodyRy * 0.05f;
    const Color shell = Rgb(0xFFF6E4), edge = OutlineOf(shell);
    canvas_.EllipseCut(c, rx + line_, ry + line_, cut - line_, true, edge);
    canvas_.EllipseCut(c, rx, ry, cut, true, shell);
    // A zigzag rim of broken shell.
    for (int i = 0; i < 6; ++i) {
        // The cut lies 0.3 / 0.95 = 0.316 of ry above the oval's centre, where the shell is 0.95
        // rx wide on either side, so the rim starts there. Six teeth of 0.32 rx bring it to 0.97
        // rx on the other side.
        const float x0 = c.x - rx * 0.95f + rx * 0.32f * static_cast<float>(i);
        const Vec2 a{x0, cut + 0.5f}, b{x0 + rx * 0.32f, cut + 0.5f}, tip{x0 + rx * 0.16f, cut - lay_.U(5)};
        canvas_.Triangle(a + Vec2{-line_, 0}, b + Vec2{line_, 0}, tip + Vec2{0, -line_}, edge);
        canvas_.Triangle(a, b, tip, shell);
    }
    canvas_.Ellipse(c + Vec2{-rx * 0.45f, ry * 0.3f}, 1.4f, 1.4f, Rgb(0xE8D5B0));
    canvas_.Ellipse(c + Vec2{rx * 0.4f, ry * 0.5f}, 1.1f, 1.1f, Rgb(0xE8D5B0));
}

void AnimalPainter::PaintCarapace() {
    const Vec2 c = lay_.body + Vec2{0, lay_.bodyRy * 0.35f};
    // The oval is cut at its own centre, leaving a dome as high as ry. With bodyRy 15 the base is
    // 5.25 below the body's centre and the top 24.75 above it.
    const float rx = lay_.bodyRx * 0.95f, ry = lay_.bodyRy * 2.0f, cut = c.y;
    const Color shell = look_.patternColor, edge = OutlineOf(shell);
    canvas_.EllipseCut(c, rx + line_, ry + line_, cut + line_, false, edge);
    canvas_.EllipseCut(c, rx, ry, cut, false, shell);
    for (int i = -1; i <= 1; ++i)
        canvas_.Ellipse(c + Vec2{rx * 0.55f * static_cast<float>(i), -ry * (i == 0 ? 0.55f : 0.35f)}, rx * 0.22f,
                        ry * 0.2f, Tint(shell, 0.25f));
    Outlined(ArtShape::Rectangle(c.x - rx, cut - 1.0f, rx * 2.0f, 2.6f, Shade(shell, 0.8f)));
}

void AnimalPainter::PaintSpiralShell() {
    // The bodyRx term keeps the shell large on a long, flat body: for radii 30 and 10 the choices
    // are 9.5 and 13.5. It is then raised by 10.8, 0.8 of r, so its lower edge still overlaps the
    // body.
    const float r = std::max(lay_.bodyRy * 0.8f + 1.5f, lay_.bodyRx * 0.45f);
    const Vec2 c = lay_.body + Vec2{-lay_.bodyRx * 0.2f, -std::max(lay_.bodyRy * 0.55f, r * 0.8f)};
    const Color shell = look_.accessoryColor;
    Outlined(ArtShape::Oval(c, r, r * 0.95f, shell));
    // The rings shrink while their centres drift forward and down, which makes separate circles
    // read as a coil.
    canvas_.Ring(c + Vec2{r * 0.08f, r * 0.05f}, r * 0.68f, r * 0.65f, 0.9f, Shade(shell, 0.7f));
    canvas_.Ring(c + Vec2{r * 0.16f, r * 0.1f}, r * 0.4f, r * 0.38f, 0.9f, Shade(shell, 0.7f));
    canvas_.Ellipse(c + Vec2{r * 0.22f, r * 0.14f}, r * 0.14f, r * 0.14f, Shade(shell, 0.7f));
    canvas_.Ellipse(c + Vec2{-r * 0.45f, -r * 0.5f}, r * 0.18f, r * 0.1f, -30, WithAlpha(kWhite, 0.6f));
}

void AnimalPainter::PaintStinkLines() {
    const Color green = WithAlpha(Rgb(0x8BC34A), 0.9f);
    for (int i = 0; i < 3; ++i) {
        // Heights are fixed and the body sets just the horizontal place: a line starts at y 20 and
        // rises in three steps of 5, going 2.5 back, forward and back, to end at y 5.
        Vec2 p{lay_.body.x - 14.0f + 12.0f * static_cast<float>(i), 20.0f};
        for (int k = 0; k < 3; ++k) {
            const Vec2 q = p + Vec2{(k % 2 ? 2.5f : -2.5f), -5.0f};
            canvas_.Capsule(p, q, 0.9f, 0.9f, green);
            p = q;
        }
    }
    canvas_.Ellipse({78, 12}, 1.8f, 1.8f, Rgb(0x222222));
    canvas_.Ellipse({77, 9.5f}, 1.6f, 1.0f, WithAlpha(kWhite, 0.8f));
}

}  // namespace scene
