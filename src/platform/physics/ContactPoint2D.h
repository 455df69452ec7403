#pragma once

#include "platform/core/Math.h"

namespace engine {

/// One point where two colliders touch.
struct ContactPoint2D {
    /// The point in world units.
    Vec2 point;
    /// Unit normal from the other collider towards the receiving one.
    Vec2 normal;
    /// Distance between the surfaces at the point (negative when they overlap).
    float separation = 0.0f;
};

}  // namespace engine
