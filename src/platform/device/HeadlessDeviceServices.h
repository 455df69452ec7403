#pragma once
// The device for headless runs and tests: vibrations and opened addresses are only recorded and
// logged, so a run can be checked afterwards and nothing leaves the process.

#include <string>
#include <vector>

#include "platform/device/DeviceServices.h"

namespace engine {

/// Records what the game asked of the device.
class HeadlessDeviceServices : public DeviceServices {
public:
    /// Takes the log and the allow-list.
    using DeviceServices::DeviceServices;

    /// Counts the vibration and logs "VIBRATE".
    void Vibrate() override;
    /// The platform the game was built for.
    PlatformKind Platform() const override;

    /// How many vibrations were asked for.
    int VibrationCount() const { return vibrations_; }
    /// The allowed addresses that were "opened", in order.
    const std::vector<std::string>& OpenedUrls() const { return opened_; }

protected:
    /// Records and logs the address instead of opening it.
    bool Launch(const std::string& url) override;

private:
    int vibrations_ = 0;
    std::vector<std::string> opened_;
};

}  // namespace engine
