#pragma once

#include "platform/core/Math.h"

namespace engine {

/// One ray of a bundle cast together (PhysicsWorld::RaysHit): as Raycast takes it.
struct RaySpan {
    /// Where the ray starts, in world units.
    Vec2 origin;
    /// Which way it goes (any length but zero).
    Vec2 direction;
    /// How far it reaches.
    float distance = 0.0f;
};

}  // namespace engine
