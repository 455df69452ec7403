#pragma once
// A flip-book for one animation state: sprites shown in turn at a frame rate.

#include <vector>

#include "platform/core/Sprite.h"

namespace engine {

/// Sprites a state shows in turn.
struct SpriteFrames {
    /// The frames in order.
    std::vector<SpritePtr> frames;
    /// Frames per second of state time.
    float frameRate = 10.0f;
};

}  // namespace engine
