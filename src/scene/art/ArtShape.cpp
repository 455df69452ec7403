/*
 * Keeps each part as plain data whose fields change meaning with its kind, and turns it into
 * canvas calls only when drawn. The factories fill the fields, Draw reads them back by kind, and
 * DrawOutlined calls Draw twice per part, first grown in a darker shade and then at true size. A
 * new kind therefore needs a factory, a case in Draw and a look at the scaling code.
 */
#include "scene/art/ArtShape.h"

#include "scene/art/ArtColor.h"

namespace scene {

using engine::Color;
using engine::Vec2;

ArtShape ArtShape::Oval(Vec2 centre, float rx, float ry, Color fill, float angle) {
    ArtShape s;
    s.kind = Kind::Ellipse;
    s.a = centre;
    s.rx = rx, s.ry = ry, s.angle = angle, s.fill = fill;
    return s;
}

ArtShape ArtShape::Stroke(Vec2 from, Vec2 to, float ra, float rb, Color fill) {
    ArtShape s;
    s.kind = Kind::Capsule;
    s.a = from, s.b = to, s.rx = ra, s.ry = rb, s.fill = fill;
    return s;
}

ArtShape ArtShape::Tri(Vec2 p, Vec2 q, Vec2 r, Color fill) {
    ArtShape s;
    s.kind = Kind::Triangle;
    s.a = p, s.b = q, s.c = r, s.fill = fill;
    return s;
}

ArtShape ArtShape::Rectangle(float x, float y, float w, float h, Color fill) {
    ArtShape s;
    s.kind = Kind::Box;
    s.a = {x, y}, s.b = {w, h}, s.fill = fill;
    return s;
}

void ArtShape::Draw(ArtCanvas& canvas, float grow, Color color) const {
    switch (kind) {
        case Kind::Ellipse:
            canvas.Ellipse(a, rx + grow, ry + grow, angle, color);
            break;
        case Kind::Capsule:
            canvas.Capsule(a, b, rx + grow, ry + grow, color);
            break;
        case Kind::Triangle:
            canvas.Triangle(a, b, c, color);
            if (grow > 0) {
                // A triangle grows by stroking its edges.
                canvas.Capsule(a, b, grow, grow, color);
                canvas.Capsule(b, c, grow, grow, color);
                canvas.Capsule(c, a, grow, grow, color);
            }
            break;
        case Kind::Box:
            // The corner moves out by grow, so the size needs twice that to push out the far sides
            // too: a 24 by 26 box grown by 3.5 becomes 31 by 33.
            canvas.Box(a.x - grow, a.y - grow, b.x + 2 * grow, b.y + 2 * grow, color);
            break;
    }
}

ArtShape ArtShape::ScaledAbout(Vec2 anchor, float s) const {
    ArtShape out = *this;
    auto at = [&](Vec2 p) { return anchor + (p - anchor) * s; };
    out.a = at(a);
    // A box keeps its size in b, so it is scaled directly. Treating it as a point would mix the
    // anchor's position into the size.
    out.b = kind == Kind::Box ? b * s : at(b);
    out.c = at(c);
    out.rx = rx * s, out.ry = ry * s;
    return out;
}

void DrawOutlined(ArtCanvas& canvas, const std::vector<ArtShape>& parts, float width) {
    for (const ArtShape& part : parts) part.Draw(canvas, width, OutlineOf(part.fill));
    for (const ArtShape& part : parts) part.Draw(canvas, 0.0f, part.fill);
}

void DrawOutlined(ArtCanvas& canvas, const ArtShape& part, float width) {
    part.Draw(canvas, width, OutlineOf(part.fill));
    part.Draw(canvas, 0.0f, part.fill);
}

}  // namespace scene
