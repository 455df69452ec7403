#pragma once
// The run's tallies and their text fields on the end-of-run screen: zeroed when a run starts,
// filled while it runs, counted up after it ends.

#include "game/hub/RunTallies.h"
#include "platform/core/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"

namespace game {

/// Tallies of the current run and the goods icons of the active runner.
class EndManager : public engine::Component, public RunTallies {
public:
    /// Adds to roundTotalCoinsCollected.
    void CountCoins(int coins) override { roundTotalCoinsCollected += coins; }
    /// Adds to roundDiamondsCollected.
    void CountDiamonds(int diamonds) override { roundDiamondsCollected += diamonds; }
    /// Adds one to the tally of that kind.
    void CountPickup(Pickup kind) override;
    /// Every coin gained from pickups in this run, hearts turned into coins included.
    int roundTotalCoinsCollected = 0;
    /// The run's time score at final scoring, before the 9999 cap.
    int roundTotalTime = 0;
    /// The run's distance score.
    int roundTotalDistanceRan = 0;
    /// Zeroed at run start; nothing adds to it.
    int roundCoinsCollected = 0;
    /// Diamonds picked up.
    int roundDiamondsCollected = 0;
    /// Hearts picked up.
    int roundHeartsCollected = 0;
    /// Gold hearts picked up.
    int roundGoldHeartsCollected = 0;
    /// Animal goods picked up.
    int roundAnimalGoodsCollected = 0;
    /// Gold animal goods picked up.
    int roundGoldAnimalGoodsCollected = 0;
    /// Shows roundTotalCoinsCollected (or the test summary sentence).
    engine::Ref<engine::UIText> roundTotalCoinsNumber;
    /// Shows roundTotalTime.
    engine::Ref<engine::UIText> roundTotalTimeNumber;
    /// Shows roundTotalDistanceRan.
    engine::Ref<engine::UIText> roundTotalDistanceNumber;
    /// Shows roundCoinsCollected.
    engine::Ref<engine::UIText> roundCoinsNumber;
    /// Shows roundDiamondsCollected.
    engine::Ref<engine::UIText> roundDiamondsNumber;
    /// Shows roundHeartsCollected.
    engine::Ref<engine::UIText> roundHeartsNumber;
    /// Shows roundGoldHeartsCollected.
    engine::Ref<engine::UIText> roundGoldHeartsNumber;
    /// Shows roundAnimalGoodsCollected.
    engine::Ref<engine::UIText> roundAnimalGoodsNumber;
    /// Shows roundGoldAnimalGoodsCollected.
    engine::Ref<engine::UIText> roundGoldAnimalGoodsNumber;
    /// Icon of the runner's normal goods.
    engine::Ref<engine::UIImage> animalGood;
    /// Icon of the runner's gold goods.
    engine::Ref<engine::UIImage> animalGoodGold;
    /// Sets the nine tallies to 0 and their texts to "0".
    void ResetEndValues();
    /// A run starts: its tallies start from nothing.
    void OnRunStart();
    /// Shows the new runner's goods sprites; animalPicked is not used.
    void ChangeGoodsSprites(int animalPicked, engine::SpritePtr normalItem, engine::SpritePtr goldItem);
};

}  // namespace game
