#include "game/runner/Checkpoint.h"

#include "game/hub/RunState.h"
#include "game/runner/Player.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace game {

void Checkpoint::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().tag != "Player") return;
    if (isEnd) {
        Log("LEVEL: Reached the end");
        // The end checkpoint does not ask whether the runner is already dead.
        // The runner is unset for the frame in which it is being replaced.
        if (Player* runner = scene().Single<RunState>()->Runner().Get()) runner->Death();
        Log("DEATH TEST 3");
        return;
    }
    scene().Single<RunState>()->CheckpointReached(gameObject());
    Log("Checkpoint Reached");
}

}  // namespace game
