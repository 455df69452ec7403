#pragma once
// A decoration that plays its animation when the runner passes through its trigger zone.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class Animator;
class BoxCollider2D;
class Collider2D;
}  // namespace engine

namespace game {

/// Sets the decoration's "DECORTRIGGER" animation trigger when the runner enters its zone.
class DecorationTriggers : public engine::Component {
public:
    /// Its own trigger zone.
    engine::Ref<engine::BoxCollider2D> myCollider;
    /// Its own animation.
    engine::Ref<engine::Animator> myAnimator;

    /// Finds its own box collider and animation.
    void Start() override;
    /// The runner passing plays the animation; every other collider is ignored.
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game
