#pragma once
// Paints the frames of the abilities' effects: the bark's wave of arcs from the runner's mouth, the
// streaks of a smash coming down, and the dust thrown up where the smash lands.

#include "platform/core/Image.h"

namespace scene {

/// Turns a frame of an ability effect into pixels (transparent background).
class AbilityEffectPainter {
public:
    /// Frames of each effect.
    static constexpr int kFrames = 4;

    /// Arcs spreading to the right from the middle of the left edge, each frame wider and fainter.
    static engine::Image BarkWave(int frame, int width, int height);
    /// Streaks above a falling runner, fading as the frames go.
    static engine::Image SmashStreaks(int frame, int width, int height);
    /// A flash along the ground and puffs of dust rolling out to both sides, growing and fading.
    static engine::Image SmashDust(int frame, int width, int height);
};

}  // namespace scene
