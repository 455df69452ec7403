/*
 * Pays out one pickup when an object tagged Player enters its trigger. The kind flags are tested
 * in a fixed order and the first one set decides the payout. The payout helpers hide the object
 * before they pay, and the trigger ignores a hidden object, so one showing pays once. Ledger,
 * tallies and prices are looked up in the scene at each use.
 */
#include "game/world/CollectedItems.h"

#include "game/hub/ResourceLedger.h"
#include "game/hub/RunTallies.h"
#include "game/presentation/AudioManager.h"
#include "game/world/CollectibleManager.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace game {

void CollectedItems::OnTriggerEnter2D(engine::Collider2D& other) {
    // A runner with two colliders can enter twice in one step; a hidden pickup pays nothing more.
    if (other.gameObject().tag != "Player" || !gameObject().ActiveInHierarchy()) return;
    const CollectibleManager& settings = Prices();
    RunTallies& tallies = Tallies();

    if (item) {
        if (golden) {
            tallies.CountPickup(RunTallies::Pickup::GoldAnimalGoods);
            ObtainedCollectible(settings.goldenPrice);
        } else {
            tallies.CountPickup(RunTallies::Pickup::AnimalGoods);
            ObtainedCollectible(settings.normalPrice);
        }
    } else if (coin) {
        ObtainedCollectible(settings.coinPrice);
    } else if (diamond) {
        ObtainedDiamondCollectible(1);
    } else if (heart) {
        // A price of 0 adds no coins; the call is here to hide the pickup and play the sound.
        ObtainedCollectible(0);
        tallies.CountPickup(RunTallies::Pickup::Heart);
        HeartReward();
    } else if (heartGold) {
        // These 5 coins come on top of HeartReward: at full hearts with a draw of 3, the runner
        // gets 8.
        ObtainedCollectible(5);
        tallies.CountPickup(RunTallies::Pickup::GoldHeart);
        HeartReward();
    }
    // Runs after the branches, so it comes after HeartReward's payment too.
    Ledger().UpdateResources();
}

void CollectedItems::ObtainedCollectible(int collectiblePrice) {
    gameObject().SetActive(false);
    Ledger().Add(Resource::Coin, collectiblePrice);
    Tallies().CountCoins(collectiblePrice);
    PlayCoinSound();
}

void CollectedItems::ObtainedDiamondCollectible(int collectiblePrice) {
    gameObject().SetActive(false);
    Ledger().Add(Resource::Diamond, collectiblePrice);
    Tallies().CountDiamonds(collectiblePrice);
    PlayCoinSound();
}

ResourceLedger& CollectedItems::Ledger() { return *scene().Single<ResourceLedger>(); }

const CollectibleManager& CollectedItems::Prices() { return *scene().Single<CollectibleManager>(); }

RunTallies& CollectedItems::Tallies() { return *scene().Single<RunTallies>(); }

void CollectedItems::HeartReward() {
    ResourceLedger& ledger = Ledger();
    // Compared before adding, so a heart cannot lift the count past the limit.
    if (ledger.Hearts() < ledger.MaxHearts()) {
        ledger.Add(Resource::Heart, 1);
        return;
    }
    const int coins = scene().random().Range(2, 8);
    ledger.Add(Resource::Coin, coins);
    Tallies().CountCoins(coins);
}

void CollectedItems::PlayCoinSound() { AudioManager::PlayEffect(scene(), SoundId::Coin); }

}  // namespace game
