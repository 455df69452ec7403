#pragma once

#include "platform/core/Math.h"

namespace engine {

class Collider2D;

/// The result of a ray cast; converts to false when nothing was hit.
struct RaycastHit2D {
    /// The collider hit, or nullptr.
    Collider2D* collider = nullptr;
    /// Where the ray met the surface, in world units.
    Vec2 point;
    /// The surface normal at the point.
    Vec2 normal;
    /// Distance from the ray origin to the point.
    float distance = 0.0f;
    /// Distance as a fraction of the ray's length.
    float fraction = 0.0f;

    /// True when something was hit.
    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
