#pragma once
// The real game scene for the run summary tests (the shared harness), with handles on the summary's
// parts and the roster entry now running.

#include "game/collection/AnimalPicture.h"
#include "support/GameHarness.h"

namespace summary_test {

/// A game scene as the app builds it, its first frame run.
struct SummaryScene : game_test::GameHarness {
    SummaryScene();

    /// The roster entry of the runner now running.
    game::AnimalPicture& Current() const { return *gm->animal_M->currentAnimalPicture; }
};

}  // namespace summary_test
