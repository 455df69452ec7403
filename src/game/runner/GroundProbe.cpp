// The shared ground test: the feet's bounds follow the body's object at once, the ray is cast once.

#include "game/runner/GroundProbe.h"

#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"

namespace game {

namespace {

// How far code has moved the body's object since the physics world last placed the body: collider
// bounds follow only at the next physics step, the object at once.
engine::Vec2 TeleportShift(const engine::Ref<engine::Rigidbody2D>& body) {
    if (!body) return {};  // a probe without a body has not been moved
    return body->gameObject().Position().XY() - body->Position();
}

}  // namespace

engine::Rect GroundProbe::Feet() const {
    if (!feet) return {};  // a probe whose feet are not made yet
    engine::Rect bounds = feet->Bounds();
    const engine::Vec2 shift = TeleportShift(body);
    bounds.x += shift.x;
    bounds.y += shift.y;
    return bounds;
}

bool GroundProbe::Cast(engine::PhysicsWorld& physics) const {
    if (!feet) return false;  // a probe whose feet are not made yet
    const engine::Rect at = Feet();
    return static_cast<bool>(physics.Raycast(at.Center(), {0.0f, -1.0f}, at.h * 0.5f + kSlack, groundMask));
}

bool GroundProbe::Descending() const { return body && body->Velocity().y < 0.0f; }

}  // namespace game
