/*
 * Start caches the animator, and each entry of an object tagged "Player" sets its trigger; there
 * is no once-only guard, so a later pass sets it again.
 */
#include "game/world/DecorationTriggers.h"

#include "platform/animation/Animator.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/scene/GameObject.h"

namespace game {

void DecorationTriggers::Start() {
    myCollider = gameObject().GetComponent<engine::BoxCollider2D>();
    myAnimator = gameObject().GetComponent<engine::Animator>();
}

void DecorationTriggers::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().tag != "Player") return;
    myAnimator->SetTrigger("DECORTRIGGER");
    Log("DECOR: Trigger Activated");
}

}  // namespace game
