#pragma once
// The real game scene for the run summary tests, built by the scene builder from the shipped content:
// headless, seeded, an in-memory store and silent audio.

#include <memory>

#include "game/collection/AnimalManager.h"
#include "game/collection/AnimalPicture.h"
#include "game/run/EndHandler.h"
#include "game/run/EndManager.h"
#include "game/run/GameManager.h"
#include "platform/audio/SilentAudioService.h"
#include "platform/core/DebugLog.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/scene/Scene.h"

namespace summary_test {

/// One frame of the headless loop.
inline constexpr float kFrame = 1.0f / 60.0f;

/// A game scene as the app builds it, with handles on the summary's parts.
struct SummaryScene {
    SummaryScene();

    /// Ticks a number of frames.
    void RunFrames(int frames);
    /// Ticks whole frames for about `seconds`.
    void RunFor(float seconds) { RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    /// The roster entry of the runner now running.
    game::AnimalPicture& Current() const { return *gm->animal_M->currentAnimalPicture; }

    engine::DebugLog log;
    std::unique_ptr<engine::PreferencesStore> prefs;
    engine::SilentAudioService audio;
    std::unique_ptr<engine::Scene> scenePtr;
    engine::Scene& scene;
    game::GameManager* gm = nullptr;
    game::EndManager* end = nullptr;
    game::EndHandler* counter = nullptr;
};

}  // namespace summary_test
