/*
 * Finds the starter slot by its tag and tells it when to draw. SetStarter has to come before
 * RefreshStarterCollectible, which does nothing without a slot.
 */
#include "game/world/CollectibleManager.h"

#include "game/world/Collectibles.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace game {

// Relies on LevelManager, which calls SetStarter from its Awake.
void CollectibleManager::Start() { RefreshStarterCollectible(); }

void CollectibleManager::SetStarter() {
    engine::GameObject* slot = scene().FindWithTag("Collectible/Starter");
    starterCollectible = slot ? slot->GetComponent<Collectibles>() : nullptr;
    if (!starterCollectible) Log("COLLECTIBLES: No starter collectible in the start chunk");
}

void CollectibleManager::RefreshStarterCollectible() {
    if (starterCollectible) starterCollectible->UpdateStarter();
}

}  // namespace game
