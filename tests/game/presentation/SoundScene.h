#pragma once
// The real game scene for the sound tests: built by the scene builder from the shipped content,
// headless and seeded, with an in-memory store that a test may fill before the scene loads, and the
// silent audio service, whose voices end when their clip's length has passed.

#include <functional>
#include <memory>
#include <string>

#include "game/persistence/SettingsManager.h"
#include "game/presentation/AudioManager.h"
#include "game/run/GameManager.h"
#include "platform/audio/SilentAudioService.h"
#include "platform/core/DebugLog.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/scene/Scene.h"

namespace sound_test {

/// One frame of the headless loop.
inline constexpr float kFrame = 1.0f / 60.0f;

/// A game scene as the app builds it, stopped before its first frame until Begin() runs.
struct SoundScene {
    /// Builds the scene; `beforeLoad` may store values first (the save store reads them on creation).
    explicit SoundScene(const std::function<void(engine::PreferencesStore&)>& beforeLoad = {});

    /// Runs the first frame (every Start: the theme starts here when music is on).
    void Begin() { RunFrames(1); }
    /// Ticks a number of frames, the audio clock moving with them.
    void RunFrames(int frames);
    /// Ticks whole frames for about `seconds`.
    void RunFor(float seconds) { RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    /// How many times a named sound was played since the scene started.
    int Played(const std::string& name) const { return audio.PlayCount(name); }
    /// How many voices are sounding the named clip now.
    int VoicesPlaying(const std::string& name) const;
    /// True when the log holds a line containing the text.
    bool Logged(const std::string& text) const;

    engine::DebugLog log;
    std::unique_ptr<engine::PreferencesStore> prefs;
    engine::SilentAudioService audio;
    std::unique_ptr<engine::Scene> scenePtr;
    engine::Scene& scene;
    game::GameManager* gm = nullptr;
    game::SettingsManager* settings = nullptr;
    game::AudioManager* player = nullptr;
};

}  // namespace sound_test
