#pragma once
// What the game asks of the device it runs on. Web addresses open only when they are on the
// allow-list given at start-up; anything else is refused and logged, and never reaches a shell.

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class DebugLog;

/// The operating system family the game runs on.
enum class PlatformKind { Linux, Windows, MacOS, Android, IPhone, WebGL, Other };

/// Vibration, links, version, platform, the display mode and the quit request.
class DeviceServices {
public:
    /// Takes the log refusals and actions go to, and the only addresses OpenUrl may open.
    DeviceServices(DebugLog& log, std::vector<std::string> allowedUrls);
    /// Services are owned and deleted through this interface.
    virtual ~DeviceServices() = default;

    /// Gives a short vibration (or its stand-in).
    virtual void Vibrate() = 0;
    /// Opens an allowed address in the browser; false when refused or when opening failed.
    bool OpenUrl(const std::string& url);
    /// True when the address is on the allow-list, exactly.
    bool IsAllowed(const std::string& url) const;
    /// The game's version, "major.minor.patch".
    static std::string AppVersion();
    /// The platform the game runs on.
    virtual PlatformKind Platform() const = 0;
    /// Asks the app to quit at the end of the frame.
    void RequestQuit() { quitRequested_ = true; }
    /// True once quitting was asked for.
    bool QuitRequested() const { return quitRequested_; }
    /// Asks for fullscreen (true) or a window; the app applies it to its window between frames.
    void RequestFullscreen(bool on) {
        fullscreen_ = on;
        fullscreenRequest_ = on;
    }
    /// The display mode asked for since the last call, once (the app takes it to apply it).
    std::optional<bool> TakeFullscreenRequest() { return std::exchange(fullscreenRequest_, std::nullopt); }
    /// The app tells the mode its window is in (a key can switch it, or the system can refuse).
    void ReportFullscreen(bool on) { fullscreen_ = on; }
    /// True in fullscreen: as last reported, or as asked for where no window reports.
    bool Fullscreen() const { return fullscreen_; }

    /// The platform an SDL platform name stands for ("Linux", "Mac OS X", "iOS", "Emscripten", ...).
    static PlatformKind PlatformFromName(const std::string& sdlName);
    /// A short name for the platform ("Linux", "IPhone", ...), for logs and the dump.
    static const char* PlatformName(PlatformKind kind);

protected:
    /// Opens an address already checked against the allow-list.
    virtual bool Launch(const std::string& url) = 0;
    /// The log actions are written to.
    DebugLog& log() const { return log_; }

private:
    DebugLog& log_;
    std::vector<std::string> allowedUrls_;
    bool quitRequested_ = false;
    bool fullscreen_ = false;
    std::optional<bool> fullscreenRequest_;
};

}  // namespace engine
