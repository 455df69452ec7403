#pragma once
// The recipe of a runner object: the Player component, its body and colliders, the animated sprite,
// the chase points behind it, the heart-loss effect and the name label.

#include "platform/scene/Template.h"
#include "scene/runner/RunnerDef.h"

namespace scene {

/// Where the chaser is brought after a stretch of running, relative to the runner (world units).
inline constexpr float kEnemyChaseOffset = -1.0f;
/// Where the chaser is put when it falls too far behind or is re-created, relative to the runner.
inline constexpr float kMaxDistanceOffset = -2.5f;

/// The runner template of one animal; its root is named after the animal, tagged and layered "Player".
engine::Template MakeRunnerTemplate(const RunnerDef& def);

}  // namespace scene
