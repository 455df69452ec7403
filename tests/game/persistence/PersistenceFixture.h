#pragma once
// The real game scene over a preferences store that outlives it, with a clock the test sets, so a
// test can save, "restart" the game on the same store and look at what came back.

#include <memory>
#include <set>
#include <string>

#include "game/collection/AnimalManager.h"
#include "game/economy/AdManager.h"
#include "game/persistence/SaveManager.h"
#include "game/persistence/SettingsManager.h"
#include "game/run/GameManager.h"
#include "platform/audio/SilentAudioService.h"
#include "platform/core/Clock.h"
#include "platform/core/DebugLog.h"
#include "platform/device/HeadlessDeviceServices.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/scene/Scene.h"

namespace persistence_test {

/// One frame of the headless loop.
inline constexpr float kFrame = 1.0f / 60.0f;
/// 2026-03-14 12:00:00, the clock's start.
engine::DateTime Noon();

/// A store and a clock kept across launches of the game scene.
struct Install {
    Install();

    engine::DebugLog log;
    engine::ManualClock clock{Noon()};
    std::unique_ptr<engine::PreferencesStore> prefs;
    engine::SilentAudioService audio;
    engine::HeadlessDeviceServices device{log, {}};

    /// Every key in the store.
    std::set<std::string> Keys() const;
};

/// One launch of the game on an install: built (everything loaded), its first frame run unless asked not to.
struct Launch {
    explicit Launch(Install& install, bool runFirstFrame = true);

    /// Ticks a number of frames.
    void RunFrames(int frames);

    Install& install;
    std::unique_ptr<engine::Scene> scenePtr;
    engine::Scene& scene;
    game::GameManager* gm = nullptr;
    game::SaveManager* save = nullptr;
    game::AdManager* ads = nullptr;
    game::AnimalManager* animals = nullptr;
    game::SettingsManager* settings = nullptr;
};

/// Every key a save writes: the fixed ones, the 86 unlock flags and a statistics record per roster entry.
std::set<std::string> SavedKeySet(const game::AnimalManager& animals);

}  // namespace persistence_test
