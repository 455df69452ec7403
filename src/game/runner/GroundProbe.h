#pragma once
// The ground test under a body's feet, the one the runner, the chaser and the autoplay bot share: a
// ray from the centre of the feet straight down, a little longer than half their height.

#include "platform/core/Math.h"
#include "platform/scene/Ref.h"

namespace engine {
class Rigidbody2D;
class Collider2D;
class PhysicsWorld;
}  // namespace engine

namespace game {

/// Where a body's feet are and whether ground lies under them; owners cast it once per physics step.
struct GroundProbe {
    /// How far below the feet the ground still counts as standing, in world units.
    static constexpr float kSlack = 0.012f;

    /// The body that moves.
    engine::Ref<engine::Rigidbody2D> body;
    /// The collider whose bounds are the feet.
    engine::Ref<engine::Collider2D> feet;
    /// Layers that count as ground.
    int groundMask = 0;

    /// The feet's bounds where the body's object stands now, also in the step after code moved it.
    engine::Rect Feet() const;
    /// Casts the ground ray: true when ground lies under the feet (false without feet).
    bool Cast(engine::PhysicsWorld& physics) const;
    /// True while the body moves down.
    bool Descending() const;
};

}  // namespace game
