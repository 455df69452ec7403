#pragma once
// The poses a runner or the chaser is drawn in.

namespace scene {

/// Standing, the two running frames, in the air, and dead.
enum class Pose { Stand, RunA, RunB, Air, Dead };

}  // namespace scene
