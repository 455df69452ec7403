#pragma once

#include "platform/physics/Collider2D.h"

namespace engine {

/// An axis-aligned box (rotating with its body), optionally with rounded edges.
class BoxCollider2D : public Collider2D {
public:
    /// A box of the given full size in world units.
    explicit BoxCollider2D(Vec2 size = {1.0f, 1.0f}) : size_(size) {}

    /// Full width and height, not counting the edge radius.
    Vec2 Size() const { return size_; }
    /// Resizes the box.
    void SetSize(Vec2 size);
    /// How far the rounded edges reach beyond the size (0 = sharp corners).
    float EdgeRadius() const { return edgeRadius_; }
    /// Rounds the edges outward by a radius.
    void SetEdgeRadius(float radius);

protected:
    /// Describes the box.
    void BuildShapes(ShapeBuilder& shapes) const override;

private:
    Vec2 size_;
    float edgeRadius_ = 0.0f;
};

}  // namespace engine
