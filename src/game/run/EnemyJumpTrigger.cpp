// The chaser's wall sensor: ground staying in it makes a grounded chaser jump.

#include "game/run/EnemyJumpTrigger.h"

#include "game/run/Enemy.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace game {

void EnemyJumpTrigger::Start() { myEnemy = gameObject().GetComponentInParent<Enemy>(); }

void EnemyJumpTrigger::OnTriggerStay2D(engine::Collider2D& other) {
    // The chaser's physics step has cast its ground ray already; it is not cast again per contact.
    if (!myEnemy || !myEnemy->grounded) return;
    if (scene().System<engine::PhysicsWorld>().LayerName(other.gameObject().layer) != "Ground") return;
    myEnemy->JumpNow();
    Log("ENEMY: Agaisnt Wall");
}

}  // namespace game
