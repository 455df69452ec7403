#pragma once
// A contact that began during a physics step, kept until the step is over (internal to the physics library).

#include <array>

#include "platform/core/Math.h"
#include "platform/scene/Ref.h"

namespace engine {

class Collider2D;

/// The start of a trigger overlap or solid contact between colliders a and b.
struct ContactEvent {
    /// The collider of Box2D's fixture A.
    Ref<Collider2D> a;
    /// The collider of Box2D's fixture B.
    Ref<Collider2D> b;
    /// True for a trigger overlap, false for a solid contact.
    bool trigger = false;
    /// How many of points/separations are set.
    int pointCount = 0;
    /// Contact points in world units.
    std::array<Vec2, 2> points{};
    /// Surface separation at each point.
    std::array<float, 2> separations{};
    /// Unit normal from a towards b.
    Vec2 normal;
    /// a's velocity at the first contact point.
    Vec2 velocityA;
    /// b's velocity at the first contact point.
    Vec2 velocityB;
};

}  // namespace engine
