#pragma once
// The demo scene's body: runs right along the tiled ground and jumps while the pointer is held.
// It exercises input, physics, ray casts, audio and the camera until the game replaces it.

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class Rigidbody2D;
class BoxCollider2D;
class AudioSource;
}  // namespace engine

namespace scene {

/// Runs right and jumps from the ground while the pointer is held.
class DemoJumper : public engine::Component {
public:
    /// Run speed in units per second.
    float speed = 1.6f;
    /// Upward impulse of a jump.
    float jumpImpulse = 3.1f;
    /// Layers that count as ground.
    int groundMask = 0;
    /// Where the body starts again after running off the end.
    engine::Vec2 start{0.5f, 0.6f};
    /// The course's length in units; past it the body starts again.
    float courseLength = 30.0f;
    /// Jumps made, for the dump.
    int jumps = 0;
    /// Ground below at the last physics step.
    bool grounded = false;

    void Awake() override;
    void FixedUpdate() override;
    /// Puts the body back at the start, at rest.
    void Restart();

private:
    bool IsGrounded() const;

    engine::Ref<engine::Rigidbody2D> body_;
    engine::Ref<engine::BoxCollider2D> box_;
    engine::Ref<engine::AudioSource> jumpSound_;
};

}  // namespace scene
