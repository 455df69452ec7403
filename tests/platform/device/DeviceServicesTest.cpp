/*
 * Checks the headless and SDL device services: opening links, vibration, platform names, version
 * and quit requests. Both are built with a log and a list of allowed addresses, and the link and
 * vibration tests read that log to see what happened. The headless one also records opened links
 * and vibrations, so these can be checked without a real device.
 */
#include <gtest/gtest.h>

#include "platform/core/DebugLog.h"
#include "platform/device/HeadlessDeviceServices.h"
#include "platform/device/SdlDeviceServices.h"

using namespace engine;

namespace {

const std::vector<std::string> kAllowed{"https://example.org/privacy", "https://example.org/more-games"};

}  // namespace

TEST(DeviceServices, OnlyAddressesOnTheAllowListOpen) {
    DebugLog log;
    HeadlessDeviceServices device(log, kAllowed);
    EXPECT_TRUE(device.OpenUrl("https://example.org/privacy"));
    // Near misses of an allowed address (a trailing slash, added text, other letter case, a letter
    // short), then an empty string and another scheme. They pass only if the address must match
    // exactly, not by prefix or without regard to case.
    for (const char* refused :
         {"https://example.org/privacy/", "https://example.org/privacy; rm -rf ~", "HTTPS://EXAMPLE.ORG/PRIVACY",
          "https://example.org/privac", "", "file:///etc/passwd"}) {
        SCOPED_TRACE(refused);
        EXPECT_FALSE(device.OpenUrl(refused));
    }
    EXPECT_EQ(device.OpenedUrls(), std::vector<std::string>{"https://example.org/privacy"});
    // One log line for each of the six refusals above.
    EXPECT_EQ(log.Count("OPEN URL refused"), 6u);
    EXPECT_TRUE(log.Contains("OPEN URL https://example.org/privacy"));
}

TEST(DeviceServices, SdlDeviceRefusesBeforeReachingTheSystem) {
    DebugLog log;
    SdlDeviceServices device(log, kAllowed);
    EXPECT_FALSE(device.OpenUrl("https://elsewhere.example/"));
    EXPECT_TRUE(log.Contains("OPEN URL refused (not on the allow-list): https://elsewhere.example/"));
}

TEST(DeviceServices, VibrationIsRecordedOrLoggedWithoutAHapticDevice) {
    DebugLog log;
    HeadlessDeviceServices headless(log, {});
    headless.Vibrate();
    headless.Vibrate();
    EXPECT_EQ(headless.VibrationCount(), 2);
    EXPECT_EQ(log.Count("VIBRATE"), 2u);

    DebugLog sdlLog;
    SdlDeviceServices sdl(sdlLog, {});
    sdl.Vibrate();
    // The machine running the test may or may not have a rumble device, so the log line is
    // expected exactly when there is none.
    EXPECT_EQ(sdlLog.Contains("VIBRATE"), !sdl.HasRumble());
}

TEST(DeviceServices, VersionPlatformAndQuit) {
    DebugLog log;
    SdlDeviceServices sdl(log, {});
    HeadlessDeviceServices headless(log, {});
    EXPECT_EQ(DeviceServices::AppVersion(), CD_VERSION);
    EXPECT_EQ(sdl.Platform(), PlatformKind::Linux);
    EXPECT_EQ(headless.Platform(), PlatformKind::Linux);
    EXPECT_FALSE(headless.QuitRequested());
    headless.RequestQuit();
    // RequestQuit leaves a flag to be read back; the process itself goes on.
    EXPECT_TRUE(headless.QuitRequested());
}

TEST(DeviceServices, SdlPlatformNamesMapToKinds) {
    struct Case {
        const char* name;
        PlatformKind kind;
    };
    // The names are the strings SDL reports for its platforms. Haiku has no kind of its own and
    // must fall to Other.
    for (Case c : {Case{"Linux", PlatformKind::Linux}, Case{"Windows", PlatformKind::Windows},
                   Case{"Mac OS X", PlatformKind::MacOS}, Case{"Android", PlatformKind::Android},
                   Case{"iOS", PlatformKind::IPhone}, Case{"Emscripten", PlatformKind::WebGL},
                   Case{"Haiku", PlatformKind::Other}}) {
        EXPECT_EQ(DeviceServices::PlatformFromName(c.name), c.kind) << c.name;
    }
    // The printed name follows the kind and not SDL's spelling, so "iOS" goes in and "IPhone"
    // comes out.
    EXPECT_STREQ(DeviceServices::PlatformName(PlatformKind::IPhone), "IPhone");
}
