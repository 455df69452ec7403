#pragma once
// The chaser's grab: at a catch its look lunges at the runner and swells for a moment before the
// chaser is removed, so the player sees what ended the run instead of a chaser that just vanishes.

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/time/Coroutine.h"

namespace game {

/// Plays the grab on the chaser's look, then destroys the chaser.
class ChaserGrab : public engine::Component {
public:
    /// The drawn part of the chaser that lunges (a child without colliders).
    engine::Ref<engine::GameObject> look;
    /// Seconds of scaled time the grab lasts before the chaser is destroyed.
    float seconds = 0.4f;
    /// Share of the way to the runner the look lunges.
    float reach = 0.6f;
    /// Extra scale of the look at the height of the grab.
    float swell = 0.35f;

    /// Starts the grab at the runner; the chaser is destroyed when it ends.
    void Grab(const engine::GameObject& runner);
    /// True from the catch until the chaser is gone.
    bool Grabbing() const { return grabbing_; }

private:
    engine::Coroutine Lunge(engine::Vec2 towardRunner);
    bool grabbing_ = false;
};

}  // namespace game
