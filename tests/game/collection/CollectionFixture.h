#pragma once
// The real game scene on a preferences store that outlives it, so a test can prepare a store, launch
// the game on it, look at the roster and the runner, and launch again.

#include <memory>
#include <string>

#include "game/collection/AnimalManager.h"
#include "game/collection/AnimalPicture.h"
#include "game/run/GameManager.h"
#include "platform/audio/SilentAudioService.h"
#include "platform/core/Clock.h"
#include "platform/core/DebugLog.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/scene/Scene.h"

namespace collection_test {

/// One frame of the headless loop.
inline constexpr float kFrame = 1.0f / 60.0f;

/// A store kept across launches.
struct Store {
    Store();

    engine::DebugLog log;
    engine::ManualClock clock{engine::DateTime::FromCivil(2026, 3, 14, 12, 0, 0)};
    std::unique_ptr<engine::PreferencesStore> prefs;
    engine::SilentAudioService audio;
};

/// One launch of the game on a store: built and its first frame run.
struct Game {
    explicit Game(Store& store);

    /// Ticks a number of frames.
    void RunFrames(int frames);
    /// The roster entry of an object name ("Zebra"); fails the test when missing.
    game::AnimalPicture& Entry(const std::string& name);
    /// The name of the runner now in the scene.
    std::string RunnerName() const;
    /// Unlocks the named animals for free.
    void Reward(std::initializer_list<const char*> names);

    Store& store;
    std::unique_ptr<engine::Scene> scenePtr;
    engine::Scene& scene;
    game::GameManager* gm = nullptr;
    game::AnimalManager* animals = nullptr;
};

}  // namespace collection_test
