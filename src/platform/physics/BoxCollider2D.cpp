/*
 * Stores a box's size and edge radius and hands them to ShapeBuilder when shapes are built.
 */
#include "platform/physics/BoxCollider2D.h"

#include "platform/physics/ShapeBuilder.h"

namespace engine {

void BoxCollider2D::SetSize(Vec2 size) {
    size_ = size;
    MarkShapeDirty();
}

void BoxCollider2D::SetEdgeRadius(float radius) {
    edgeRadius_ = radius < 0.0f ? 0.0f : radius;
    MarkShapeDirty();
}

// Passes half extents: a size of 2 by 1 becomes 1 by 0.5.
void BoxCollider2D::BuildShapes(ShapeBuilder& shapes) const { shapes.AddBox({}, size_ * 0.5f, edgeRadius_); }

}  // namespace engine
