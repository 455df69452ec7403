#include "game/world/CollectedItems.h"

#include "game/presentation/AudioManager.h"
#include "game/run/EndManager.h"
#include "game/run/GameManager.h"
#include "game/world/CollectibleManager.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace game {

void CollectedItems::Start() { gameManager = GameManager::MyInstance(scene()); }

void CollectedItems::OnTriggerEnter2D(engine::Collider2D& other) {
    // A runner with two colliders can enter twice in one step; a hidden pickup pays nothing more.
    if (other.gameObject().tag != "Player" || !gameObject().ActiveInHierarchy()) return;
    GameManager* hub = Hub();
    if (!hub) return;
    CollectibleManager* settings = hub->coll_M.Get();
    EndManager* tallies = hub->end_M.Get();

    if (item) {
        if (!settings) return;
        if (golden) {
            if (tallies) tallies->roundGoldAnimalGoodsCollected += 1;
            ObtainedCollectible(settings->goldenPrice);
        } else {
            if (tallies) tallies->roundAnimalGoodsCollected += 1;
            ObtainedCollectible(settings->normalPrice);
        }
    } else if (coin) {
        if (!settings) return;
        ObtainedCollectible(settings->coinPrice);
    } else if (diamond) {
        ObtainedDiamondCollectible(1);
    } else if (heart) {
        ObtainedCollectible(0);
        if (tallies) tallies->roundHeartsCollected += 1;
        HeartReward(*hub);
    } else if (heartGold) {
        ObtainedCollectible(5);
        if (tallies) tallies->roundGoldHeartsCollected += 1;
        HeartReward(*hub);
    }
    hub->UpdateResources();
}

void CollectedItems::ObtainedCollectible(int collectiblePrice) {
    gameObject().SetActive(false);
    GameManager* hub = Hub();
    if (!hub) return;
    hub->ModifyResource("ADD", "COIN", collectiblePrice);
    if (hub->end_M) hub->end_M->roundTotalCoinsCollected += collectiblePrice;
    PlayCoinSound();
}

void CollectedItems::ObtainedDiamondCollectible(int collectiblePrice) {
    gameObject().SetActive(false);
    GameManager* hub = Hub();
    if (!hub) return;
    hub->ModifyResource("ADD", "DIAMOND", collectiblePrice);
    if (hub->end_M) hub->end_M->roundDiamondsCollected += collectiblePrice;
    PlayCoinSound();
}

GameManager* CollectedItems::Hub() {
    if (!gameManager) gameManager = GameManager::MyInstance(scene());
    return gameManager.Get();
}

void CollectedItems::HeartReward(GameManager& hub) {
    if (hub.totalHearts < hub.maxHearts) {
        hub.ModifyResource("ADD", "HEART", 1);
        return;
    }
    const int coins = scene().random().Range(2, 8);
    hub.ModifyResource("ADD", "COIN", coins);
    if (hub.end_M) hub.end_M->roundTotalCoinsCollected += coins;
}

void CollectedItems::PlayCoinSound() { AudioManager::PlayEffect(scene(), "Coin Sound"); }

}  // namespace game
