#pragma once
// One run of critterdash: the services, the scene, the frame loop in a window or headless, the
// script, and the quit path that saves before leaving.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/AppOptions.h"
#include "app/AppServices.h"
#include "app/FrameStepper.h"
#include "app/ReplayFile.h"
#include "platform/core/Clock.h"
#include "platform/core/DrawList.h"
#include "platform/core/Input.h"
#include "platform/render/WorldPass.h"
#include "platform/scene/Scene.h"
#include "sim/ScriptRunner.h"
#include "sim/StateDump.h"

namespace engine {
class RenderBackend;
class WindowBackend;
class EventPump;
class FramePacer;
}  // namespace engine

namespace app {

class ScriptHost;
class DailyRecorder;
class SessionRecorder;
class SessionPlayback;
class StateHashWriter;
class FrameTimeLog;
class SoundMaker;

/// The app: builds everything from the options and runs frames until it is told to stop.
class Application {
public:
    explicit Application(AppOptions options);
    ~Application();

    /// Runs to the end; returns the process exit code (0 fine, 1 failed expectations, 2 bad script).
    int Run();
    /// The scene as Run left it, for a caller that reads what the session did (null before Run built it).
    const engine::Scene* SceneAfterRun() const { return scene_.get(); }

private:
    bool LoadScript();
    /// Says once that a replayed script's dump and screenshot commands write nothing.
    void SayReplayWritesNoScriptFiles() const;
    /// How the script's dumps are written: to their files, or nowhere in a replay.
    sim::ScriptRunner::DumpWriter ScriptDumpWriter() const;
    /// The script's text from its file or the replay ("" without a script).
    std::string ScriptText() const;
    bool Scripted() const;
    /// Puts the recorder, the replay and the state digest in place; false when a file cannot be opened.
    bool StartSession();
    /// The session's state as a recording starts from it (content version, seed, clock, save, script).
    ReplayFile SessionStart() const;
    /// Takes the window's events from `pump`, through the daily run's recorder, which records a daily run
    /// while it is played; the daily run keeps its best tries beside the save and shares from there.
    void ConnectDailyRecording(engine::AppEventSource* pump);
    /// A daily run being recorded was changed by something other than input (`why`): it is not kept.
    void SpoilDailyRecording(const std::string& why);
    /// `handler`, after it spoils a daily run's recording (see SpoilDailyRecording).
    sim::ScriptRunner::ExtraHandler SpoilingDailyRecording(std::string why, sim::ScriptRunner::ExtraHandler handler);
    /// A replayed daily run's start: the game's first frame, then the day's run.
    void StartReplayedDailyRun();
    /// The next frame's length: the replay's, the fixed headless one, or the time since the last frame.
    float NextFrameDelta();
    /// A PNG of the frame on screen (drawn offscreen when headless); false when it could not be written.
    bool SaveScreenshot(const std::string& file);
    /// With a sound device, has the sounds made on a worker while the window opens and the scene is built.
    void StartMakingSounds();
    void OpenDisplay();
    void BuildScene();
    void RegisterDumpSections();
    bool ShouldStop() const;
    /// Fills the draw list with the frame the scene shows now.
    void BuildFrame();
    void DrawFrame(engine::RenderBackend& backend);
    /// Applies the display mode the game asked for and tells it the mode the window is in.
    void SyncDisplayMode();
    /// Shows the frame in the window when it changed, then waits for the next frame's slot.
    void ShowWindowedFrame();
    /// Opens the frame time log when one was asked for; false when it cannot be written.
    bool OpenFrameTimes();
    /// Says once how the frames are paced.
    void LogPacing();
    /// Says how long after the start the first frame was presented.
    void SayFirstPresent();
    /// Seconds on the high-resolution clock.
    static double Seconds();
    int Finish();

    AppOptions options_;
    AppServices services_;
    // Declared before the scene, so it stops (after the clip in hand) once the scene is gone.
    std::unique_ptr<SoundMaker> soundMaker_;
    std::unique_ptr<engine::Scene> scene_;
    std::unique_ptr<engine::WindowBackend> window_;
    std::unique_ptr<engine::EventPump> events_;
    std::unique_ptr<engine::FramePacer> pacer_;
    std::unique_ptr<FrameStepper> stepper_;
    std::unique_ptr<sim::StateDump> dump_;
    std::unique_ptr<ScriptHost> host_;
    std::unique_ptr<sim::ScriptRunner> script_;
    std::vector<sim::ScriptCommand> commands_;
    std::unique_ptr<SessionRecorder> recorder_;
    std::unique_ptr<DailyRecorder> dailyRecorder_;
    std::unique_ptr<SessionPlayback> playback_;
    std::unique_ptr<StateHashWriter> stateHash_;
    std::unique_ptr<FrameTimeLog> frameTimes_;
    // What the window writes during a replay lands here, away from the game.
    engine::Input ignoredInput_;
    uint64_t lastFrameCounter_ = 0;
    bool firstPresentSaid_ = false;
    engine::DateTime sessionStart_;
    std::vector<std::string> startLog_;
    engine::WorldPass worldPass_;
    engine::DrawList drawList_;
};

}  // namespace app
