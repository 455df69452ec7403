#pragma once
// The recipe of the chaser: a farmer who runs after the runner, with a catch zone and a wall sensor.

#include "platform/scene/Template.h"

namespace scene {

/// Run speed of the chaser in world units per second: below every runner's, so only a runner that
/// is held up (blocked, standing still) gets caught.
inline constexpr float kChaserSpeed = 1.3f;
/// Jump strength of the chaser (the impulse is half of it): a leap long enough to clear a hole
/// spotted one unit ahead.
inline constexpr float kChaserJump = 10.0f;

/// The chaser template, tagged and layered "Chaser".
engine::Template MakeChaserTemplate();

}  // namespace scene
