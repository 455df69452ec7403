#pragma once
// Paints the heart that rises, cracks and fades over a runner when it loses a heart.

#include "platform/core/Image.h"

namespace scene {

/// Turns a frame of the heart-loss effect into pixels.
class HeartLossPainter {
public:
    /// Frames of the effect.
    static constexpr int kFrames = 3;

    /// A size x size picture of one frame, 0 to kFrames - 1 (transparent background).
    static engine::Image Paint(int frame, int size);
};

}  // namespace scene
