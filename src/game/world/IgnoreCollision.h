#pragma once
// A loose prop the runner may knock once: after the prop's first contact with anything (it lands on
// the ground as soon as its chunk is laid) the runner passes through it.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class BoxCollider2D;
class CapsuleCollider2D;
class Collider2D;
struct Collision2D;
}  // namespace engine

namespace game {

/// Stops its object colliding with the runner after its first contact.
class IgnoreCollision : public engine::Component {
public:
    /// The runner's box collider.
    engine::Ref<engine::BoxCollider2D> playerBoxCollider;
    /// The runner's capsule collider.
    engine::Ref<engine::CapsuleCollider2D> playerCapsuleCollider;
    /// Its own collider.
    engine::Ref<engine::Collider2D> self;

    /// Fills in the references that are missing (a new runner replaces the old one's).
    void Update() override;
    /// Any contact, the ground's as much as the runner's: the runner's colliders ignore this one.
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

}  // namespace game
