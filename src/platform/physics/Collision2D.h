#pragma once
// What OnCollisionEnter2D receives. The pointers are valid for the duration of the call; keep a
// Ref if the collider or object is needed later.

#include <array>

#include "platform/core/Math.h"
#include "platform/physics/ContactPoint2D.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

/// A solid contact that began this physics step, seen from one of the two colliders.
struct Collision2D {
    /// The other collider (the one this object ran into).
    Collider2D* collider = nullptr;
    /// The receiving object's own collider in this contact.
    Collider2D* otherCollider = nullptr;
    /// The other collider's object: its name, tag and layer tell what was hit.
    GameObject* gameObject = nullptr;
    /// The other collider's body, or nullptr for a collider without one.
    Rigidbody2D* rigidbody = nullptr;
    /// The receiving collider's body, or nullptr.
    Rigidbody2D* otherRigidbody = nullptr;
    /// Contact points in world units; the first contactCount are set. The physics world sets up to
    /// two; a contact described by hand may carry more.
    std::array<ContactPoint2D, 4> contacts{};
    /// How many entries of contacts are set.
    int contactCount = 0;
    /// Unit normal pointing from the other collider towards the receiving one (up when landing on a floor).
    Vec2 normal;
    /// The other body's velocity minus the receiving body's, at the first contact point, as the contact began.
    Vec2 relativeVelocity;

    /// Contact point i (0 <= i < contactCount).
    const ContactPoint2D& GetContact(int i) const { return contacts[static_cast<size_t>(i)]; }
};

}  // namespace engine
