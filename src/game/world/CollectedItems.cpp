#include "game/world/CollectedItems.h"

#include "game/hub/ResourceLedger.h"
#include "game/presentation/AudioManager.h"
#include "game/run/EndManager.h"
#include "game/world/CollectibleManager.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace game {

void CollectedItems::OnTriggerEnter2D(engine::Collider2D& other) {
    // A runner with two colliders can enter twice in one step; a hidden pickup pays nothing more.
    if (other.gameObject().tag != "Player" || !gameObject().ActiveInHierarchy()) return;
    const CollectibleManager& settings = Prices();
    EndManager& tallies = Tallies();

    if (item) {
        if (golden) {
            tallies.roundGoldAnimalGoodsCollected += 1;
            ObtainedCollectible(settings.goldenPrice);
        } else {
            tallies.roundAnimalGoodsCollected += 1;
            ObtainedCollectible(settings.normalPrice);
        }
    } else if (coin) {
        ObtainedCollectible(settings.coinPrice);
    } else if (diamond) {
        ObtainedDiamondCollectible(1);
    } else if (heart) {
        ObtainedCollectible(0);
        tallies.roundHeartsCollected += 1;
        HeartReward();
    } else if (heartGold) {
        ObtainedCollectible(5);
        tallies.roundGoldHeartsCollected += 1;
        HeartReward();
    }
    Ledger().UpdateResources();
}

void CollectedItems::ObtainedCollectible(int collectiblePrice) {
    gameObject().SetActive(false);
    Ledger().ModifyResource("ADD", "COIN", collectiblePrice);
    Tallies().roundTotalCoinsCollected += collectiblePrice;
    PlayCoinSound();
}

void CollectedItems::ObtainedDiamondCollectible(int collectiblePrice) {
    gameObject().SetActive(false);
    Ledger().ModifyResource("ADD", "DIAMOND", collectiblePrice);
    Tallies().roundDiamondsCollected += collectiblePrice;
    PlayCoinSound();
}

ResourceLedger& CollectedItems::Ledger() { return *scene().Single<ResourceLedger>(); }

const CollectibleManager& CollectedItems::Prices() { return *scene().Single<CollectibleManager>(); }

EndManager& CollectedItems::Tallies() { return *scene().Single<EndManager>(); }

void CollectedItems::HeartReward() {
    ResourceLedger& ledger = Ledger();
    if (ledger.totalHearts < ledger.maxHearts) {
        ledger.ModifyResource("ADD", "HEART", 1);
        return;
    }
    const int coins = scene().random().Range(2, 8);
    ledger.ModifyResource("ADD", "COIN", coins);
    Tallies().roundTotalCoinsCollected += coins;
}

void CollectedItems::PlayCoinSound() { AudioManager::PlayEffect(scene(), SoundId::Coin); }

}  // namespace game
