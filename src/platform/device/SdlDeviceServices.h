#pragma once
// The device through SDL: the browser via SDL_OpenURL, rumble on the first haptic device when there
// is one (else a "VIBRATE" log line), and the platform SDL reports.

#include <memory>

#include "platform/device/DeviceServices.h"

namespace engine {

/// The real device.
class SdlDeviceServices : public DeviceServices {
public:
    /// Starts SDL's haptic support and opens the first rumble device, if any.
    SdlDeviceServices(DebugLog& log, std::vector<std::string> allowedUrls);
    /// Closes the haptic device.
    ~SdlDeviceServices() override;
    /// Owns a device handle, so it is not copied.
    SdlDeviceServices(const SdlDeviceServices&) = delete;
    SdlDeviceServices& operator=(const SdlDeviceServices&) = delete;

    /// Rumbles briefly, or logs "VIBRATE" without a rumble device.
    void Vibrate() override;
    /// The platform SDL reports.
    PlatformKind Platform() const override;
    /// True when a haptic device was found and accepts rumble.
    bool HasRumble() const;

protected:
    /// Opens the address with SDL_OpenURL.
    bool Launch(const std::string& url) override;

private:
    struct Haptic;
    void OpenRumble();

    bool subsystemUp_ = false;
    std::unique_ptr<Haptic> haptic_;
};

}  // namespace engine
