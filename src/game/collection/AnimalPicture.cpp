// A roster entry's unlocking and its use as the runner.

#include "game/collection/AnimalPicture.h"

#include "game/collection/AnimalManager.h"
#include "game/hub/ResourceLedger.h"
#include "game/hub/RunnerSelection.h"
#include "game/presentation/UIManager.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace game {

AnimalManager* AnimalPicture::Manager() { return scene().Single<AnimalManager>(); }

void AnimalPicture::Start() { currentSprite = gameObject().GetComponent<engine::UIImage>(); }

void AnimalPicture::Unlock() {
    unlocked = true;
    AnimalManager* manager = Manager();
    if (!manager) return;  // an entry outside any roster has no one to tell
    manager->numberUnlocked += 1;
    if (manager->numberUnlocked >= manager->AllUnlockedCount()) manager->allUnlocked = true;
    if (bool* flag = manager->ANIMALPICKS.Flag(animalType)) *flag = true;
    if (animalType == Animal::Chicken) scene().services().prefs->SetInt("unlockedChicken", 1);
    // Every unlock stores the whole record, also for an entry that has no flag of its own.
    manager->SaveAnimals();
}

void AnimalPicture::UnlockAnimal() {
    ResourceLedger& ledger = *scene().Single<ResourceLedger>();
    if (ledger.Coins() < unlockCost) return;
    ledger.Subtract(Resource::Coin, unlockCost);
    if (currentSprite) currentSprite->sprite = gameplaySprite;
    Unlock();
}

void AnimalPicture::RewardAnimal() { Unlock(); }

void AnimalPicture::PickOrUnlockAnimal() {
    if (unlocked) {
        scene().Single<RunnerSelection>()->ChangeAnimal(animal);
        Log("we change it to the animal");
        return;
    }
    UIManager& screens = *scene().Single<UIManager>();
    screens._ShowAnimCanvas(screens.canvasShop);
}

}  // namespace game
