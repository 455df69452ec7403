#pragma once

#include "platform/physics/Collider2D.h"

namespace engine {

/// A circle.
class CircleCollider2D : public Collider2D {
public:
    /// A circle of the given radius in world units.
    explicit CircleCollider2D(float radius = 0.5f) : radius_(radius) {}

    /// The radius.
    float Radius() const { return radius_; }
    /// Changes the radius.
    void SetRadius(float radius);

protected:
    /// Describes the circle.
    void BuildShapes(ShapeBuilder& shapes) const override;

private:
    float radius_;
};

}  // namespace engine
