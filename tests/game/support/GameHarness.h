#pragma once
// The real game scene for tests, as the headless app runs it: built by the scene builder from the
// shipped content on an install's services, seeded as `--seed` seeds the app, stepped frame by
// frame by the app's own frame stepper, with the app's state dump and script runner at hand.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "Install.h"
#include "app/FrameStepper.h"
#include "game/collection/AnimalManager.h"
#include "game/economy/AdManager.h"
#include "game/persistence/SaveManager.h"
#include "game/persistence/SettingsManager.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/UIManager.h"
#include "game/run/EndHandler.h"
#include "game/run/EndManager.h"
#include "game/run/GameManager.h"
#include "platform/ads/SimulatedAdService.h"
#include "platform/content/ContentError.h"
#include "platform/core/RandomSource.h"
#include "platform/prefs/PrefEntry.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UISystem.h"
#include "scene/GameSceneBuilder.h"

namespace sim {
class StateDump;
}

namespace game_test {

/// One frame of the headless loop.
inline constexpr float kFrame = 1.0f / 60.0f;
/// A spot of the start screen away from every control: a press there starts a run.
inline constexpr engine::Vec2 kOpenGround{640.0f, 420.0f};
/// How long a quick simulated ad runs (it closes itself, watched, at its end).
inline constexpr float kAdSeconds = 1.0f;
/// Time enough for a quick ad to show, run and close, and its reward to be granted.
inline constexpr float kAdWait = kAdSeconds + 0.2f;

/// How a harness launches the game.
struct HarnessOptions {
    /// The seed of the one random source, as `--seed` (the app's default is 1).
    uint64_t seed = 1;
    /// The content folder the scene is built from.
    std::filesystem::path contentDir = scene::SourceContentDir();
    /// Stores values before the scene loads (the save store reads them as it wakes).
    std::function<void(engine::PreferencesStore&)> beforeLoad = {};
    /// Run the first frame (every Start: three hearts and the start screen) before the test goes on.
    bool firstFrame = true;
    /// Give the launch a simulated ad service, quick to start and load, each ad watched to its end
    /// by itself after `kAdSeconds` (without one, no ad ever shows).
    bool quickAds = false;
    /// Give the launch the app's own simulated ads instead, as a headless app has them (the
    /// shipped settings, each ad watched to its end by itself), so a recording of it replays alike.
    bool appAds = false;
    /// The install's clock follows the game: before each frame it reads the launch's time plus the
    /// game's unscaled seconds, as a recorded session's clock does (otherwise the test sets it).
    bool sessionClock = false;
};

/// One launch of the game scene, headless.
class GameHarness {
public:
    /// A launch on an install of its own (a fresh store).
    explicit GameHarness(HarnessOptions options = {});
    /// A launch on an install that outlives it (a test can launch again on the same store).
    explicit GameHarness(Install& install, HarnessOptions options = {});
    virtual ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    /// Runs one frame as the app does.
    void Step();
    /// Runs a number of frames.
    void RunFrames(int frames);
    /// Runs whole frames for about `seconds` of unscaled time.
    void RunFor(float seconds) { RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    /// A press and release of the pointer at a point (reference pixels), one frame each.
    void Tap(engine::Vec2 at);
    /// Plays a script (the simulator's text) from now until a second after its last command, as
    /// `--script` does; returns its failures (parse errors included), empty when all held.
    std::vector<std::string> Play(std::string_view script);
    /// The state dump as `--dump` writes it.
    nlohmann::json State() const;
    /// True once a quit was asked for (the game's quit control, the device or the scene).
    bool QuitRequested() const { return stepper.QuitRequested(); }

    /// The UI system of the scene.
    engine::UISystem& ui() { return scene.System<engine::UISystem>(); }
    /// The Panel of the element of that name (fails the test when missing).
    engine::Panel& PanelNamed(const std::string& name);
    /// True when the panel is clearly visible and takes presses.
    bool Shown(const std::string& panel);
    /// How many times a named sound was played since the install started.
    int Played(const std::string& name) const { return audio.PlayCount(name); }

private:
    std::unique_ptr<Install> ownInstall_;

public:
    Install& install;
    engine::DebugLog& log;
    engine::SilentAudioService& audio;
    engine::RandomSource random;
    /// The simulated ads of a `quickAds` or `appAds` launch (null otherwise).
    std::unique_ptr<engine::SimulatedAdService> adService;
    std::unique_ptr<engine::Scene> scenePtr;
    engine::Scene& scene;
    app::FrameStepper stepper;
    /// Content problems the build reported (none for the shipped content).
    std::vector<engine::ContentError> errors;

    game::GameManager* gm = nullptr;
    game::UIManager* screens = nullptr;
    game::EndManager* end = nullptr;
    game::EndHandler* counter = nullptr;
    game::AnimalManager* animals = nullptr;
    game::SettingsManager* settings = nullptr;
    game::SaveManager* save = nullptr;
    game::AdManager* ads = nullptr;
    game::AudioManager* sound = nullptr;

private:
    /// A launch on `shared`, or on an install of its own when that is null.
    GameHarness(Install* shared, HarnessOptions options);
    void FindManagers();
    /// A failed script played from the launch is written as a replay the app can show in a window.
    void WriteFailedReplay(std::string_view script, const std::vector<std::string>& failures) const;

    std::unique_ptr<sim::StateDump> dump_;
    HarnessOptions options_;
    std::vector<engine::PrefEntry> launchSave_;
    engine::DateTime launchTime_;
    bool playedFromLaunch_ = false;
};

}  // namespace game_test
