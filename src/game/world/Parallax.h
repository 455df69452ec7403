#pragma once
// A background layer that follows the camera at a fraction of its speed and repeats itself: the
// layer's anchor jumps one sprite width whenever the camera has got more than a width past it, and
// art that repeats across one width hides the jump. With reduced motion the layer crosses the screen
// at the settings' share of its usual speed.

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace game {

/// One depth of the scenery behind the course.
class Parallax : public engine::Component {
public:
    /// Width of the layer's own sprite, measured before the first frame.
    float length = 0.0f;
    /// The x at which the current repetition of the layer is anchored.
    float startpos = 0.0f;
    /// The camera.
    engine::Ref<engine::GameObject> cam;
    /// Set in tenths: 0 keeps the layer fixed in the world, 10 moves it with the camera. Divided by
    /// 10 before the first frame, after which it is the fraction of the camera's travel.
    float parallaxEffect = 0.0f;

    /// Anchors the layer where it stands, measures its sprite and scales the effect.
    void Start() override;
    /// Follows the camera and moves the anchor on when the camera has left it a width behind.
    void FixedUpdate() override;
    /// Draws the layer where the camera is drawn this frame, so it does not jitter between steps.
    void Update() override;

    /// The fraction of the camera's travel the layer follows now: parallaxEffect, or nearer to 1 under
    /// reduced motion.
    float Follows() const { return follows_; }

private:
    // Takes up the fraction the settings ask for now, re-anchored where the layer stands, so a switch
    // in the settings moves nothing at once.
    void FollowSettings(float cameraX);

    float follows_ = 0.0f;
};

}  // namespace game
