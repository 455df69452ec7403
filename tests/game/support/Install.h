#pragma once
// What stays on the device between launches of the game: the log, a clock the test sets, the
// preferences store (in memory unless a test opens a file), the silent audio and the headless
// device (allowed to open the game's fixed links) and the shipped string tables, ready at the first
// frame. A test fills or reads the store around launches, as a player's phone keeps it.

#include <memory>
#include <set>
#include <string>

#include "platform/audio/SilentAudioService.h"
#include "platform/core/Clock.h"
#include "platform/core/DebugLog.h"
#include "platform/device/HeadlessDeviceServices.h"
#include "platform/localization/JsonLocalizationService.h"
#include "platform/prefs/PreferencesStore.h"

namespace game_test {

/// 2026-03-14 12:00:00, where every install's clock starts.
engine::DateTime Noon();

/// A store, a clock, audio and a device kept across launches of the game scene.
struct Install {
    Install();

    /// Every key in the store.
    std::set<std::string> Keys() const;

    engine::DebugLog log;
    engine::ManualClock clock{Noon()};
    std::unique_ptr<engine::PreferencesStore> prefs;
    engine::SilentAudioService audio;
    engine::HeadlessDeviceServices device;
    engine::JsonLocalizationService localization{log};
};

}  // namespace game_test
