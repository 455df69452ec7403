#pragma once
// A small game scene for the runner and chaser tests: the real hub, screens, tallies, level streamer
// (no chunks), roster, sound player and a runner cloned from its real template onto a course of
// plain ground boxes, with the real chaser template wired as the hub's chaser.

#include <memory>
#include <string>

#include "app/FrameStepper.h"
#include "game/collection/AnimalManager.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/UIManager.h"
#include "game/run/EndManager.h"
#include "game/run/GameManager.h"
#include "game/runner/Player.h"
#include "game/world/LevelManager.h"
#include "platform/audio/SilentAudioService.h"
#include "platform/core/DebugLog.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "scene/runner/RunnerDef.h"

namespace runner_test {

/// One frame of the headless loop.
inline constexpr float kFrame = 1.0f / 60.0f;

/// The default runner of a kind.
scene::RunnerDef RunnerOf(game::Player::MyCharacter kind);

/// The scene and handles to what the runner tests look at.
struct RunnerFixture {
    /// A scene whose runner is the default runner of the kind at x = 0.5, on ground from x = -5 to
    /// x = 300 (top at y = 0) whose first frame has run; without flat ground the test lays its own
    /// course and then calls Begin.
    explicit RunnerFixture(game::Player::MyCharacter kind = game::Player::MyCharacter::Chicken, bool flatGround = true);

    /// Runs the first frame: every Start, three hearts and the start screen.
    void Begin() { stepper.Step(kFrame); }
    /// Adds a solid ground box on the "Ground" layer whose top is at y = top.
    engine::GameObject& AddGround(float fromX, float toX, float top = 0.0f);
    /// Ticks whole frames for about `seconds` of unscaled time.
    void RunFor(float seconds);
    /// Ticks until the condition holds or the time runs out; true when it held.
    template <class Condition>
    bool RunUntil(float seconds, Condition condition) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
            if (condition()) return true;
            RunFor(kFrame);
        }
        return condition();
    }
    /// GameStart and one frame.
    void StartRun();
    /// The live chaser, or nullptr.
    engine::GameObject* Chaser() const { return scene.FindWithTag("Chaser"); }
    /// How many times a named sound was played.
    int Played(const std::string& name) const { return audio.PlayCount(name); }
    /// The runner's body.
    engine::Rigidbody2D& Body() const { return *runner->GetComponent<engine::Rigidbody2D>(); }

    engine::DebugLog log;
    std::unique_ptr<engine::PreferencesStore> prefs;
    engine::SilentAudioService audio;
    std::unique_ptr<engine::Scene> scenePtr;
    engine::Scene& scene;
    /// Steps frames in the app's order.
    app::FrameStepper stepper{scene};
    engine::Template runnerTemplate;
    engine::Template chaserTemplate;

    game::GameManager* gm = nullptr;
    game::UIManager* ui = nullptr;
    game::EndManager* end = nullptr;
    game::LevelManager* lvl = nullptr;
    game::AnimalManager* animals = nullptr;
    game::Player* player = nullptr;
    engine::GameObject* runner = nullptr;
    engine::GameObject* startMarker = nullptr;

private:
    void BuildManagers();
    void BuildRunner();
};

}  // namespace runner_test
