#pragma once
// One filled part of a silhouette (an ellipse, a stroke, a triangle or a box) that can also be
// drawn grown by a width, which is how parts get outlines: every part's grown shape in its outline
// colour first, then every fill, so parts that touch merge into one outlined silhouette.

#include <vector>

#include "platform/core/Math.h"
#include "scene/art/ArtCanvas.h"

namespace scene {

/// A silhouette part in design units.
struct ArtShape {
    /// What the part is.
    enum class Kind { Ellipse, Capsule, Triangle, Box };

    /// The kind.
    Kind kind = Kind::Ellipse;
    /// Centre (ellipse), start (capsule), first corner (triangle) or top-left corner (box).
    engine::Vec2 a;
    /// End (capsule), second corner (triangle) or size (box).
    engine::Vec2 b;
    /// Third corner (triangle).
    engine::Vec2 c;
    /// Radii (ellipse) or start and end radius (capsule).
    float rx = 0.0f, ry = 0.0f;
    /// Turn of an ellipse in degrees.
    float angle = 0.0f;
    /// Fill colour.
    engine::Color fill;

    /// An ellipse.
    static ArtShape Oval(engine::Vec2 centre, float rx, float ry, engine::Color fill, float angle = 0.0f);
    /// A stroke with round ends, radius ra at `from` to rb at `to`.
    static ArtShape Stroke(engine::Vec2 from, engine::Vec2 to, float ra, float rb, engine::Color fill);
    /// A triangle.
    static ArtShape Tri(engine::Vec2 p, engine::Vec2 q, engine::Vec2 r, engine::Color fill);
    /// A box from its top-left corner and size.
    static ArtShape Rectangle(float x, float y, float w, float h, engine::Color fill);

    /// Draws the part grown by `grow` units in a colour.
    void Draw(ArtCanvas& canvas, float grow, engine::Color color) const;
    /// The part scaled by s about a point.
    ArtShape ScaledAbout(engine::Vec2 anchor, float s) const;
};

/// Draws parts as one outlined silhouette: all outlines (width in units), then all fills.
void DrawOutlined(ArtCanvas& canvas, const std::vector<ArtShape>& parts, float width);
/// Draws one part with its outline.
void DrawOutlined(ArtCanvas& canvas, const ArtShape& part, float width);

}  // namespace scene
