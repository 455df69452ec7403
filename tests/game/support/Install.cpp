/*
 * Sets up what a test keeps between launches: an in-memory store, a device given the shipped link
 * addresses, and string tables started from the shipped content.
 */
#include "Install.h"

#include "BuildPaths.h"
#include "scene/content/LinksContent.h"

namespace game_test {

engine::DateTime Noon() { return engine::DateTime::FromCivil(2026, 3, 14, 12, 0, 0); }

namespace {

std::vector<std::string> ShippedLinks() {
    std::vector<engine::ContentError> errors;
    return scene::LinksContent::Load(CD_CONTENT_DIR, errors).Addresses();
}

}  // namespace

// The store and the device take the log, which Install declares ahead of both.
Install::Install() : prefs(engine::PreferencesStore::InMemory(log)), device(log, ShippedLinks()) {
    localization.StartInitialization(std::string(CD_CONTENT_DIR) + "/strings");
}

std::set<std::string> Install::Keys() const {
    std::set<std::string> keys;
    for (const engine::PrefEntry& entry : prefs->Entries()) keys.insert(entry.key);
    return keys;
}

}  // namespace game_test
