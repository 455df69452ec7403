/*
 * Turns a capsule's full size and direction into the half length and radius given to ShapeBuilder.
 */
#include "platform/physics/CapsuleCollider2D.h"

#include <algorithm>

#include "platform/physics/ShapeBuilder.h"

namespace engine {

void CapsuleCollider2D::SetSize(Vec2 size) {
    size_ = size;
    MarkShapeDirty();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D direction) {
    direction_ = direction;
    MarkShapeDirty();
}

void CapsuleCollider2D::BuildShapes(ShapeBuilder& shapes) const {
    const bool vertical = direction_ == CapsuleDirection2D::Vertical;
    const float across = vertical ? size_.x : size_.y;
    const float along = vertical ? size_.y : size_.x;
    const float radius = across * 0.5f;
    // A vertical 0.5 by 1 capsule gives radius 0.25 and half length 0.25; 1 by 0.5 would give
    // -0.25, so it is clamped to 0.
    shapes.AddCapsule({}, std::max(along * 0.5f - radius, 0.0f), radius, vertical);
}

}  // namespace engine
