/*
 * Stores a circle's radius and passes it to ShapeBuilder, centred on the collider's own origin.
 */
#include "platform/physics/CircleCollider2D.h"

#include "platform/physics/ShapeBuilder.h"

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
    radius_ = radius;
    MarkShapeDirty();
}

void CircleCollider2D::BuildShapes(ShapeBuilder& shapes) const { shapes.AddCircle({}, radius_); }

}  // namespace engine
