// The statistics records of the roster: written at every save, read once at start-up, zeroed by an
// erase. Records are stored by roster position, so the roster order must not change between launches.

#include "game/collection/AnimalStatsStore.h"

#include "game/collection/AnimalManager.h"
#include "game/collection/AnimalPicture.h"
#include "game/collection/Index.h"
#include "game/hub/ResourceLedger.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UIText.h"

namespace game {

namespace {

// Takes the count from the list, so callers bring favoritedAnimals up to date first. A label that
// is not set is skipped.
void ShowFavouriteCount(AnimalManager& manager) {
    if (manager.indexFavouriteText)
        manager.indexFavouriteText->text =
            std::to_string(manager.favoritedAnimals.size()) + "/" + std::to_string(manager.maxFavourites);
}

}  // namespace

std::string AnimalStatsStore::RecordKey(int position) { return "STAT" + std::to_string(position); }

// The order of the fields is the save format, as ParseRecord reads them by index. Position 3 with
// 12 runs, 450 coins, 600 seconds, 1800 metres and no mark gives "3_12_450_600_1800_0".
std::string AnimalStatsStore::FormatRecord(int position, const AnimalPicture& entry) {
    return std::to_string(position) + "_" + std::to_string(entry.totalRuns) + "_" + std::to_string(entry.coinsEarned) +
           "_" + std::to_string(entry.timeRan) + "_" + std::to_string(entry.distanceRan) + "_" +
           std::to_string(ResourceLedger::boolToInt(entry.favorited));
}

void AnimalStatsStore::SaveStats(AnimalManager& manager) {
    engine::PreferencesStore& prefs = *manager.scene().services().prefs;
    for (size_t n = 0; n < manager.animals.size(); ++n) {
        const int position = static_cast<int>(n);
        if (const AnimalPicture* entry = manager.animals[n])
            prefs.SetString(RecordKey(position), FormatRecord(position, *entry));
    }
}

void AnimalStatsStore::LoadStats(AnimalManager& manager) {
    engine::PreferencesStore& prefs = *manager.scene().services().prefs;
    for (size_t n = 0; n < manager.animals.size(); ++n) {
        AnimalPicture* entry = manager.animals[n];
        if (!entry) continue;  // a roster slot without an entry keeps no record
        const Record record = ParseRecord(prefs.GetString(RecordKey(static_cast<int>(n)), kMissingRecord));
        entry->totalRuns = record.totalRuns;
        entry->coinsEarned = record.coinsEarned;
        entry->timeRan = record.timeRan;
        entry->distanceRan = record.distanceRan;
        entry->favorited = record.favorited;
        // The list is not emptied first: the reset empties it before it reloads.
        if (entry->favorited) manager.favoritedAnimals.push_back(entry);
    }
    ShowFavouriteCount(manager);
}

void AnimalStatsStore::ResetStats(AnimalManager& manager) {
    manager.favoritedAnimals.clear();
    ShowFavouriteCount(manager);
    for (Index* copy : manager.allFavoriteIndexList) copy->gameObject().SetActive(false);
    engine::PreferencesStore& prefs = *manager.scene().services().prefs;
    for (size_t n = 0; n < manager.animals.size(); ++n) {
        const int position = static_cast<int>(n);
        prefs.SetString(RecordKey(position), std::to_string(position) + "_0_0_0_0_0");
    }
    prefs.SetString("lastRunner", "Chicken");
    LoadStats(manager);
    manager.currentAnimalPicture = manager.ANIMALPICKS.chickenPick;
}

}  // namespace game
