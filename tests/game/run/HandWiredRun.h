#pragma once
// A small game scene wired by hand with the real run components: the hub, the screens with every
// panel the run touches (their animators have no states, so a trigger stays set for the test to
// see), the tallies, the level streamer (no chunks), settings, roster entry, save store, ad
// bookkeeping, the sound player with the named sounds, and one runner on a floor at a start marker
// of known place. For the few cases that look at one component in isolation; the rest of the run
// tests use RunFixture, the real scene.

#include <memory>
#include <string>

#include "RunHandles.h"
#include "app/FrameStepper.h"
#include "platform/audio/SilentAudioService.h"
#include "platform/core/DebugLog.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"

namespace run_test {

/// The hand-wired scene and handles to every component the run tests look at.
struct HandWiredRun : RunHandles {
    HandWiredRun();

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

private:
    engine::GameObject& Element(const std::string& name);
    engine::Panel& NewPanel(const std::string& name);
    engine::UIText& NewText(const std::string& name);
    engine::Animator& NewAnimator(const std::string& name);
    void BuildScreens();
    void BuildManagers();
    void BuildRunner();
    engine::GameObject* uiRoot_ = nullptr;
    /// The chaser the run spawns a few seconds in.
    engine::Template chaserTemplate_;
};

}  // namespace run_test
