#pragma once
// The services a scene's components reach, injected at start-up so nothing needs a global.
// The scene supplies its own log, random source, clock and input when none are given.

namespace engine {

class DebugLog;
class RandomSource;
class Clock;
class Input;
class PreferencesStore;
class AudioService;
class LocalizationService;
class AdService;
class DeviceServices;

/// Pointers to the app's services; unset ones are null (the scene fills the core four).
struct Services {
    DebugLog* log = nullptr;
    RandomSource* random = nullptr;
    Clock* clock = nullptr;
    Input* input = nullptr;
    PreferencesStore* prefs = nullptr;
    AudioService* audio = nullptr;
    LocalizationService* localization = nullptr;
    AdService* ads = nullptr;
    DeviceServices* device = nullptr;
};

}  // namespace engine
