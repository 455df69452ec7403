// The hidden sequence that opens the developer panel: four steps in order, any step out of order
// starts it over.

#include "game/run/GameManager.h"

namespace game {

namespace {

// Moves the counter from the step before to this one, or back to 0.
void Step(int& counter, int step) { counter = counter == step - 1 ? step : 0; }

}  // namespace

void GameManager::_Dev1() { Step(DEVELOPER.devNumber, 1); }

void GameManager::_Dev2() { Step(DEVELOPER.devNumber, 2); }

void GameManager::_Dev3() { Step(DEVELOPER.devNumber, 3); }

void GameManager::_Dev4() {
    if (DEVELOPER.devNumber == 3)
        Trick();
    else
        DEVELOPER.devNumber = 0;
}

void GameManager::Trick() {
    DEVELOPER.devNumber = 0;
    DEVELOPER.devMode->SetActive(true);
    Log("DEV: the developer panel is open");
}

}  // namespace game
