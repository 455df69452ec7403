/*
 * A shape is a function from a point to a signed distance in pixels: negative inside, zero on the
 * edge, positive outside. Basic shapes are combined by functions that wrap others, and nothing is
 * drawn until Fill evaluates the result for each pixel and blends the shade in. The closures own
 * what they capture, so a shape may outlive the values it was made from. Successive fills layer
 * over each other in call order.
 */
#include "scene/ui/UIPainter.h"

#include <algorithm>
#include <cmath>

namespace scene {

namespace {

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace

void UIPainter::Fill(const Shape& shape, engine::Color color) {
    Fill(shape, [color](engine::Vec2) { return color; });
}

// Every pixel of the image is evaluated, whatever the size of the shape, so cost grows with both
// the image area and the number of combined shapes.
void UIPainter::Fill(const Shape& shape, const Shade& shade) {
    for (int y = 0; y < image_.Height(); ++y) {
        for (int x = 0; x < image_.Width(); ++x) {
            // Distances are taken at the pixel's centre. At -0.5 or less the pixel is fully
            // covered, at 0 it is half covered, and from 0.5 on it is skipped.
            const engine::Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            // Half a pixel either side of the edge blends, which reads as a clean antialiased line.
            const float coverage = Clamp01(0.5f - shape(p));
            if (coverage <= 0.0f) continue;
            engine::Color c = shade(p);
            // Coverage scales the shade's own alpha, so a colour with alpha 0.8 is blended at 0.4
            // right on the edge.
            c.a *= coverage;
            image_.Blend(x, y, c);
        }
    }
}

UIPainter::Shape UIPainter::Circle(engine::Vec2 centre, float radius) {
    return [centre, radius](engine::Vec2 p) { return (p - centre).Length() - radius; };
}

// The point is scaled to a unit circle and the result scaled back by the smaller radius, which is
// exact only for equal radii. With radii 40 and 10, a point 4 pixels past the long end measures 1.
// Both radii must be non-zero.
UIPainter::Shape UIPainter::Ellipse(engine::Vec2 centre, float rx, float ry) {
    return [centre, rx, ry](engine::Vec2 p) {
        const engine::Vec2 q{(p.x - centre.x) / rx, (p.y - centre.y) / ry};
        return (q.Length() - 1.0f) * std::min(rx, ry);
    };
}

UIPainter::Shape UIPainter::RoundedBox(engine::Rect box, float radius) {
    // The radius can't exceed half the shorter side: a 100 x 40 box with radius 30 gets 20 and
    // becomes a capsule.
    const float r = std::clamp(radius, 0.0f, std::min(box.w, box.h) * 0.5f);
    const engine::Vec2 centre{box.x + box.w * 0.5f, box.y + box.h * 0.5f};
    const engine::Vec2 half{box.w * 0.5f - r, box.h * 0.5f - r};
    return [centre, half, r](engine::Vec2 p) {
        const float qx = std::abs(p.x - centre.x) - half.x;
        const float qy = std::abs(p.y - centre.y) - half.y;
        // This is the distance to an inner box shrunk by the radius; subtracting r at the end
        // rounds the corners. The min term supplies the negative depth inside that inner box.
        const float outside = engine::Vec2{std::max(qx, 0.0f), std::max(qy, 0.0f)}.Length();
        return outside + std::min(std::max(qx, qy), 0.0f) - r;
    };
}

UIPainter::Shape UIPainter::Polygon(std::vector<engine::Vec2> corners) {
    float area = 0.0f;
    for (size_t i = 0; i < corners.size(); ++i) {
        const engine::Vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
        // The sum is twice the signed area, and its sign tells which way the corners run, so
        // callers may list them in either direction.
        area += a.x * b.y - b.x * a.y;
    }
    // The furthest edge line gives the distance: exact inside a convex polygon, close outside it.
    const float winding = area >= 0.0f ? 1.0f : -1.0f;
    return [corners = std::move(corners), winding](engine::Vec2 p) {
        float distance = -1e9f;
        for (size_t i = 0; i < corners.size(); ++i) {
            const engine::Vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
            const engine::Vec2 edge = b - a;
            const float length = edge.Length();
            // Two equal neighbouring corners form an edge without direction, and dividing by its
            // length would be meaningless.
            if (length <= 0.0f) continue;
            const float cross = (edge.x * (p.y - a.y) - edge.y * (p.x - a.x)) / length;
            // For a square from (0, 0) to (10, 10), the point (5, 2) lies 2, 5, 8 and 5 pixels
            // inside its edges, and the largest negated value, -2, is the distance.
            distance = std::max(distance, -cross * winding);
        }
        return distance;
    };
}

UIPainter::Shape UIPainter::Heart(engine::Rect box) {
    // Two lobes and a point: circles on the upper corners joined by a triangle down to the tip.
    const float r = box.w * 0.27f;
    const engine::Vec2 left{box.x + box.w * 0.28f, box.y + box.h * 0.32f};
    const engine::Vec2 right{box.x + box.w * 0.72f, box.y + box.h * 0.32f};
    const engine::Vec2 tip{box.x + box.w * 0.5f, box.y + box.h * 0.95f};
    Shape lobes = Union(Circle(left, r), Circle(right, r));
    Shape point = Polygon({{box.x + box.w * 0.035f, box.y + box.h * 0.42f},
                           {box.x + box.w * 0.5f, box.y + box.h * 0.30f},
                           {box.x + box.w * 0.965f, box.y + box.h * 0.42f},
                           tip});
    return Union(std::move(lobes), std::move(point));
}

// The smaller distance wins, so a point inside either shape is inside the union; Intersect takes
// the larger, which needs both.
UIPainter::Shape UIPainter::Union(Shape a, Shape b) {
    return [a = std::move(a), b = std::move(b)](engine::Vec2 p) { return std::min(a(p), b(p)); };
}

UIPainter::Shape UIPainter::Intersect(Shape a, Shape b) {
    return [a = std::move(a), b = std::move(b)](engine::Vec2 p) { return std::max(a(p), b(p)); };
}

// Lowering every distance moves the edge outwards by that many pixels; a negative amount shrinks
// the shape.
UIPainter::Shape UIPainter::Grow(Shape shape, float pixels) {
    return [shape = std::move(shape), pixels](engine::Vec2 p) { return shape(p) - pixels; };
}

UIPainter::Shape UIPainter::Outline(Shape shape, float width) {
    return [shape = std::move(shape), width](engine::Vec2 p) {
        const float d = shape(p);
        // The band lies inside the original edge. With width 3, a depth of -1 stays inside at -1,
        // while -4 becomes 1 and falls in the hollow.
        return std::max(d, -(d + width));
    };
}

UIPainter::Shade UIPainter::VerticalGradient(engine::Color top, engine::Color bottom, float height) {
    return [top, bottom, height](engine::Vec2 p) {
        // The height is measured from the image's row 0, not from the shape's top. Beyond it the
        // bottom colour continues, and a height of zero gives the top colour.
        const float t = height > 0.0f ? Clamp01(p.y / height) : 0.0f;
        return engine::Color{top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t,
                             top.b + (bottom.b - top.b) * t, top.a + (bottom.a - top.a) * t};
    };
}

engine::Color Lighten(engine::Color color, float amount) {
    const float target = amount >= 0.0f ? 1.0f : 0.0f;
    const float t = std::abs(amount);
    return {color.r + (target - color.r) * t, color.g + (target - color.g) * t, color.b + (target - color.b) * t,
            color.a};
}

}  // namespace scene
