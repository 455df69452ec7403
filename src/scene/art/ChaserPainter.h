#pragma once
// Paints the chaser: a farmer in overalls and a straw hat running with a raised fist, side view
// facing right, feet on the bottom edge.

#include "platform/core/Image.h"
#include "scene/art/Pose.h"

namespace scene {

/// Turns a chaser pose into pixels.
class ChaserPainter {
public:
    /// A width x height picture of the farmer in a pose (transparent background).
    static engine::Image Paint(Pose pose, int width, int height);
};

}  // namespace scene
