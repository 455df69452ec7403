// The roster: filling it, the start-up recall of the last runner, the unlock count and the list of
// unlocked animals ordered by name.

#include "game/collection/AnimalManager.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "game/collection/AnimalPicture.h"
#include "game/collection/IndexPicker.h"
#include "game/hub/RunnerSelection.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/scene/Scene.h"

namespace game {

namespace {

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// Dictionary order: letters compare without regard to case first ("Cat" < "CatInBox" < "Chicken"),
// and only names that differ in case alone put the lower-case letter first.
bool DictionaryLess(std::string_view a, std::string_view b) {
    const size_t common = std::min(a.size(), b.size());
    for (size_t i = 0; i < common; ++i)
        if (Lower(a[i]) != Lower(b[i])) return Lower(a[i]) < Lower(b[i]);
    if (a.size() != b.size()) return a.size() < b.size();
    for (size_t i = 0; i < common; ++i)
        if (a[i] != b[i]) return std::islower(static_cast<unsigned char>(a[i])) != 0;
    return false;
}

}  // namespace

void AnimalManager::Awake() {
    animals = scene().FindObjectsOfType<AnimalPicture>(true);
    RecallLastRunner();
}

void AnimalManager::Start() {
    animalIndexPickers = scene().FindObjectsOfType<IndexPicker>(true);
    InstantiateIndexes();
    InstantiateInFavourites();
    currentPicked = 0;
    FindBarn();
}

void AnimalManager::Update() {
    if (barnUnlocked || IsInvoking("CheckForBarnDoors")) return;
    // Started once and never cancelled: while the barn is open each check returns at once.
    InvokeRepeating("CheckForBarnDoors", kBarnCheckDelay, kBarnCheckPeriod, [this] { CheckForBarnDoors(); });
}

void AnimalManager::RecallLastRunner() {
    RunnerSelection& selection = *scene().Single<RunnerSelection>();
    const std::string stored = scene().services().prefs->GetString(kLastRunnerKey, kDefaultRunnerName);
    // The recall does not ask whether the animal is unlocked: the stored choice was made when it was.
    for (AnimalPicture* entry : animals) {
        if (AnimalName(entry->animalType) != stored) continue;
        currentAnimalPicture = entry;
        lastRunner = stored;
        selection.ChangeAnimal(entry->animal);
        return;
    }
    Log("LAST: No animal is named \"" + stored + "\"; the default runner runs");
    selection.ChangeAnimal(defaultTemplate);
    // The default runner's own entry (Chicken's when none has it) takes its runs, so the statistics
    // always have an entry; the stored name stays until the next choice of runner.
    auto owner = std::find_if(animals.begin(), animals.end(),
                              [this](const AnimalPicture* entry) { return entry->animal == defaultTemplate; });
    currentAnimalPicture = owner != animals.end() ? *owner : ANIMALPICKS.chickenPick.Get();
    if (currentAnimalPicture) lastRunner = std::string(AnimalName(currentAnimalPicture->animalType));
}

int AnimalManager::AllUnlockedCount() const { return static_cast<int>(animals.size()) - 1; }

void AnimalManager::LoadPics() {
    numberUnlocked = 0;
    for (int value = 1; value <= kAnimalCount; ++value) {
        const auto animal = static_cast<Animal>(value);
        AnimalPicture* entry = ANIMALPICKS.Pick(animal)->Get();
        if (entry) LoadUnlocked(*ANIMALPICKS.Flag(animal), *entry);
    }
}

void AnimalManager::LoadUnlocked(bool animalBool, AnimalPicture& animPic) {
    animPic.unlocked = animalBool;
    if (animalBool) numberUnlocked += 1;
}

void AnimalManager::CheckIfAllAnimalsUnlocked() {
    if (numberUnlocked >= AllUnlockedCount()) allUnlocked = true;
}

void AnimalManager::GetAllUnlocked() { animalsUnlocked = UnlockedByName(animals); }

std::vector<AnimalPicture*> AnimalManager::UnlockedByName(const std::vector<AnimalPicture*>& roster) {
    std::vector<AnimalPicture*> unlocked;
    for (AnimalPicture* entry : roster)
        if (entry && entry->unlocked) unlocked.push_back(entry);
    return ByName(std::move(unlocked));
}

std::vector<AnimalPicture*> AnimalManager::ByName(std::vector<AnimalPicture*> entries) {
    std::stable_sort(entries.begin(), entries.end(), [](const AnimalPicture* a, const AnimalPicture* b) {
        return DictionaryLess(a->gameObject().name, b->gameObject().name);
    });
    return entries;
}

}  // namespace game
