#pragma once
// The real game scene for the run tests (the shared harness), with the run's components under the
// names the run tests use: the hub, the screens, the tallies, the level streamer, settings, the
// roster entry, save store, ad bookkeeping, the sound player and the runner at the start position.

#include <memory>
#include <string>

#include "RunHandles.h"
#include "support/GameHarness.h"

namespace run_test {

/// The real scene, its first frame run, and handles to what the run tests look at.
struct RunFixture : RunHandles {
    RunFixture();

    /// Ticks whole frames for about `seconds` of unscaled time.
    void RunFor(float seconds) { game.RunFor(seconds); }
    /// Plays the run from the start screen: GameStart and one frame.
    void StartRun();
    /// How many times a named sound was played since the scene started.
    int Played(const std::string& name) const { return audio.PlayCount(name); }
    /// The int stored under a key (-1 when absent).
    int Stored(const std::string& key) const { return prefs->HasKey(key) ? prefs->GetInt(key) : -1; }

    game_test::GameHarness game;
    engine::DebugLog& log;
    std::unique_ptr<engine::PreferencesStore>& prefs;
    engine::SilentAudioService& audio;
    engine::Scene& scene;
    app::FrameStepper& stepper;
};

}  // namespace run_test
