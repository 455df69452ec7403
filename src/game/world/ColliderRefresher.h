#pragma once
// Keeps a capsule's contacts fresh during a run: every few seconds the capsule swaps between two
// heights, so the physics rebuilds its shape and never leaves it resting on a stale contact.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class CapsuleCollider2D;
}  // namespace engine

namespace game {

class RunState;

/// Alternates its capsule collider between a small and a large height at a fixed interval.
class ColliderRefresher : public engine::Component {
public:
    /// Its own capsule collider.
    engine::Ref<engine::CapsuleCollider2D> capsule;
    /// The run's state, whose start and death screens pause the refresh.
    engine::Ref<RunState> runState;
    /// The width forced on the capsule.
    float xNumber = 0.0f;
    /// The small height.
    float yNumberSmall = 0.0f;
    /// The large height.
    float yNumberLarge = 0.0f;
    /// Seconds of game time between two changes.
    float timer = 1.0f;

    /// Finds the hub and the capsule and starts the repeated refresh.
    void Start() override;
    /// Swaps the height during a run: small becomes large, anything else becomes small.
    void Refresh();
};

}  // namespace game
