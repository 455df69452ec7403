#include "PersistenceFixture.h"

#include "game/collection/AnimalPicture.h"
#include "game/collection/AnimalStatsStore.h"
#include "scene/GameSceneBuilder.h"
#include "scene/animals/AnimalNames.h"

namespace persistence_test {

engine::DateTime Noon() { return engine::DateTime::FromCivil(2026, 3, 14, 12, 0, 0); }

Install::Install() : prefs(engine::PreferencesStore::InMemory(log)) {}

std::set<std::string> Install::Keys() const {
    std::set<std::string> keys;
    for (const engine::PrefEntry& entry : prefs->Entries()) keys.insert(entry.key);
    return keys;
}

namespace {

engine::Services MakeServices(Install& install) {
    engine::Services services;
    services.log = &install.log;
    services.clock = &install.clock;
    services.prefs = install.prefs.get();
    services.audio = &install.audio;
    services.device = &install.device;
    return services;
}

}  // namespace

Launch::Launch(Install& owner, bool runFirstFrame)
    : install(owner), scenePtr(std::make_unique<engine::Scene>(MakeServices(owner))), scene(*scenePtr) {
    scene::BuildGameScene(scene, {});
    gm = game::GameManager::MyInstance(scene);
    save = scene.FindObjectOfType<game::SaveManager>(true);
    ads = game::AdManager::MyInstance(scene);
    animals = scene.FindObjectOfType<game::AnimalManager>(true);
    settings = scene.FindObjectOfType<game::SettingsManager>(true);
    // The first frame runs every Start: three hearts and the start screen.
    if (runFirstFrame) scene.Tick(kFrame);
}

void Launch::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        install.audio.Advance(kFrame);
        scene.Tick(kFrame);
    }
}

std::set<std::string> SavedKeySet(const game::AnimalManager& animals) {
    std::set<std::string> keys(std::begin(game::SaveManager::kSavedKeys), std::end(game::SaveManager::kSavedKeys));
    for (const std::string_view name : scene::kAnimalNames) keys.insert("unlocked" + std::string(name));
    for (size_t n = 0; n < animals.animals.size(); ++n)
        keys.insert(game::AnimalStatsStore::RecordKey(static_cast<int>(n)));
    return keys;
}

}  // namespace persistence_test
