#pragma once
// Starting the start-screen ad offers' cooldowns, which the save store keeps: the rewarded ads
// start them without depending on the store.

namespace game {

/// The ad offers' cooldown clocks; SaveManager implements it, reached by Scene::Single<AdCooldowns>().
class AdCooldowns {
public:
    virtual ~AdCooldowns() = default;
    /// Starts the ranch-box cooldown now and stores its next-free time.
    virtual void StartAdBoxCooldown() = 0;
    /// Starts the coin cooldown now and stores its next-free time.
    virtual void StartAdCoinCooldown() = 0;
};

}  // namespace game
