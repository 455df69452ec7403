// A roster entry's unlocking and its use as the runner.

#include "game/collection/AnimalPicture.h"

#include "game/collection/AnimalManager.h"
#include "game/presentation/UIManager.h"
#include "game/run/GameManager.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace game {

GameManager* AnimalPicture::Hub() {
    if (!gameManager) gameManager = GameManager::MyInstance(scene());
    return gameManager.Get();
}

AnimalManager* AnimalPicture::Manager() {
    if (!animalManager) {
        GameManager* hub = Hub();
        animalManager = hub && hub->animal_M ? hub->animal_M.Get() : scene().Single<AnimalManager>();
    }
    return animalManager.Get();
}

void AnimalPicture::Start() {
    Hub();
    if (gameManager) animalManager = gameManager->animal_M;
    currentSprite = gameObject().GetComponent<engine::UIImage>();
}

void AnimalPicture::Unlock() {
    unlocked = true;
    AnimalManager* manager = Manager();
    if (!manager) return;
    manager->numberUnlocked += 1;
    if (manager->numberUnlocked >= manager->AllUnlockedCount()) manager->allUnlocked = true;
    if (bool* flag = manager->ANIMALPICKS.Flag(animalType)) *flag = true;
    if (animalType == Animal::Chicken)
        if (engine::PreferencesStore* prefs = scene().services().prefs) prefs->SetInt("unlockedChicken", 1);
    // Every unlock stores the whole record, also for an entry that has no flag of its own.
    manager->SaveAnimals();
}

void AnimalPicture::UnlockAnimal() {
    GameManager* hub = Hub();
    if (!hub || hub->totalCoins < unlockCost) return;
    hub->ModifyResource("SUB", "COIN", unlockCost);
    if (currentSprite) currentSprite->sprite = gameplaySprite;
    Unlock();
}

void AnimalPicture::RewardAnimal() { Unlock(); }

void AnimalPicture::PickOrUnlockAnimal() {
    GameManager* hub = Hub();
    if (unlocked) {
        if (hub) hub->ChangeAnimal(animal);
        Log("we change it to the animal");
        return;
    }
    UIManager* screens = hub && hub->ui ? hub->ui.Get() : UIManager::MyInstance(scene());
    if (screens) screens->_ShowAnimCanvas(screens->canvasShop);
}

}  // namespace game
