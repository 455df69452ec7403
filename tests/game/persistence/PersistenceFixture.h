#pragma once
// The real game scene (the shared harness) over an install that outlives it, with a clock the test
// sets, so a test can save, "restart" the game on the same store and look at what came back.

#include <set>
#include <string>

#include "support/GameHarness.h"

namespace persistence_test {

using game_test::Install;
using game_test::kFrame;
using game_test::Noon;

/// One launch of the game on an install: built (everything loaded), its first frame run unless asked not to.
struct Launch : game_test::GameHarness {
    explicit Launch(Install& install, bool runFirstFrame = true)
        : GameHarness(install, {.firstFrame = runFirstFrame}) {}
};

/// Every key a save writes: the fixed ones, the 86 unlock flags and a statistics record per roster entry.
std::set<std::string> SavedKeySet(const game::AnimalManager& animals);

}  // namespace persistence_test
