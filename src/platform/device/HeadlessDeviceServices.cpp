/*
 * Records device requests in memory and in the log instead of carrying them out. Launch runs
 * behind the allow-list check in OpenUrl, so the recorded addresses leave out refused ones.
 */
#include "platform/device/HeadlessDeviceServices.h"

#include "platform/core/DebugLog.h"

namespace engine {

void HeadlessDeviceServices::Vibrate() {
    ++vibrations_;
    log().Write("VIBRATE");
}

PlatformKind HeadlessDeviceServices::Platform() const {
#if defined(__ANDROID__)
    // Must be tested before __linux__, because Android compilers define that macro too.
    return PlatformKind::Android;
#elif defined(__linux__)
    return PlatformKind::Linux;
#elif defined(_WIN32)
    return PlatformKind::Windows;
#elif defined(__APPLE__)
    return PlatformKind::MacOS;
#elif defined(__EMSCRIPTEN__)
    return PlatformKind::WebGL;
#else
    return PlatformKind::Other;
#endif
}

bool HeadlessDeviceServices::Launch(const std::string& url) {
    opened_.push_back(url);
    log().Write("OPEN URL " + url);
    return true;
}

}  // namespace engine
