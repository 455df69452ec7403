#include "app/AppServices.h"

#include <SDL.h>

#include <filesystem>
#include <iostream>

#include "app/AdOverlayText.h"
#include "app/ReplayFile.h"
#include "platform/ads/SimulatedAdService.h"
#include "platform/audio/MixerAudioService.h"
#include "platform/audio/SilentAudioService.h"
#include "platform/core/Clock.h"
#include "platform/core/DebugLog.h"
#include "platform/core/Input.h"
#include "platform/core/RandomSource.h"
#include "platform/device/HeadlessDeviceServices.h"
#include "platform/device/SdlDeviceServices.h"
#include "platform/localization/JsonLocalizationService.h"
#include "platform/prefs/PreferencesStore.h"
#include "scene/content/LinksContent.h"
#include "scene/economy/EconomyContent.h"

namespace app {

namespace {
// The save database's file name inside the save folder.
constexpr const char* kSaveFileName = "critterdash.db";
}  // namespace

AppServices::AppServices(const AppOptions& options)
    : log_(std::make_unique<engine::DebugLog>()),
      random_(std::make_unique<engine::RandomSource>(options.seed)),
      clock_(MakeClock(options)),
      input_(std::make_unique<engine::Input>()) {
    // The app keeps only the recent history; tests capture everything with their own log.
    log_->SetCaptureAll(false);
    log_->SetEcho(!options.headless || std::getenv("CD_LOG_ECHO") != nullptr);

    savePath_ = ResolveSavePath(options);
    if (options.replay) {
        // A replay starts from the recorded save and never touches the player's own.
        savePath_.clear();
        prefs_ = engine::PreferencesStore::InMemory(*log_);
        RestoreSave(options.replay->save);
    } else {
        prefs_ = savePath_.empty() ? engine::PreferencesStore::InMemory(*log_)
                                   : engine::PreferencesStore::OpenFile(savePath_, *log_, clock_.get());
    }

    if (!options.headless) audio_ = engine::MixerAudioService::Create(*log_);
    if (!audio_) audio_ = std::make_unique<engine::SilentAudioService>();

    std::vector<engine::ContentError> errors;
    const auto links = scene::LinksContent::Load(options.contentDir, errors);
    for (const auto& e : errors) log_->Warn("CONTENT: " + e.ToString());
    errors.clear();
    if (options.headless)
        device_ = std::make_unique<engine::HeadlessDeviceServices>(*log_, links.Addresses());
    else
        device_ = std::make_unique<engine::SdlDeviceServices>(*log_, links.Addresses());

    auto localization = std::make_unique<engine::JsonLocalizationService>(*log_);
    localization->StartInitialization((std::filesystem::path(options.contentDir) / "strings").string());
    localization_ = std::move(localization);

    // The simulated ads behave as content/ads.json says; headless runs have nobody to close an ad.
    engine::SimulatedAdService::Settings adSettings = scene::AdsContent::Load(options.contentDir, errors).simulated;
    for (const auto& e : errors) log_->Warn("CONTENT: " + e.ToString());
    adSettings.autoComplete = options.replay ? options.replay->headless : options.headless;
    auto ads = std::make_unique<engine::SimulatedAdService>(*log_, adSettings);
    ShowAdOverlayInPlayersLanguage(*ads, *localization_);
    ads_ = std::move(ads);
}

AppServices::~AppServices() = default;

std::unique_ptr<engine::Clock> AppServices::MakeClock(const AppOptions& options) {
    // A recorded session's clock starts at the wall clock and then follows the game's own time,
    // so its replay sees the same dates at the same frames.
    if (options.replay) {
        const auto start = engine::DateTime::Parse(options.replay->startTime);
        return std::make_unique<engine::ManualClock>(start.value_or(engine::DateTime{}));
    }
    if (!options.recordFile.empty()) return std::make_unique<engine::ManualClock>(engine::SystemClock().Now());
    return std::make_unique<engine::SystemClock>();
}

engine::ManualClock* AppServices::SessionClock() const { return dynamic_cast<engine::ManualClock*>(clock_.get()); }

void AppServices::RestoreSave(const std::vector<engine::PrefEntry>& save) {
    for (const engine::PrefEntry& e : save) {
        if (e.type == engine::PrefEntry::Type::Int) prefs_->SetInt(e.key, e.intValue);
        if (e.type == engine::PrefEntry::Type::Float) prefs_->SetFloat(e.key, e.floatValue);
        if (e.type == engine::PrefEntry::Type::String) prefs_->SetString(e.key, e.stringValue);
    }
    prefs_->Flush();
}

std::string AppServices::ResolveSavePath(const AppOptions& options) const {
    if (!options.saveDir.empty()) return (std::filesystem::path(options.saveDir) / kSaveFileName).string();
    // A headless run with no save folder keeps its progress in memory: tests never touch a player's save.
    if (options.headless) {
        log_->Write("PREFS: headless without --save-dir, progress is kept in memory and lost when the game closes");
        return {};
    }
    char* pref = SDL_GetPrefPath("CritterDash", "CritterDash");
    if (!pref) {
        log_->Warn(std::string("PREFS: no user data folder (") + SDL_GetError() + "), progress is kept in memory");
        return {};
    }
    std::string path = (std::filesystem::path(pref) / kSaveFileName).string();
    SDL_free(pref);
    return path;
}

engine::Services AppServices::View() const {
    engine::Services s;
    s.log = log_.get();
    s.random = random_.get();
    s.clock = clock_.get();
    s.input = input_.get();
    s.prefs = prefs_.get();
    s.audio = audio_.get();
    s.localization = localization_.get();
    s.ads = ads_.get();
    s.device = device_.get();
    return s;
}

}  // namespace app
