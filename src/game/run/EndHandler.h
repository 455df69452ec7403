#pragma once
// The end-of-run count-up: every number of the run summary counts from 0 to its value over a fixed
// time, and when the count ends the run is added to the active animal's statistics.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/time/Coroutine.h"

namespace game {

class EndManager;
class RunState;

/// Counts the run summary's numbers up and then adds the run to the animal's statistics.
class EndHandler : public engine::Component {
public:
    /// The run's time and distance scores.
    engine::Ref<RunState> runState;
    /// The run's tallies and their texts.
    engine::Ref<EndManager> end_M;
    /// The count-up is running.
    bool startCounting = false;
    /// Set to roundCoinsCollected when the count-up starts.
    int maxCount = 0;
    /// Shown coins (roundCoinsCollected).
    int dummyCounter = 0;
    /// Shown diamonds.
    int dummyCounter2 = 0;
    /// Shown hearts.
    int dummyCounter3 = 0;
    /// Shown gold hearts.
    int dummyCounter4 = 0;
    /// Shown animal goods.
    int dummyCounter5 = 0;
    /// Shown gold animal goods.
    int dummyCounter6 = 0;
    /// Shown total coins.
    int dummyCounter7 = 0;
    /// Shown time, seconds.
    int dummyCounter8 = 0;
    /// Shown distance, metres.
    int dummyCounter9 = 0;
    /// Count-up progress; 1 means complete.
    float lerp = 0.0f;
    /// Seconds the count-up takes.
    float duration = 2.0f;

    /// Moves the count-up on by the frame's scaled time while counting.
    void Update() override;
    /// Starts the count-up (bound to the end of the game-over panel's entry animation).
    void _CountCoins();
    /// Waits the count-up's duration in scaled time, then ends it.
    engine::Coroutine StopCounting();
    /// Ends the count-up and adds the run's coins, time and distance to the active animal.
    void DoneCounting();

private:
    /// Sets every counter to progress t (0 to 1) of its value and writes it into its text.
    void ShowProgress(float t);
};

}  // namespace game
