#pragma once
// What the physics world keeps for one Collider2D (internal to the physics library).

#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

class Rigidbody2D;

/// The fixtures a collider was built into and where they live.
struct ColliderState {
    /// The order the collider joined its world (from 1): contact pairs are keyed by it, so their
    /// order never follows where colliders happen to sit in memory.
    uint64_t serial = 0;
    /// The collider's fixtures (several for tile outlines).
    std::vector<b2Fixture*> fixtures;
    /// The body holding the fixtures.
    b2Body* body = nullptr;
    /// The static body made for a collider without a Rigidbody2D (also in `body`).
    b2Body* ownBody = nullptr;
    /// The Rigidbody2D the fixtures belong to, or nullptr.
    Rigidbody2D* attached = nullptr;
    /// Offset of the collider's object inside the body's object when built.
    Vec2 builtOffset;
    /// The object's position the own static body was last placed at.
    Vec2 followedPosition;
    /// The object's rotation the own static body was last placed at.
    float followedRotation = 0.0f;
    /// The object layer the fixtures were last filtered with.
    int builtLayer = 0;
    /// True once shapes are built (a collider may build into zero fixtures).
    bool built = false;
    /// The Rigidbody2D found on the object or its ancestors, kept while neither the object tree
    /// nor the set of bodies changed (the stamps say when it was found).
    Rigidbody2D* bodyFound = nullptr;
    uint64_t bodyFoundAtHierarchy = 0;
    uint64_t bodyFoundAtBodies = 0;
    /// The scene's transform revision when the offset and position were last checked: while it
    /// holds, nothing moved and the walks up the tree are skipped (a whole sync asks every collider).
    uint64_t placedAtTransform = 0;
    /// Whether the collider's shapes can outdate without a call (tile colliders).
    bool canOutdate = false;
};

}  // namespace engine
