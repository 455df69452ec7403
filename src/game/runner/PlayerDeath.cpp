// The runner's death: the one way every hazard, hole, catch and control ends a run. The runner
// stops and falls; the run state ends and scores the run.

#include "game/hub/RunState.h"
#include "game/runner/Player.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Scene.h"

namespace game {

void Player::Death() {
    moving = false;
    anim->SetTrigger("Death");
    // The body may still fall, but no longer runs on or tips over.
    if (rb)
        rb->SetConstraints(engine::RigidbodyConstraints2D::FreezePositionX |
                           engine::RigidbodyConstraints2D::FreezeRotation);
    scene().Single<RunState>()->RunnerDied();
}

}  // namespace game
