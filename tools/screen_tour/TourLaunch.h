#pragma once
// One launch of the game for the screen tour: the real scene on services of its own (an in-memory
// store filled first, a fixed clock, silent audio, the headless device, the shipped strings, the
// simulated ads watched to their end), stepped by the app's frame stepper through a script. Its
// "screenshot NAME" commands keep the frame on screen then, as draw commands, under that name.

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/FrameStepper.h"
#include "platform/ads/SimulatedAdService.h"
#include "platform/audio/SilentAudioService.h"
#include "platform/core/Clock.h"
#include "platform/core/DebugLog.h"
#include "platform/core/DrawList.h"
#include "platform/core/RandomSource.h"
#include "platform/device/HeadlessDeviceServices.h"
#include "platform/localization/JsonLocalizationService.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/render/WorldPass.h"
#include "platform/scene/Scene.h"

namespace tools {

/// A frame kept by the tour, with the name its script gave it.
struct TourFrame {
    std::string name;
    engine::DrawList frame;
};

/// A fresh game, headless, in one language.
class TourLaunch {
public:
    /// Stored values the game reads as it starts (the language, a played tutorial, unlocks...).
    using Stored = std::vector<std::pair<std::string, int>>;

    TourLaunch(const std::filesystem::path& contentDir, const Stored& stored, uint64_t seed);
    ~TourLaunch();

    /// Plays a script to its last command; the frames it asked for are appended to `frames`.
    /// Returns the script's failures (empty when everything ran).
    std::vector<std::string> Play(const std::string& script, std::vector<TourFrame>& frames);
    /// The scene, for a stop that sets something up by hand.
    engine::Scene& Scene() { return *scene_; }
    /// Content problems the build reported.
    const std::vector<engine::ContentError>& Errors() const { return errors_; }

private:
    engine::DrawList Frame();

    engine::DebugLog log_;
    engine::ManualClock clock_;
    std::unique_ptr<engine::PreferencesStore> prefs_;
    engine::SilentAudioService audio_;
    engine::HeadlessDeviceServices device_;
    engine::JsonLocalizationService localization_{log_};
    engine::RandomSource random_;
    std::unique_ptr<engine::SimulatedAdService> ads_;
    std::unique_ptr<engine::Scene> scene_;
    std::unique_ptr<app::FrameStepper> stepper_;
    std::vector<engine::ContentError> errors_;
    engine::WorldPass worldPass_;
};

}  // namespace tools
