#pragma once
// The real game scene for the sound tests (the shared harness), stopped before its first frame until
// Begin() runs, on the silent audio service, whose voices end when their clip's length has passed.

#include <functional>
#include <string>

#include "support/GameHarness.h"

namespace sound_test {

using game_test::kFrame;

/// A game scene as the app builds it, stopped before its first frame.
struct SoundScene : game_test::GameHarness {
    /// Builds the scene; `beforeLoad` may store values first (the save store reads them on creation).
    explicit SoundScene(const std::function<void(engine::PreferencesStore&)>& beforeLoad = {})
        : GameHarness({.beforeLoad = beforeLoad, .firstFrame = false}) {}

    /// Runs the first frame (every Start: the theme starts here when music is on).
    void Begin() { Step(); }
    /// How many voices are sounding the named clip now.
    int VoicesPlaying(const std::string& name) const;
    /// True when the log holds a line containing the text.
    bool Logged(const std::string& text) const { return log.Contains(text); }
};

}  // namespace sound_test
