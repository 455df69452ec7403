#pragma once
// What a run picked up, counted for the end-of-run summary. Pickups count through this, without
// depending on the run's code; EndManager keeps the tallies.

namespace game {

/// The run's pickup tallies; EndManager implements it, reached by Scene::Single<RunTallies>().
class RunTallies {
public:
    /// A pickup counted by kind (coins and diamonds are counted by amount).
    enum class Pickup { AnimalGoods, GoldAnimalGoods, Heart, GoldHeart };

    virtual ~RunTallies() = default;
    /// Coins gained from pickups, hearts turned into coins included.
    virtual void CountCoins(int coins) = 0;
    /// Diamonds gained from pickups.
    virtual void CountDiamonds(int diamonds) = 0;
    /// One more pickup of a kind.
    virtual void CountPickup(Pickup kind) = 0;
};

}  // namespace game
