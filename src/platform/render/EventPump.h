#pragma once
// Reads the window's SDL events each frame: pointer, keys and a game controller's Start button go
// into Input (in reference pixels, through the letterbox), window commands (fullscreen, texture
// loss) go to the window, and lifecycle changes come back as AppEvents for the app to forward to the
// scene. Escape is only a key here: the game decides what it means.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Input.h"
#include "platform/render/AppEvent.h"
#include "platform/render/AppEventSource.h"

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_ControllerButtonEvent;
struct _SDL_GameController;
struct SDL_WindowEvent;
struct SDL_TouchFingerEvent;

namespace engine {

class WindowBackend;
class DebugLog;

/// Translates SDL events for one window.
class EventPump : public AppEventSource {
public:
    /// Pumps events for `window` into `input` and opens game controllers as they appear; window,
    /// input and log (which may be null) must outlive the pump.
    EventPump(WindowBackend& window, Input& input, DebugLog* log = nullptr);
    ~EventPump() override;
    EventPump(const EventPump&) = delete;
    EventPump& operator=(const EventPump&) = delete;

    /// Handles every queued event; returns the lifecycle changes, each once until its opposite.
    std::vector<AppEvent> Poll() override;
    /// True between a Pause and the next Resume.
    bool Paused() const { return paused_; }
    /// False between a FocusLost and the next FocusGained.
    bool Focused() const { return focused_; }

private:
    void Handle(const SDL_Event& event, std::vector<AppEvent>& out);
    void HandleKey(const SDL_KeyboardEvent& key);
    void HandleWindow(const SDL_WindowEvent& window, std::vector<AppEvent>& out);
    void HandleFinger(const SDL_TouchFingerEvent& finger, uint32_t type);
    void HandleController(const SDL_ControllerButtonEvent& button);
    void OpenController(int deviceIndex);
    void CloseController(int32_t instanceId);
    void SetPaused(bool paused, std::vector<AppEvent>& out);
    void SetFocused(bool focused, std::vector<AppEvent>& out);
    void Quit(std::vector<AppEvent>& out);

    WindowBackend& window_;
    Input& input_;
    DebugLog* log_ = nullptr;
    bool controllersReady_ = false;
    std::vector<_SDL_GameController*> controllers_;
    bool paused_ = false;
    bool focused_ = true;
    bool quitSent_ = false;
    // Only the first finger down drives the pointer until it lifts.
    std::optional<int64_t> primaryFinger_;
};

}  // namespace engine
