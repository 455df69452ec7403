#pragma once
// The ghost of the day's best daily run: a translucent picture of its animal that follows the stored
// track one physics step at a time. It has no body and no collider, so it touches nothing on the course.

#include <cstddef>

#include "game/daily/GhostTrack.h"
#include "platform/core/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace game {

/// Moves its object along a recorded track.
class GhostRunner : public engine::Component {
public:
    /// The picture that shows the ghost.
    engine::Ref<engine::SpriteRenderer> look;
    /// The ghost's opacity (the animal's look shows through at this strength).
    static constexpr float kOpacity = 0.45f;

    /// Shows the ghost at the track's first step, with the look of its animal.
    void Begin(GhostTrack track, engine::SpritePtr animalLook);
    /// Counts a physics step of the try and puts the ghost where its run stood after the same step, which is
    /// where the runner is drawn after it (at the track's last position once the track ends).
    void Step();
    /// Hides the ghost and forgets its track.
    void End();
    /// Whether a ghost is running.
    bool Running() const { return running_; }
    /// Steps taken since Begin; the ghost stands at the track's position of this index.
    size_t StepIndex() const { return step_; }
    /// The track being followed.
    const GhostTrack& Track() const { return track_; }

private:
    /// Puts the object at the track's position of the current step.
    void Place();

    GhostTrack track_;
    size_t step_ = 0;
    bool running_ = false;
};

}  // namespace game
