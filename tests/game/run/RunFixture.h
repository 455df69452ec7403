#pragma once
// A small game scene with the real run components: the hub, the screens with every panel the run
// touches, the tallies, the level streamer (no chunks), settings, roster entry, save store, ad
// bookkeeping, the sound player with the named sounds, and one runner on a floor.

#include <memory>
#include <string>

#include "app/FrameStepper.h"
#include "game/collection/AnimalManager.h"
#include "game/collection/AnimalPicture.h"
#include "game/economy/AdManager.h"
#include "game/persistence/SaveManager.h"
#include "game/persistence/SettingsManager.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/UIManager.h"
#include "game/run/EndManager.h"
#include "game/run/GameManager.h"
#include "game/runner/Player.h"
#include "game/world/CollectibleManager.h"
#include "game/world/LevelManager.h"
#include "platform/animation/Animator.h"
#include "platform/audio/SilentAudioService.h"
#include "platform/core/DebugLog.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UIButton.h"

namespace run_test {

/// One frame of the headless loop.
inline constexpr float kFrame = 1.0f / 60.0f;

/// The scene and handles to every component the run tests look at.
struct RunFixture {
    RunFixture();

    /// Ticks whole frames for about `seconds` of unscaled time.
    void RunFor(float seconds);
    /// Plays the run from the start screen: GameStart and one frame.
    void StartRun();
    /// How many times a named sound was played since the scene started.
    int Played(const std::string& name) const { return audio.PlayCount(name); }
    /// The int stored under a key (-1 when absent).
    int Stored(const std::string& key) const { return prefs->HasKey(key) ? prefs->GetInt(key) : -1; }

    engine::DebugLog log;
    std::unique_ptr<engine::PreferencesStore> prefs;
    engine::SilentAudioService audio;
    std::unique_ptr<engine::Scene> scenePtr;
    engine::Scene& scene;
    /// Steps frames in the app's order.
    app::FrameStepper stepper{scene};

    game::GameManager* gm = nullptr;
    game::UIManager* ui = nullptr;
    game::EndManager* end = nullptr;
    game::LevelManager* lvl = nullptr;
    game::SettingsManager* settings = nullptr;
    game::AnimalManager* animals = nullptr;
    game::AnimalPicture* picture = nullptr;
    game::CollectibleManager* coll = nullptr;
    game::SaveManager* save = nullptr;
    game::AdManager* ads = nullptr;
    game::AudioManager* sound = nullptr;
    game::Player* player = nullptr;
    engine::GameObject* runner = nullptr;
    engine::Animator* runnerAnim = nullptr;
    engine::Rigidbody2D* runnerBody = nullptr;
    engine::GameObject* camera = nullptr;
    engine::GameObject* startMarker = nullptr;
    engine::UIButton* respawnButton = nullptr;

private:
    engine::GameObject& Element(const std::string& name);
    engine::Panel& NewPanel(const std::string& name);
    engine::UIText& NewText(const std::string& name);
    engine::Animator& NewAnimator(const std::string& name);
    void BuildScreens();
    void BuildManagers();
    void BuildRunner();
    engine::GameObject* uiRoot_ = nullptr;
};

}  // namespace run_test
