// The statistics records of the roster: written at every save, read once at start-up, zeroed by an
// erase. Records are stored by roster position, so the roster order must not change between launches.

#include "game/collection/AnimalStatsStore.h"

#include <charconv>
#include <string_view>
#include <vector>

#include "game/collection/AnimalManager.h"
#include "game/collection/AnimalPicture.h"
#include "game/collection/Index.h"
#include "game/run/GameManager.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UIText.h"

namespace game {

namespace {

// The record's fields after the position: runs, coins, time, distance, favourite.
constexpr size_t kFieldCount = 6;

std::vector<std::string_view> SplitFields(std::string_view text) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    while (fields.size() < kFieldCount) {
        const size_t end = text.find('_', start);
        fields.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return fields;
}

// A whole field of decimal digits within the 32-bit range and not negative, else 0.
int FieldValue(const std::vector<std::string_view>& fields, size_t index) {
    if (index >= fields.size()) return 0;
    const std::string_view field = fields[index];
    int value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (error != std::errc() || end != field.data() + field.size() || field.empty()) return 0;
    return value < 0 ? 0 : value;
}

void ShowFavouriteCount(AnimalManager& manager) {
    if (manager.indexFavouriteText)
        manager.indexFavouriteText->text =
            std::to_string(manager.favoritedAnimals.size()) + "/" + std::to_string(manager.maxFavourites);
}

}  // namespace

std::string AnimalStatsStore::RecordKey(int position) { return "STAT" + std::to_string(position); }

std::string AnimalStatsStore::FormatRecord(int position, const AnimalPicture& entry) {
    return std::to_string(position) + "_" + std::to_string(entry.totalRuns) + "_" + std::to_string(entry.coinsEarned) +
           "_" + std::to_string(entry.timeRan) + "_" + std::to_string(entry.distanceRan) + "_" +
           std::to_string(GameManager::boolToInt(entry.favorited));
}

AnimalStatsStore::Record AnimalStatsStore::ParseRecord(const std::string& text) {
    const std::vector<std::string_view> fields = SplitFields(text);
    Record record;
    record.totalRuns = FieldValue(fields, 1);
    record.coinsEarned = FieldValue(fields, 2);
    record.timeRan = FieldValue(fields, 3);
    record.distanceRan = FieldValue(fields, 4);
    record.favorited = GameManager::intToBool(FieldValue(fields, 5));
    return record;
}

void AnimalStatsStore::SaveStats(AnimalManager& manager) {
    engine::PreferencesStore* prefs = manager.scene().services().prefs;
    if (!prefs) return;
    for (size_t n = 0; n < manager.animals.size(); ++n) {
        const int position = static_cast<int>(n);
        if (const AnimalPicture* entry = manager.animals[n])
            prefs->SetString(RecordKey(position), FormatRecord(position, *entry));
    }
}

void AnimalStatsStore::LoadStats(AnimalManager& manager) {
    engine::PreferencesStore* prefs = manager.scene().services().prefs;
    if (!prefs) return;
    for (size_t n = 0; n < manager.animals.size(); ++n) {
        AnimalPicture* entry = manager.animals[n];
        if (!entry) continue;
        const Record record = ParseRecord(prefs->GetString(RecordKey(static_cast<int>(n)), kMissingRecord));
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
    engine::PreferencesStore* prefs = manager.scene().services().prefs;
    if (prefs) {
        for (size_t n = 0; n < manager.animals.size(); ++n) {
            const int position = static_cast<int>(n);
            prefs->SetString(RecordKey(position), std::to_string(position) + "_0_0_0_0_0");
        }
        prefs->SetString("lastRunner", "Chicken");
    }
    LoadStats(manager);
    manager.currentAnimalPicture = manager.ANIMALPICKS.chickenPick;
}

}  // namespace game
