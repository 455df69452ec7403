#pragma once
// The real game scene (the shared harness) on a store that outlives it, so a test can prepare a
// store, launch the game on it, look at the roster and the runner, and launch again.

#include <initializer_list>
#include <string>

#include "game/collection/AnimalPicture.h"
#include "support/GameHarness.h"

namespace collection_test {

using game_test::kFrame;
/// A store kept across launches.
using Store = game_test::Install;

/// One launch of the game on a store: built and its first frame run.
struct Game : game_test::GameHarness {
    explicit Game(Store& store) : GameHarness(store) {}

    /// The roster entry of an object name ("Zebra"); fails the test when missing.
    game::AnimalPicture& Entry(const std::string& name);
    /// The name of the runner now in the scene.
    std::string RunnerName() const;
    /// Unlocks the named animals for free.
    void Reward(std::initializer_list<const char*> names);
};

}  // namespace collection_test
