/*
 * Turns a set of sprites into a small state machine that plays on a renderer. The two flags move
 * it between standing, running and air; where a dead sprite is given, the triggers cut in from any
 * state.
 */
#include "scene/runner/RunAnimator.h"

#include "platform/animation/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Ref.h"

namespace scene {

namespace {

// Running frames per second.
constexpr float kRunFrameRate = 8.0f;

}  // namespace

void BuildRunAnimator(engine::Animator& animator, engine::SpriteRenderer& renderer, const RunFrames& frames) {
    animator.AddState("Idle", 1.0f, true).WithSprites({frames.stand}, 1.0f);
    // Two frames at 8 per second last 2 / 8 = 0.25 seconds, so the state's length is one full
    // cycle.
    animator.AddState("Run", 0.25f, true).WithSprites({frames.runA, frames.runB}, kRunFrameRate);
    animator.AddState("Air", 1.0f, true).WithSprites({frames.air}, 1.0f);
    animator.AddTransition("Idle", "Run").WhenFlag("Run");
    animator.AddTransition("Run", "Idle").WhenFlag("Run", false);
    animator.AddTransition("Run", "Air").WhenFlag("Falling");
    // "Run" picks the landing state, so only one of these two transitions can apply at a time.
    animator.AddTransition("Air", "Run").WhenFlag("Falling", false).WhenFlag("Run");
    animator.AddTransition("Air", "Idle").WhenFlag("Falling", false).WhenFlag("Run", false);
    if (frames.dead) {
        animator.AddState("Dead", 1.0f, true).WithSprites({frames.dead}, 1.0f);
        // Both may restart their own state, so a trigger never lingers to fire later.
        animator.AddAnyStateTransition("Dead").OnTrigger("Death").canTransitionToSelf = true;
        animator.AddAnyStateTransition("Idle").OnTrigger("Respawn").canTransitionToSelf = true;
    }
    animator.SetDefaultState("Idle");
    engine::Ref<engine::SpriteRenderer> shown(renderer);
    animator.SetSpriteSetter([shown](const engine::SpritePtr& sprite) {
        // Tested at each call, so an empty reference makes the sprite change do nothing.
        if (shown) shown->sprite = sprite;
    });
}

}  // namespace scene
