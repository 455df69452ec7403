/*
 * Gates the opening of web addresses and maps platform names to and from an enum. OpenUrl hands an
 * address to the subclass's Launch only after IsAllowed finds it in the list taken at
 * construction; a refusal is logged and returns false before Launch is reached. The platform
 * helpers are static and use no object state.
 */
#include "platform/device/DeviceServices.h"

#include <algorithm>

#include "platform/core/DebugLog.h"

#ifndef CD_VERSION
#define CD_VERSION "0.0.0"
#endif

namespace engine {

DeviceServices::DeviceServices(DebugLog& log, std::vector<std::string> allowedUrls)
    : log_(log), allowedUrls_(std::move(allowedUrls)) {}

bool DeviceServices::IsAllowed(const std::string& url) const {
    // Whole strings are compared, so a listed address with a different case, an added slash or a
    // query is refused. An empty address is refused even if the list contains one.
    return !url.empty() && std::find(allowedUrls_.begin(), allowedUrls_.end(), url) != allowedUrls_.end();
}

bool DeviceServices::OpenUrl(const std::string& url) {
    if (!IsAllowed(url)) {
        log_.Write("OPEN URL refused (not on the allow-list): " + url);
        return false;
    }
    return Launch(url);
}

std::string DeviceServices::AppVersion() { return CD_VERSION; }

// Matching is exact and case-sensitive; a name not listed here becomes Other.
PlatformKind DeviceServices::PlatformFromName(const std::string& sdlName) {
    if (sdlName == "Linux") return PlatformKind::Linux;
    if (sdlName == "Windows" || sdlName == "WinRT") return PlatformKind::Windows;
    if (sdlName == "Mac OS X" || sdlName == "macOS") return PlatformKind::MacOS;
    if (sdlName == "Android") return PlatformKind::Android;
    if (sdlName == "iOS") return PlatformKind::IPhone;
    if (sdlName == "Emscripten") return PlatformKind::WebGL;
    return PlatformKind::Other;
}

const char* DeviceServices::PlatformName(PlatformKind kind) {
    switch (kind) {
        case PlatformKind::Linux:
            return "Linux";
        case PlatformKind::Windows:
            return "Windows";
        case PlatformKind::MacOS:
            return "MacOS";
        case PlatformKind::Android:
            return "Android";
        case PlatformKind::IPhone:
            return "IPhone";
        case PlatformKind::WebGL:
            return "WebGL";
        case PlatformKind::Other:
            // Leaves the switch so that Other and a value outside the enum share the final return.
            break;
    }
    return "Other";
}

}  // namespace engine
