// The run's tallies: zeroed when a run starts; the goods icons follow the active runner.

#include "game/run/EndManager.h"

#include "platform/scene/Scene.h"

namespace game {

// Counting changes only the integer, and the text beside it keeps its old value until a reset or
// EndHandler's count-up writes it. A kind without a case here changes no tally.
void EndManager::CountPickup(Pickup kind) {
    switch (kind) {
        case Pickup::AnimalGoods:
            ++roundAnimalGoodsCollected;
            break;
        case Pickup::GoldAnimalGoods:
            ++roundGoldAnimalGoodsCollected;
            break;
        case Pickup::Heart:
            ++roundHeartsCollected;
            break;
        case Pickup::GoldHeart:
            ++roundGoldHeartsCollected;
            break;
    }
}

void EndManager::OnRunStart() { ResetEndValues(); }

void EndManager::ResetEndValues() {
    // The list holds addresses so that the loop writes to the members themselves; a tally left out
    // of it would carry its count into the next run.
    for (int* tally : {&roundTotalCoinsCollected, &roundTotalTime, &roundTotalDistanceRan, &roundCoinsCollected,
                       &roundDiamondsCollected, &roundHeartsCollected, &roundGoldHeartsCollected,
                       &roundAnimalGoodsCollected, &roundGoldAnimalGoodsCollected})
        *tally = 0;
    // Each text is used without a null check, so all nine must be wired before a run starts.
    for (engine::UIText* field :
         {roundTotalCoinsNumber.Get(), roundTotalTimeNumber.Get(), roundTotalDistanceNumber.Get(),
          roundCoinsNumber.Get(), roundDiamondsNumber.Get(), roundHeartsNumber.Get(), roundGoldHeartsNumber.Get(),
          roundAnimalGoodsNumber.Get(), roundGoldAnimalGoodsNumber.Get()})
        field->SetText("0");
}

void EndManager::ChangeGoodsSprites(int /*animalPicked*/, engine::SpritePtr normalItem, engine::SpritePtr goldItem) {
    animalGood->sprite = std::move(normalItem);
    animalGoodGold->sprite = std::move(goldItem);
}

}  // namespace game
