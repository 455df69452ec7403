#pragma once
// One frame of the game in the order the app runs it, in a window, headless or under test: audio
// begins its frame, window events (pause, focus, quit), script commands due by this frame's
// unscaled start time, the ad overlay takes the pointer when it shows, services advance, then the
// scene's tick (whose end-of-frame hooks flush the preferences), then the quit check. The lifecycle that the window's
// events and a script's commands drive (pause, focus, the quit path) lives here too, so every caller gets the same one.

#include <functional>

#include "platform/core/Input.h"

namespace engine {
class AppEventSource;
class Scene;
}  // namespace engine
namespace sim {
class ScriptRunner;
}

namespace app {

/// Steps a scene frame by frame with the services it was built on.
class FrameStepper {
public:
    /// Steps `scene`, reaching the services through the scene (missing ones are skipped); a
    /// frame's preference changes reach the database in one transaction at its end.
    explicit FrameStepper(engine::Scene& scene);

    /// The window's events, polled at the start of each frame (none when headless).
    void SetEventPump(engine::AppEventSource* events) { events_ = events; }
    /// The script whose due commands run in each frame (none without a script).
    void SetScript(sim::ScriptRunner* script) { script_ = script; }
    /// Hears every input written at the start of each frame, by the window's events and the script
    /// (not what components write during the frame's tick).
    void SetInputListener(std::function<void(const engine::InputWrite&)> hear) { hearInput_ = std::move(hear); }

    /// Runs one frame of `unscaledDelta` seconds.
    void Step(float unscaledDelta);

    /// The app goes to the background (true) or comes back (false); saves when it leaves.
    void SetPaused(bool paused);
    /// The app loses or regains input focus; saves when focus is lost.
    void SetFocused(bool focused);
    /// Quits as the game's quit control does (the window's close, the script's quit).
    void QuitThroughGame();
    /// Asks the app to quit through the quit path at the end of this frame.
    void RequestQuit() { quitRequested_ = true; }
    /// True once a quit was asked for: by the app, the scene or the device.
    bool QuitRequested() const;
    /// The quit path, once: every component hears it, then the save reaches the database.
    void Quit();

private:
    void HandleWindowEvents();
    void RouteInputToAd();
    void PumpServices(float unscaledDelta);
    void FlushPrefs();
    void FlushPrefsInBackground();

    engine::Scene& scene_;
    engine::AppEventSource* events_ = nullptr;
    sim::ScriptRunner* script_ = nullptr;
    std::function<void(const engine::InputWrite&)> hearInput_;
    bool paused_ = false;
    bool focused_ = true;
    bool quitRequested_ = false;
    bool quitDone_ = false;
};

}  // namespace app
