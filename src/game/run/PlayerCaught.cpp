// The chaser's catch zone: touching a living runner ends the run and removes the chaser.

#include "game/run/PlayerCaught.h"

#include "game/run/GameManager.h"
#include "game/runner/Player.h"
#include "game/world/LevelManager.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace game {

void PlayerCaught::Start() { gameManager = GameManager::MyInstance(scene()); }

void PlayerCaught::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!gameManager) gameManager = GameManager::MyInstance(scene());
    if (!gameManager || other.gameObject().tag != "Player" || gameManager->deathScreen) return;
    // A catch during a level test is scored as a normal death.
    if (gameManager->lvl_M) gameManager->lvl_M->testingLevel = false;
    if (Player* runner = other.gameObject().GetComponent<Player>()) runner->Death();
    Log("DEATH TEST 4");
    if (engine::GameObject* chaser = gameManager->enemyToDelete.Get()) scene().Destroy(*chaser);
}

}  // namespace game
