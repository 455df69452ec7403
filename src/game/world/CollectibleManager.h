#pragma once
// The prices and chances all collectible slots share, and the single starter collectible on the
// start chunk, drawn afresh after every run.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace game {

class Collectibles;

/// Collectible settings of the scene.
class CollectibleManager : public engine::Component {
public:
    /// The slot tagged "Collectible/Starter" in the start chunk.
    engine::Ref<Collectibles> starterCollectible;
    /// Coins paid by a coin pickup.
    int coinPrice = 0;
    /// Coins paid by normal animal goods.
    int normalPrice = 0;
    /// Coins paid by golden animal goods.
    int goldenPrice = 0;
    /// Chance (1 to 99 scale) that a heart slot shows a golden heart.
    int goldenHeartChance = 0;
    /// Chance that a coin slot (or a heart slot while hearts are full) shows a diamond.
    int diamondChance = 0;
    /// Chance that a normal slot shows golden animal goods.
    int goldenCollectibleChance = 0;

    /// Draws the starter collectible.
    void Start() override;
    /// Finds the starter collectible in the freshly cloned start chunk.
    void SetStarter();
    /// Draws the starter collectible again after a run.
    void RefreshStarterCollectible();
};

}  // namespace game
