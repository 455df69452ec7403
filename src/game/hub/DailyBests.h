#pragma once
// The daily run's best tries kept beside the save (their recordings are files of their own): the save
// store reaches them through this when the player erases everything.

namespace game {

/// The kept daily bests; DailyRun implements it, reached by Scene::Single<DailyBests>().
class DailyBests {
public:
    virtual ~DailyBests() = default;
    /// Removes every kept best try's recording, as a fresh save has none.
    virtual void EraseBests() = 0;
};

}  // namespace game
