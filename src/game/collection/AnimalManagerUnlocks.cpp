// The unlock flags in the store: one integer per animal under "unlocked" followed by its name, and
// "allUnlocked". Chicken's key is written but never read, so no stored value can lock the starter.

#include <algorithm>
#include <array>
#include <string_view>

#include "game/collection/AnimalManager.h"
#include "game/collection/AnimalPicture.h"
#include "game/collection/AnimalStatsStore.h"
#include "game/hub/DeveloperMode.h"
#include "game/hub/ResourceLedger.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/scene/Scene.h"

namespace game {

namespace {

// The animal's name is part of the save format: Chicken gives "unlockedChicken", and renaming an
// animal would leave its stored unlock under the old key.
std::string UnlockKey(Animal animal) { return "unlocked" + std::string(AnimalName(animal)); }

// The animals whose report line has one space after the equals sign; every other line has two.
constexpr std::array<Animal, 22> kOneSpaceLines{
    Animal::Chicken,   Animal::Pig,     Animal::Dog,   Animal::Sheep, Animal::Rabbit,      Animal::Cow,
    Animal::Goat,      Animal::Cat,     Animal::Kobi,  Animal::Kora,  Animal::Hog,         Animal::Dino,
    Animal::Turkey,    Animal::Ostrich, Animal::Quail, Animal::Deer,  Animal::BearGrizzly, Animal::BearPanda,
    Animal::GuineaPig, Animal::Mouse,   Animal::Fox,   Animal::Frog};

// The animal's name as words ("Goose Canada Extra"), with the two names players know differently.
std::string ReportLabel(Animal animal) {
    // Handled before the general rule, which would put a capital on the middle word and give "Cat
    // In Box".
    if (animal == Animal::CatInBox) return "Cat in Box";
    if (animal == Animal::ReindeerRudolph) return "Rudolph";
    std::string label;
    for (const char c : AnimalName(animal)) {
        // A space goes before each capital but the first character, so a name spelled "GuineaPig"
        // becomes "Guinea Pig". The test on an empty label keeps the result from starting with a
        // space.
        if (!label.empty() && c >= 'A' && c <= 'Z') label += ' ';
        label += c;
    }
    return label;
}

}  // namespace

void AnimalManager::SaveAnimals() {
    engine::PreferencesStore& prefs = *scene().services().prefs;
    prefs.SetInt(UnlockKey(Animal::Chicken), 1);
    for (int value = 2; value <= kAnimalCount; ++value) {
        const auto animal = static_cast<Animal>(value);
        prefs.SetInt(UnlockKey(animal), ResourceLedger::boolToInt(*ANIMALPICKS.Flag(animal)));
    }
    prefs.SetInt(kAllUnlockedKey, ResourceLedger::boolToInt(allUnlocked));
}

void AnimalManager::LoadAnimals() {
    ANIMALPICKS.unlockedChicken = true;
    const engine::PreferencesStore& prefs = *scene().services().prefs;
    for (int value = 2; value <= kAnimalCount; ++value) {
        const auto animal = static_cast<Animal>(value);
        *ANIMALPICKS.Flag(animal) = ResourceLedger::intToBool(prefs.GetInt(UnlockKey(animal), 0));
    }
    allUnlocked = ResourceLedger::intToBool(prefs.GetInt(kAllUnlockedKey, 0));
    LoadPics();
}

void AnimalManager::ResetAnimals() {
    ANIMALPICKS.unlockedChicken = true;
    engine::PreferencesStore& prefs = *scene().services().prefs;
    for (int value = 2; value <= kAnimalCount; ++value) {
        const auto animal = static_cast<Animal>(value);
        prefs.DeleteKey(UnlockKey(animal));
        *ANIMALPICKS.Flag(animal) = false;
    }
    prefs.DeleteKey(kAllUnlockedKey);
    allUnlocked = false;
    LoadPics();
    if (ANIMALPICKS.chickenPick) ANIMALPICKS.chickenPick->PickOrUnlockAnimal();
    AnimalStatsStore::ResetStats(*this);
}

// Builds one line per animal in flag declaration order, not in enum order. The spacing after the
// equals sign comes from kOneSpaceLines, so a new animal gets two spaces unless it is added there.
std::string AnimalManager::AnimalsConsoleReport(const std::string& savedOrLoaded) const {
    std::string report = savedOrLoaded + ": Animals\n\n";
    for (const Animal animal : AnimalBools::FlagDeclarationOrder()) {
        const bool oneSpace = std::find(kOneSpaceLines.begin(), kOneSpaceLines.end(), animal) != kOneSpaceLines.end();
        report += " - " + ReportLabel(animal) + (oneSpace ? " = " : " =  ") +
                  (*ANIMALPICKS.Flag(animal) ? "True" : "False") + "\n";
    }
    return report;
}

void AnimalManager::CheckAnimalsConsole(const std::string& savedOrLoaded) {
    // Tested first, so the report is not built at all outside developer mode.
    if (!scene().Single<DeveloperMode>()->DEVELOPER.isInDeveloperMode) return;
    Log(AnimalsConsoleReport(savedOrLoaded));
}

}  // namespace game
