/*
 * Gathers the key names a complete save should hold from the game's own tables and the given
 * roster, so tests can compare them with a store's keys regardless of order.
 */
#include "PersistenceFixture.h"

#include "game/collection/AnimalStatsStore.h"
#include "game/missions/MissionBoard.h"
#include "scene/animals/AnimalNames.h"

namespace persistence_test {

std::set<std::string> SavedKeySet(const game::AnimalManager& animals) {
    std::set<std::string> keys(std::begin(game::SaveManager::kSavedKeys), std::end(game::SaveManager::kSavedKeys));
    for (const std::string& key : game::MissionBoard::StoredKeys()) keys.insert(key);
    for (const std::string_view name : scene::kAnimalNames) keys.insert("unlocked" + std::string(name));
    // Record keys follow the roster position from 0.
    for (size_t n = 0; n < animals.animals.size(); ++n)
        keys.insert(game::AnimalStatsStore::RecordKey(static_cast<int>(n)));
    return keys;
}

}  // namespace persistence_test
