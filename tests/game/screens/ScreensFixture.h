#pragma once
// The real game scene, built by the scene builder from the shipped content, headless, seeded, with
// an in-memory store and silent audio.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/presentation/UIManager.h"
#include "game/run/GameManager.h"
#include "platform/ads/SimulatedAdService.h"
#include "platform/audio/SilentAudioService.h"
#include "platform/content/ContentError.h"
#include "platform/core/DebugLog.h"
#include "platform/core/RandomSource.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UISystem.h"

namespace screens_test {

/// One frame of the headless loop.
inline constexpr float kFrame = 1.0f / 60.0f;
/// How long a simulated ad runs in these scenes (it closes itself, watched, at its end).
inline constexpr float kAdSeconds = 1.0f;
/// Time enough for an ad to show, run and close, and its reward to be granted.
inline constexpr float kAdWait = kAdSeconds + 0.2f;
/// A spot of the start screen away from every control: a press there starts a run.
inline constexpr engine::Vec2 kOpenGround{640.0f, 420.0f};

/// A game scene as the app builds it.
struct GameScene {
    /// The scene with the scene's own random source, or one seeded as `--seed` seeds the app's.
    explicit GameScene(std::optional<uint64_t> seed = std::nullopt);

    /// Ticks whole frames for about `seconds` of unscaled time.
    void RunFor(float seconds);
    /// Ticks a number of frames.
    void RunFrames(int frames);
    /// A press and release of the pointer at a point (reference pixels), one frame each.
    void Tap(engine::Vec2 at);
    /// The UI system of the scene.
    engine::UISystem& ui() { return scene.System<engine::UISystem>(); }
    /// The Panel of the element of that name (fails the test when missing).
    engine::Panel& PanelNamed(const std::string& name);
    /// True when the panel is clearly visible and takes presses.
    bool Shown(const std::string& panel);

    engine::DebugLog log;
    std::unique_ptr<engine::PreferencesStore> prefs;
    engine::SilentAudioService audio;
    /// The simulated ads: quick to start and load, each ad watched to its end by itself.
    engine::SimulatedAdService ads;
    std::unique_ptr<engine::RandomSource> random;
    std::unique_ptr<engine::Scene> scenePtr;
    engine::Scene& scene;
    std::vector<engine::ContentError> errors;
    game::GameManager* gm = nullptr;
    game::UIManager* screens = nullptr;
};

}  // namespace screens_test
