#pragma once
// A pickup object of a collectible slot: when the runner touches it, it pays out through the
// resource ledger, counts in the run's tallies, plays "Coin Sound" and disappears.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace game {

class ResourceLedger;
class CollectibleManager;
class RunTallies;

/// One pickup; exactly one kind flag is set.
class CollectedItems : public engine::Component {
public:
    /// Animal goods.
    bool item = false;
    /// Golden animal goods; set by the slot each time it shows its goods.
    bool golden = false;
    /// Heart.
    bool heart = false;
    /// Golden heart.
    bool heartGold = false;
    /// Coin.
    bool coin = false;
    /// Diamond.
    bool diamond = false;

    /// Collects the pickup when the runner enters its zone.
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    /// Hides the pickup, pays collectiblePrice coins, counts them and plays "Coin Sound".
    void ObtainedCollectible(int collectiblePrice);
    /// Hides the pickup, pays collectiblePrice diamonds, counts them and plays "Coin Sound".
    void ObtainedDiamondCollectible(int collectiblePrice);

private:
    /// The resource ledger the pickup pays into.
    ResourceLedger& Ledger();
    /// The collectible prices.
    const CollectibleManager& Prices();
    /// The run's tallies.
    RunTallies& Tallies();
    /// A heart while hearts are missing, otherwise 2 to 7 coins.
    void HeartReward();
    /// Plays "Coin Sound" on the scene's sound player.
    void PlayCoinSound();
};

}  // namespace game
