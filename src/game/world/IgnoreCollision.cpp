#include "game/world/IgnoreCollision.h"

#include "game/collection/AnimalManager.h"
#include "game/runner/Player.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CapsuleCollider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Scene.h"

namespace game {

void IgnoreCollision::Update() {
    // Found when first needed: a contact may come before the first frame.
    if (!self) self = gameObject().GetComponent<engine::Collider2D>();
    if (playerBoxCollider && playerCapsuleCollider) return;
    engine::GameObject* runner = scene().Single<AnimalManager>()->activeAnimal.Get();
    if (!runner) return;  // the runner is being replaced
    // The current runner is found once it runs.
    if (!playerBoxCollider) playerBoxCollider = runner->GetComponent<engine::BoxCollider2D>();
    if (!playerCapsuleCollider)
        if (const Player* player = runner->GetComponent<Player>()) playerCapsuleCollider = player->capsuleCollider;
}

void IgnoreCollision::OnCollisionEnter2D(const engine::Collision2D& /*collision*/) {
    // The contact may come before the first frame, so the references are filled here too.
    Update();
    if (!self) return;  // an object without a collider
    engine::PhysicsWorld& physics = scene().System<engine::PhysicsWorld>();
    if (playerBoxCollider) physics.IgnoreCollision(*playerBoxCollider, *self);
    if (playerCapsuleCollider) physics.IgnoreCollision(*playerCapsuleCollider, *self);
}

}  // namespace game
