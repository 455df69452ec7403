/*
 * Carries out device requests through SDL. The constructor starts the haptic subsystem and tries
 * to open one device; haptic_ is set only if that device also accepts rumble, so a non-null
 * pointer means Vibrate can try it. Failure at any of these steps leaves the object usable, with
 * vibrations logged instead.
 */
#include "platform/device/SdlDeviceServices.h"

#include <SDL.h>

#include "platform/core/DebugLog.h"

namespace engine {

namespace {

constexpr float kRumbleStrength = 0.6f;
constexpr Uint32 kRumbleMilliseconds = 200;

}  // namespace

// Owns the opened haptic device.
struct SdlDeviceServices::Haptic {
    SDL_Haptic* device = nullptr;
    ~Haptic() {
        if (device) SDL_HapticClose(device);
    }
};

SdlDeviceServices::SdlDeviceServices(DebugLog& log, std::vector<std::string> allowedUrls)
    : DeviceServices(log, std::move(allowedUrls)) {
    subsystemUp_ = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
    if (subsystemUp_) OpenRumble();
}

SdlDeviceServices::~SdlDeviceServices() {
    // The device has to close before its subsystem shuts down; left to member destruction, it
    // would close afterwards.
    haptic_.reset();
    if (subsystemUp_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void SdlDeviceServices::OpenRumble() {
    if (SDL_NumHaptics() <= 0) return;
    auto haptic = std::make_unique<Haptic>();
    haptic->device = SDL_HapticOpen(0);
    // If opening or rumble setup fails, the local owner closes whatever was opened and haptic_
    // stays null.
    if (haptic->device && SDL_HapticRumbleInit(haptic->device) == 0) haptic_ = std::move(haptic);
}

bool SdlDeviceServices::HasRumble() const { return haptic_ != nullptr; }

void SdlDeviceServices::Vibrate() {
    // A rumble that fails to play falls through to the log line, just as a missing device does.
    if (haptic_ && SDL_HapticRumblePlay(haptic_->device, kRumbleStrength, kRumbleMilliseconds) == 0) return;
    log().Write("VIBRATE");
}

PlatformKind SdlDeviceServices::Platform() const { return PlatformFromName(SDL_GetPlatform()); }

bool SdlDeviceServices::Launch(const std::string& url) {
    // SDL starts the system's opener with the address as one argument; no shell parses it.
    if (SDL_OpenURL(url.c_str()) == 0) {
        log().Write("OPEN URL " + url);
        return true;
    }
    log().Warn("OPEN URL failed for " + url + ": " + SDL_GetError());
    return false;
}

}  // namespace engine
