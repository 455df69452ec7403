// Choosing the runner: picking mode on the start screen, the two arrows that cycle through the
// unlocked animals, the statistics panel's choice, and the replacement of the runner clone itself.

#include "game/collection/Animal.h"
#include "game/collection/AnimalManager.h"
#include "game/collection/AnimalPicture.h"
#include "game/run/EndManager.h"
#include "game/run/GameManager.h"
#include "game/runner/Player.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/scene/Scene.h"

namespace game {

namespace {

// The next cycling position: right wraps past the end to 0, left wraps below 0 (or from a position
// past the end of a list that has shrunk) to the last index.
int NextPosition(int position, bool right, int count) {
    const int last = count - 1;
    if (right) return position + 1 > last ? 0 : position + 1;
    return position - 1 < 0 || position - 1 > last ? last : position - 1;
}

}  // namespace

void GameManager::PickingRunner(bool picking) {
    animal_M->BarnArrows();
    pickScreen = picking;
    startScreen = !picking;
    // While picking, the camera stays put whatever runner is cloned.
    if (picking) cameraObject->SetParent(playerParent.Get(), true);
    if (engine::GameObject* label = RunnerNameLabel()) label->SetActive(picking);
}

void GameManager::ChangeAnimalNow(bool right) {
    AnimalManager& animals = *animal_M;
    if (animals.activeAnimal) {
        // The camera is under playerParent already in picking mode; this keeps it alive if not.
        cameraObject->SetParent(playerParent.Get(), true);
        scene().Destroy(*animals.activeAnimal);
    }
    animals.GetAllUnlocked();
    if (animals.animalsUnlocked.empty()) return;
    animals.currentPicked =
        NextPosition(animals.currentPicked, right, static_cast<int>(animals.animalsUnlocked.size()));
    AnimalPicture* entry = animals.animalsUnlocked[static_cast<size_t>(animals.currentPicked)];
    if (!entry->animal) {
        Log("LAST: " + std::string(AnimalName(entry->animalType)) + " has no runner");
        return;
    }
    PlaceRunner(*entry->animal);
    animals.currentAnimalPicture = entry;
    RememberRunner(*entry);
    if (engine::GameObject* label = RunnerNameLabel()) label->SetActive(true);
}

void GameManager::ChangeAnimal(const engine::Template* newAnimal) {
    // Without a template the old runner stays: a scene always has one.
    if (!newAnimal) return;
    if (animal_M->activeAnimal) {
        cameraObject->SetParent(playerParent.Get(), true);
        scene().Destroy(*animal_M->activeAnimal);
    }
    PlaceRunner(*newAnimal);
}

void GameManager::_ChangeToAnimalFromStats() {
    // No animal has been shown in the statistics panel yet.
    if (!animal_M->currentStatPicture) return;
    AnimalPicture& entry = *animal_M->currentStatPicture;
    ChangeAnimal(entry.animal);
    animal_M->currentAnimalPicture = entry;
    RememberRunner(entry);
}

void GameManager::PlaceRunner(const engine::Template& runner) {
    engine::GameObject& clone = scene().Instantiate(runner, startPosition->Position(), playerParent.Get());
    animal_M->activeAnimal = clone;
    player = clone.GetComponent<Player>();
    cameraObject->SetParent(playerParent.Get(), true);
    if (player && player->collectibleItems.size() >= 2)
        end_M->ChangeGoodsSprites(static_cast<int>(player->animalChosen), player->collectibleItems[0],
                                  player->collectibleItems[1]);
}

engine::GameObject* GameManager::RunnerNameLabel() const {
    return player && player->animalNameText ? &player->animalNameText->gameObject() : nullptr;
}

void GameManager::RememberRunner(AnimalPicture& entry) {
    const std::string name(AnimalName(entry.animalType));
    animal_M->lastRunner = name;
    if (engine::PreferencesStore* prefs = scene().services().prefs)
        prefs->SetString(AnimalManager::kLastRunnerKey, name);
    Log("LAST: We save " + name);
}

}  // namespace game
