/*
 * Turns the runner's touch into a payout. OnTriggerEnter2D picks a branch by the kind flags, and
 * the two Obtained methods hide the pickup, book the amount in the ledger and add it to the run's
 * tallies. The hiding matters beyond looks: the entry check reads it to refuse a second payout.
 * Hearts take one more step through HeartReward, which pays a heart or coins.
 */
#include "game/world/CollectedItems.h"

#include "game/hub/HubReferences.h"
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
    const CollectibleManager& settings = *Hub().coll_M;
    EndManager& tallies = *Hub().end_M;

    // The first flag set in this order decides, so golden has an effect only together with item.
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
        // A price of 0 borrows the hiding and the sound without adding coins; the heart itself
        // comes from HeartReward.
        ObtainedCollectible(0);
        tallies.roundHeartsCollected += 1;
        HeartReward();
    } else if (heartGold) {
        // The 5 coins come on top of the reward: with full hearts a golden heart brings 7 to 12
        // coins in all.
        ObtainedCollectible(5);
        tallies.roundGoldHeartsCollected += 1;
        HeartReward();
    }
    // Comes after the branches so that a heart or coins from HeartReward are already booked.
    Ledger().UpdateResources();
}

void CollectedItems::ObtainedCollectible(int collectiblePrice) {
    gameObject().SetActive(false);
    Ledger().ModifyResource("ADD", "COIN", collectiblePrice);
    Hub().end_M->roundTotalCoinsCollected += collectiblePrice;
    PlayCoinSound();
}

void CollectedItems::ObtainedDiamondCollectible(int collectiblePrice) {
    gameObject().SetActive(false);
    Ledger().ModifyResource("ADD", "DIAMOND", collectiblePrice);
    Hub().end_M->roundDiamondsCollected += collectiblePrice;
    PlayCoinSound();
}

ResourceLedger& CollectedItems::Ledger() { return *scene().Single<ResourceLedger>(); }

HubReferences& CollectedItems::Hub() { return *scene().Single<HubReferences>(); }

void CollectedItems::HeartReward() {
    ResourceLedger& ledger = Ledger();
    if (ledger.totalHearts < ledger.maxHearts) {
        ledger.ModifyResource("ADD", "HEART", 1);
        return;
    }
    // The upper bound is exclusive, so 8 is never drawn. These coins also enter the run's coin
    // tally, while the heart tallies count the pickup even when it paid coins.
    const int coins = scene().random().Range(2, 8);
    ledger.ModifyResource("ADD", "COIN", coins);
    Hub().end_M->roundTotalCoinsCollected += coins;
}

void CollectedItems::PlayCoinSound() { AudioManager::PlayEffect(scene(), SoundId::Coin); }

}  // namespace game
