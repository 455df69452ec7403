#pragma once
// The animator of anything that runs: standing, a two-frame run, in the air, and (for runners) dead.
// States follow the flags "Run" and "Falling" and the triggers "Death" and "Respawn".

#include "platform/core/Sprite.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace scene {

/// The sprites of each state.
struct RunFrames {
    /// Standing still.
    engine::SpritePtr stand;
    /// First running frame.
    engine::SpritePtr runA;
    /// Second running frame.
    engine::SpritePtr runB;
    /// Jumping or falling.
    engine::SpritePtr air;
    /// Dead; without it there is no dead state.
    engine::SpritePtr dead;
};

/// Adds the states and transitions, and shows each state's sprite on the renderer.
void BuildRunAnimator(engine::Animator& animator, engine::SpriteRenderer& renderer, const RunFrames& frames);

}  // namespace scene
