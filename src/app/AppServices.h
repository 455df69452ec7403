#pragma once
// The services of one app run, made for the windowed game or for the headless simulator.

#include <memory>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "platform/prefs/PrefEntry.h"
#include "platform/scene/Services.h"

namespace engine {
class ManualClock;
}

namespace app {

/// Owns every service; the scene sees them through View().
class AppServices {
public:
    /// Creates the services: real devices in a window, recording stand-ins when headless.
    explicit AppServices(const AppOptions& options);
    ~AppServices();
    AppServices(const AppServices&) = delete;
    AppServices& operator=(const AppServices&) = delete;

    /// Pointers for the scene.
    engine::Services View() const;

    engine::DebugLog& log() const { return *log_; }
    engine::PreferencesStore& prefs() const { return *prefs_; }
    engine::AudioService& audio() const { return *audio_; }
    engine::DeviceServices& device() const { return *device_; }
    engine::AdService* ads() const { return ads_.get(); }
    engine::Input& input() const { return *input_; }
    /// Where the save database lives (empty for an in-memory store).
    const std::string& SavePath() const { return savePath_; }
    /// The clock a recorded or replayed session moves with the game's time (null otherwise).
    engine::ManualClock* SessionClock() const;
    engine::Clock& clock() const { return *clock_; }

private:
    std::string ResolveSavePath(const AppOptions& options) const;
    static std::unique_ptr<engine::Clock> MakeClock(const AppOptions& options);
    void RestoreSave(const std::vector<engine::PrefEntry>& save);

    std::unique_ptr<engine::DebugLog> log_;
    std::unique_ptr<engine::RandomSource> random_;
    std::unique_ptr<engine::Clock> clock_;
    std::unique_ptr<engine::Input> input_;
    std::unique_ptr<engine::PreferencesStore> prefs_;
    std::unique_ptr<engine::AudioService> audio_;
    std::unique_ptr<engine::LocalizationService> localization_;
    std::unique_ptr<engine::AdService> ads_;
    std::unique_ptr<engine::DeviceServices> device_;
    std::string savePath_;
};

}  // namespace app
