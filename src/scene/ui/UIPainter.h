#pragma once
// Smooth-edged painting for the interface art: shapes are signed distance functions in pixels
// (negative inside), so every edge is antialiased the same way whatever its form.

#include <functional>
#include <vector>

#include "platform/core/Image.h"
#include "platform/core/Math.h"

namespace scene {

/// Paints shapes into an image with antialiased edges.
class UIPainter {
public:
    /// Signed distance in pixels from a point (pixel coordinates, y down) to a shape's edge.
    using Shape = std::function<float(engine::Vec2)>;
    /// The colour of a shape at a point (for gradients and highlights).
    using Shade = std::function<engine::Color(engine::Vec2)>;

    /// Paints into an image that must outlive the painter.
    explicit UIPainter(engine::Image& image) : image_(image) {}

    /// Blends a shape of one colour over the image.
    void Fill(const Shape& shape, engine::Color color);
    /// Blends a shape whose colour varies from point to point.
    void Fill(const Shape& shape, const Shade& shade);

    /// A circle.
    static Shape Circle(engine::Vec2 centre, float radius);
    /// An ellipse (distances are close to exact for moderate eccentricity).
    static Shape Ellipse(engine::Vec2 centre, float rx, float ry);
    /// A box with rounded corners (x, y = top-left corner).
    static Shape RoundedBox(engine::Rect box, float radius);
    /// A convex polygon, its corners in either winding order.
    static Shape Polygon(std::vector<engine::Vec2> corners);
    /// A heart filling a box (x, y = top-left corner).
    static Shape Heart(engine::Rect box);
    /// Everything inside either shape.
    static Shape Union(Shape a, Shape b);
    /// The part of a inside b.
    static Shape Intersect(Shape a, Shape b);
    /// The shape grown (positive) or shrunk (negative) by a number of pixels.
    static Shape Grow(Shape shape, float pixels);
    /// A band of a width just inside the shape's edge.
    static Shape Outline(Shape shape, float width);
    /// A vertical blend from one colour at the top row to another at the bottom row.
    static Shade VerticalGradient(engine::Color top, engine::Color bottom, float height);

private:
    engine::Image& image_;
};

/// A colour moved toward white (amount > 0) or black (amount < 0) by a fraction.
engine::Color Lighten(engine::Color color, float amount);

}  // namespace scene
