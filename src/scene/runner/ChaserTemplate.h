#pragma once
// The recipe of the chaser: a farmer who runs after the runner, with a catch zone and a wall sensor.

#include "platform/scene/Template.h"

namespace scene {

/// The slowest pace of the chaser in world units per second. Its pace follows the runner's (see
/// ChaserPace): a runner that keeps running is never caught, one held up (blocked, standing
/// still) is reached within about a second.
inline constexpr float kChaserSpeed = 1.45f;
/// The gap, in world units, the chaser holds behind a runner with all its hearts: at the left edge
/// of the view.
inline constexpr float kChaserHoverGap = 1.5f;
/// Jump strength of the chaser (the impulse is half of it): a leap long enough to clear a hole
/// spotted one unit ahead.
inline constexpr float kChaserJump = 10.0f;

/// The chaser template, tagged and layered "Chaser".
engine::Template MakeChaserTemplate();

}  // namespace scene
