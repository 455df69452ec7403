#pragma once
// The arrow over the open barn: shown while the barn's animation holds its "ARROW" flag, bobbing
// gently so the eye finds the way into picking a runner.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace scene {

/// Shows and bobs the arrow renderer on its object while the barn's "ARROW" flag is set.
class BarnArrowHint : public engine::Component {
public:
    /// The barn's animation.
    engine::Ref<engine::Animator> barnAnim;
    /// The arrow's picture.
    engine::Ref<engine::SpriteRenderer> arrow;
    /// Height of the arrow's rest position above the barn's feet, in world units.
    float restHeight = 1.0f;

    /// Follows the flag.
    void Update() override;

private:
    float phase_ = 0.0f;
};

}  // namespace scene
