/*
 * Paints the tail selected by look_.tail, using the body and pattern colours and the anchors in
 * lay_. PaintTail handles the simpler kinds itself, with offsets from the tail anchor multiplied
 * by the layout scale, and hands Fan and Bushy to their own methods. Negative x leads away from
 * the body and negative y leads up. Markings such as rings, pale tips and spots are painted after
 * the shape they sit on.
 */
#include <cmath>

#include "scene/art/AnimalPainter.h"
#include "scene/art/ArtColor.h"

namespace scene {

using engine::Color;
using engine::Vec2;

void AnimalPainter::PaintTail() {
    const Vec2 t = lay_.tail;
    const float s = lay_.scale;
    // Turns an unscaled offset from the tail anchor into a canvas point. Radii and thicknesses
    // don't pass through it and need their own factor s.
    auto at = [&](float dx, float dy) { return t + Vec2{dx * s, dy * s}; };
    const Color body = look_.bodyColor;
    switch (look_.tail) {
        case TailKind::Curly: {
            std::vector<ArtShape> curl;
            Vec2 prev = at(0, 0);
            // Traces an inward spiral. The angle runs from 0.8 to 7.2 radians, just over one turn,
            // while the radius shrinks from 4.25 to 2.25. The first point is about (-7.1, -1.5)
            // before scaling, joined to the anchor by the first stroke.
            for (int i = 1; i <= 9; ++i) {
                const float a = static_cast<float>(i) * 0.8f, r = 4.5f - static_cast<float>(i) * 0.25f;
                const Vec2 p = at(-4.0f - std::sin(a) * r, -2.0f - std::cos(a) * r + 3.5f);
                curl.push_back(ArtShape::Stroke(prev, p, 1.3f * s, 1.3f * s, body));
                prev = p;
            }
            Outlined(curl);
            break;
        }
        case TailKind::Fluffy:
        case TailKind::Ringed: {
            const Vec2 c = at(-6.5f, -7);
            Outlined(ArtShape::Oval(c, 9.5f * s, 5.2f * s, body, -38));
            if (look_.tail == TailKind::Ringed) {
                // Each ring moves 4.0 across and 3.1 up, a slope of about 38 degrees, so the rings
                // follow the long axis of the tilted oval. A change to the tilt needs a matching
                // change to these steps.
                for (int i = -1; i <= 1; ++i)
                    canvas_.Ellipse(c + Vec2{static_cast<float>(i) * 4.0f * s, -static_cast<float>(i) * 3.1f * s},
                                    1.3f * s, 4.6f * s, -38, look_.patternColor);
                canvas_.Ellipse(at(-13.2f, -12), 2.8f * s, 2.8f * s, look_.patternColor);
            } else {
                canvas_.Ellipse(at(-12.5f, -11.5f), 3.6f * s, 3.0f * s, -38, look_.bellyColor);
            }
            break;
        }
        case TailKind::Long: {
            // Low and Dino bodies get one heavy stroke whose root thickness comes from the body
            // height, so the tail grows out of the body. Other shapes get a thin tail of three
            // strokes with equal thickness where they join.
            const bool thick = look_.body == BodyShape::Low || look_.body == BodyShape::Dino;
            if (thick) {
                Outlined(ArtShape::Stroke(t, at(-16, 9), lay_.bodyRy * 0.75f, 1.4f * s, body));
                break;
            }
            Outlined({ArtShape::Stroke(t, at(-10, 3), 2.2f * s, 1.9f * s, body),
                      ArtShape::Stroke(at(-10, 3), at(-17, -5), 1.9f * s, 1.6f * s, body),
                      ArtShape::Stroke(at(-17, -5), at(-15, -15), 1.6f * s, 1.3f * s, body)});
            break;
        }
        case TailKind::Fan:
            PaintFanTail();
            break;
        case TailKind::Feather: {
            const Color col = look_.patternColor;
            // The three feathers start close together and overlap, so slightly different shades
            // keep them apart.
            Outlined({ArtShape::Stroke(at(2, 2), at(-9, -15), 4.0f * s, 1.5f * s, col),
                      ArtShape::Stroke(at(2, 3), at(-13, -7), 3.5f * s, 1.2f * s, Shade(col, 0.92f)),
                      ArtShape::Stroke(at(3, 1), at(-3, -18), 3.5f * s, 1.2f * s, Tint(col, 0.12f))});
            break;
        }
        case TailKind::Short:
            Outlined(ArtShape::Oval(at(-1, -1), 4.0f * s, 3.0f * s, body, -20));
            break;
        case TailKind::Bushy:
            PaintBushyTail();
            break;
        case TailKind::Flat: {
            const Vec2 c = at(-6.5f, 4);
            Outlined(ArtShape::Oval(c, 8.5f * s, 4.0f * s, look_.patternColor, 18));
            for (int i = -1; i <= 1; ++i)
                canvas_.Capsule(c + Vec2{static_cast<float>(i) * 4.0f * s - 2, -2.5f * s},
                                c + Vec2{static_cast<float>(i) * 4.0f * s + 2, 2.5f * s}, 0.4f, 0.4f,
                                Shade(look_.patternColor, 0.7f));
            break;
        }
        case TailKind::Tuft:
            // The tuft is centred 5 below the end of the stroke with a radius of 5.5, so it just
            // covers the join.
            Outlined({ArtShape::Stroke(t, at(-6, 14), 1.3f * s, 1.1f * s, body),
                      ArtShape::Oval(at(-7, 19), 2.6f * s, 5.5f * s, look_.patternColor, 10)});
            break;
        case TailKind::None:
            break;
    }
}

// Spreads seven feathers from a point inside the body instead of the tail anchor, with their
// length taken from the body height.
void AnimalPainter::PaintFanTail() {
    const Vec2 root = lay_.body + Vec2{-lay_.bodyRx * 0.35f, lay_.bodyRy * 0.05f};
    const float length = lay_.bodyRy * 1.45f;
    for (int i = 0; i < 7; ++i) {
        // Angles run from -165 to -39 degrees in steps of 21. Since negative y is up, they all
        // point upwards. The sine and cosine need radians, while the oval below takes the same
        // angle in degrees.
        const float deg = -165.0f + 21.0f * static_cast<float>(i);
        const float a = deg * 3.14159265f / 180.0f;
        const Vec2 tip = root + Vec2{std::cos(a) * length, std::sin(a) * length};
        const Vec2 mid = root + (tip - root) * 0.55f;
        const Color col = i % 2 ? look_.patternColor : Shade(look_.patternColor, 0.8f);
        // Centred at 0.55 of the length with a half-length of 0.52, the feather covers 0.03 to
        // 1.07, from the root to slightly past the tip. Each spot is painted with its own feather,
        // so the next feather may overlap it.
        Outlined(ArtShape::Oval(mid, length * 0.52f, lay_.U(4.2f), col, deg));
        canvas_.Ellipse(root + (tip - root) * 0.86f, lay_.U(2.6f), lay_.U(2.6f), look_.bellyColor);
    }
}

void AnimalPainter::PaintBushyTail() {
    const Vec2 t = lay_.tail;
    const float s = lay_.scale;
    const Color body = look_.bodyColor;
    // A tall oval forms the plume and a smaller one bends over its top. The lighter streak below
    // repeats the -18 tilt to stay aligned with the plume.
    Outlined({ArtShape::Oval(t + Vec2{-6 * s, -12 * s}, 8 * s, 15 * s, body, -18),
              ArtShape::Oval(t + Vec2{-1 * s, -27 * s}, 8 * s, 6.5f * s, body, 20)});
    canvas_.Ellipse(t + Vec2{-8 * s, -12 * s}, 4 * s, 10 * s, -18, Tint(body, 0.18f));
}

}  // namespace scene
