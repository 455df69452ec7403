#pragma once
// Drawing on an image in design units: 100 units span the image's width, y points down. Painters
// describe art once in those units and get it at any pixel size.

#include "platform/core/Image.h"
#include "platform/core/Math.h"

namespace scene {

/// Filled primitives in design units over a target image.
class ArtCanvas {
public:
    /// Design units across the image.
    static constexpr float kUnits = 100.0f;

    /// A canvas over an image (not owned; it must outlive the canvas).
    explicit ArtCanvas(engine::Image& target);

    /// An axis-aligned ellipse.
    void Ellipse(engine::Vec2 c, float rx, float ry, engine::Color col);
    /// An ellipse turned by angleDegrees (clockwise on screen, since y points down).
    void Ellipse(engine::Vec2 c, float rx, float ry, float angleDegrees, engine::Color col);
    /// A stroke from a to b whose radius changes from ra to rb, with round ends.
    void Capsule(engine::Vec2 a, engine::Vec2 b, float ra, float rb, engine::Color col);
    /// A triangle.
    void Triangle(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, engine::Color col);
    /// The part of an ellipse below (or above) the line y = cutY.
    void EllipseCut(engine::Vec2 c, float rx, float ry, float cutY, bool below, engine::Color col);
    /// An elliptic ring of the given width, centred on the ellipse's edge.
    void Ring(engine::Vec2 c, float rx, float ry, float width, engine::Color col);
    /// A rectangle from its top-left corner.
    void Box(float x, float y, float w, float h, engine::Color col);
    /// Pixels per design unit.
    float Scale() const { return scale_; }
    /// The image drawn on.
    engine::Image& Target() { return target_; }

    /// An image a factor smaller, each pixel the alpha-weighted average of a factor x factor block.
    static engine::Image Downsample(const engine::Image& image, int factor);
    /// Blends `layer` over `target` only where `mask` is opaque (scaled by the mask's alpha).
    static void BlendMasked(engine::Image& target, const engine::Image& layer, const engine::Image& mask);
    /// Multiplies every pixel's alpha by `alpha`.
    static void Fade(engine::Image& image, float alpha);

private:
    engine::Image& target_;
    float scale_;
};

}  // namespace scene
