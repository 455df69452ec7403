#include "CollectionFixture.h"

#include <gtest/gtest.h>

#include "scene/GameSceneBuilder.h"

namespace collection_test {

Store::Store() : prefs(engine::PreferencesStore::InMemory(log)) {}

namespace {

engine::Services MakeServices(Store& store) {
    engine::Services services;
    services.log = &store.log;
    services.clock = &store.clock;
    services.prefs = store.prefs.get();
    services.audio = &store.audio;
    return services;
}

}  // namespace

Game::Game(Store& owner)
    : store(owner), scenePtr(std::make_unique<engine::Scene>(MakeServices(owner))), scene(*scenePtr) {
    scene::BuildGameScene(scene, {});
    gm = game::GameManager::MyInstance(scene);
    animals = scene.FindObjectOfType<game::AnimalManager>(true);
    scene.Tick(kFrame);
}

void Game::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) scene.Tick(kFrame);
}

game::AnimalPicture& Game::Entry(const std::string& name) {
    for (game::AnimalPicture* entry : animals->animals)
        if (entry->gameObject().name == name) return *entry;
    ADD_FAILURE() << "no roster entry " << name;
    return *animals->animals.front();
}

std::string Game::RunnerName() const {
    return animals->activeAnimal ? animals->activeAnimal->name : std::string("(none)");
}

void Game::Reward(std::initializer_list<const char*> names) {
    for (const char* name : names) Entry(name).RewardAnimal();
}

}  // namespace collection_test
