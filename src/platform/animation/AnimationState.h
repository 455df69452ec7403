#pragma once
// One state of an animator: a length, whether it loops, timed events, and optionally a panel look
// and a flip-book of sprites.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/animation/SpriteFrames.h"
#include "platform/animation/TweenLook.h"

namespace engine {

/// A callback at a time within a state.
struct AnimationEvent {
    /// Seconds into the state (within each pass of a looping state).
    float time = 0.0f;
    /// What runs.
    std::function<void()> callback;
};

/// A state of an animator.
struct AnimationState {
    /// The state's name.
    std::string name;
    /// Length of one pass in seconds.
    float duration = 0.0f;
    /// Whether passes repeat.
    bool loop = false;
    /// The panel look applied over each pass.
    std::optional<TweenLook> look;
    /// The sprites shown in turn.
    std::optional<SpriteFrames> sprites;
    /// Callbacks at times within each pass.
    std::vector<AnimationEvent> events;

    /// Sets the look.
    AnimationState& WithLook(TweenLook tween) {
        look = std::move(tween);
        return *this;
    }
    /// Sets the sprite frames.
    AnimationState& WithSprites(std::vector<SpritePtr> frames, float frameRate) {
        sprites = SpriteFrames{std::move(frames), frameRate};
        return *this;
    }
    /// Adds an event.
    AnimationState& AddEvent(float time, std::function<void()> callback) {
        events.push_back({time, std::move(callback)});
        return *this;
    }
};

}  // namespace engine
