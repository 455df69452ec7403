/*
 * Finds roster entries by object name and unlocks them; a missing name records a failure and falls
 * back to the first entry, which Reward then unlocks instead.
 */
#include "CollectionFixture.h"

#include <gtest/gtest.h>

namespace collection_test {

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
