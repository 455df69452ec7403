#pragma once
// What the physics world keeps for one Rigidbody2D (internal to the physics library).

#include <box2d/box2d.h>

#include "platform/core/Math.h"

namespace engine {

/// The Box2D body of a Rigidbody2D and the bookkeeping of its syncing with the object.
struct BodyState {
    /// The simulated body.
    b2Body* body = nullptr;
    /// The object's world position right after the world last wrote it (a difference means code moved it).
    Vec2 syncedPosition;
    /// The object's rotation right after the world last wrote it.
    float syncedRotation = 0.0f;
    /// Where FreezePositionX/Y hold the body.
    Vec2 lockedPosition;
    /// Where the last physics step began and ended: drawing interpolates between the two.
    Vec2 stepStart;
    /// Where the last physics step left the body.
    Vec2 stepEnd;
    /// True while the world has set the object's render offset (so it clears it when done).
    bool offsetApplied = false;
    /// The MovePosition target for the coming step.
    Vec2 moveTarget;
    /// The velocity to restore after the MovePosition step.
    Vec2 velocityBeforeMove;
    /// True while a MovePosition waits for the next step.
    bool moving = false;
    /// True until the body's first physics step with a shape (when a body laid at rest falls asleep).
    bool beforeFirstShapedStep = true;
    /// True when fixtures changed and the mass must be set again.
    bool massDirty = true;
};

}  // namespace engine
