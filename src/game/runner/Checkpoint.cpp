#include "game/runner/Checkpoint.h"

#include "game/run/GameManager.h"
#include "game/runner/Player.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace game {

void Checkpoint::Start() { gameManager = GameManager::MyInstance(scene()); }

void Checkpoint::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().tag != "Player") return;
    if (!gameManager) gameManager = GameManager::MyInstance(scene());
    if (!gameManager) return;
    if (isEnd) {
        Log("LEVEL: Reached the end");
        // The end checkpoint does not ask whether the runner is already dead.
        if (gameManager->player) gameManager->player->Death();
        Log("DEATH TEST 3");
        return;
    }
    gameManager->playAgainPosition = gameObject();
    Log("Checkpoint Reached");
}

}  // namespace game
