#pragma once
// A capsule fills its size box: a vertical one is size.x wide with half circles of diameter size.x
// at both ends. When the long side is not longer than the short one it is a circle of the short side.

#include "platform/physics/CapsuleDirection2D.h"
#include "platform/physics/Collider2D.h"

namespace engine {

/// A capsule: a box with round ends (a box and two circles on the body), resting on its round ends.
class CapsuleCollider2D : public Collider2D {
public:
    /// A capsule of the given full size and long axis.
    explicit CapsuleCollider2D(Vec2 size = {0.5f, 1.0f}, CapsuleDirection2D direction = CapsuleDirection2D::Vertical)
        : size_(size), direction_(direction) {}

    /// Full width and height.
    Vec2 Size() const { return size_; }
    /// Resizes the capsule.
    void SetSize(Vec2 size);
    /// The long axis.
    CapsuleDirection2D Direction() const { return direction_; }
    /// Changes the long axis.
    void SetDirection(CapsuleDirection2D direction);

protected:
    /// Describes the capsule.
    void BuildShapes(ShapeBuilder& shapes) const override;

private:
    Vec2 size_;
    CapsuleDirection2D direction_;
};

}  // namespace engine
