#include "Install.h"

namespace game_test {

engine::DateTime Noon() { return engine::DateTime::FromCivil(2026, 3, 14, 12, 0, 0); }

Install::Install() : prefs(engine::PreferencesStore::InMemory(log)) {}

std::set<std::string> Install::Keys() const {
    std::set<std::string> keys;
    for (const engine::PrefEntry& entry : prefs->Entries()) keys.insert(entry.key);
    return keys;
}

}  // namespace game_test
