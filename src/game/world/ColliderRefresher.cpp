/*
 * Swaps a capsule between two heights on a repeating timer, skipping the ticks that fall on the
 * start or death screen.
 */
#include "game/world/ColliderRefresher.h"

#include "game/hub/RunState.h"
#include "platform/physics/CapsuleCollider2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace game {

void ColliderRefresher::Start() {
    runState = scene().Single<RunState>();
    capsule = gameObject().GetComponent<engine::CapsuleCollider2D>();
    // The interval is also the initial delay, so the capsule keeps its own size until then.
    InvokeRepeating("Refresh", timer, timer, [this] { Refresh(); });
}

void ColliderRefresher::Refresh() {
    if (runState->StartScreen() || runState->DeathScreen()) return;
    // Exact comparison on purpose: only the small height itself turns large.
    const bool small = capsule->Size().y == yNumberSmall;
    capsule->SetSize({xNumber, small ? yNumberLarge : yNumberSmall});
}

}  // namespace game
