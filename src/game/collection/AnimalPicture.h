#pragma once
// One roster entry: which animal it is, its book group and coin price, the runner template cloned when
// it runs, its unlock state, its run statistics and its favourite mark. The entry's object name orders
// runner cycling and the book.

#include <cstdint>

#include "game/collection/Animal.h"
#include "game/collection/IndexGroup.h"
#include "platform/core/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Template.h"
#include "platform/ui/UIImage.h"

namespace game {

class AnimalManager;

/// A roster entry of one animal.
class AnimalPicture : public engine::Component {
public:
    /// The runner template cloned when this animal runs (scene data).
    const engine::Template* animal = nullptr;
    /// The entry's own picture: the image on its object, taken before the first frame.
    engine::Ref<engine::UIImage> currentSprite;
    /// The animal's picture in the book, the statistics panel and reward boxes.
    engine::SpritePtr gameplaySprite;
    /// Which animal this is.
    Animal animalType = Animal::None;
    /// The book group, Unreal to TheOddLot.
    IndexGroup animalGroup = IndexGroup::Unreal;
    /// Coin price of a coin unlock.
    int unlockCost = 0;
    /// Unlocked; a copy of the animal's flag in the unlock record.
    bool unlocked = false;
    /// Runs started with this animal.
    int totalRuns = 0;
    /// Coins collected in those runs.
    int coinsEarned = 0;
    /// Seconds run in those runs.
    int timeRan = 0;
    /// Metres run in those runs.
    int distanceRan = 0;
    /// Marked as a favourite.
    bool favorited = false;
    /// The "String Table" entry of the animal's name, the one its runner's name label shows.
    int64_t nameEntryId = 0;
    /// The price of the animal's own offer in the shop (scene value; 0: no offer, boxes bring it).
    int shopPrice = 0;
    /// The shop offer is paid in diamonds, not coins.
    bool shopPriceInDiamonds = false;

    /// Finds the hub, the roster's owner and the entry's own image.
    void Start() override;

    /// Marks the entry unlocked, counts it, sets its flag and stores every unlock flag. No price.
    void Unlock();
    /// Pays unlockCost coins and unlocks; does nothing while the player holds fewer coins.
    void UnlockAnimal();
    /// A free unlock (a box or a reward).
    void RewardAnimal();
    /// Makes an unlocked entry the runner in the scene, or opens the shop for a locked one.
    void PickOrUnlockAnimal();

private:
    /// The roster's owner: the wired one, or the hub's.
    AnimalManager* Manager();
};

}  // namespace game
