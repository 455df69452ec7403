#pragma once
// One run of critterdash: the services, the scene, the frame loop in a window or headless, the
// script, and the quit path that saves before leaving.

#include <memory>
#include <optional>

#include "app/AppOptions.h"
#include "app/AppServices.h"
#include "app/FrameStepper.h"
#include "platform/core/DrawList.h"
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

/// The app: builds everything from the options and runs frames until it is told to stop.
class Application {
public:
    explicit Application(AppOptions options);
    ~Application();

    /// Runs to the end; returns the process exit code (0 fine, 1 failed expectations, 2 bad script).
    int Run();

private:
    bool LoadScript();
    /// A PNG of the frame on screen (drawn offscreen when headless); false when it could not be written.
    bool SaveScreenshot(const std::string& file);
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
    /// Says once how the frames are paced.
    void LogPacing();
    /// Seconds on the high-resolution clock.
    static double Seconds();
    int Finish();

    AppOptions options_;
    AppServices services_;
    std::unique_ptr<engine::Scene> scene_;
    std::unique_ptr<engine::WindowBackend> window_;
    std::unique_ptr<engine::EventPump> events_;
    std::unique_ptr<engine::FramePacer> pacer_;
    std::unique_ptr<FrameStepper> stepper_;
    std::unique_ptr<sim::StateDump> dump_;
    std::unique_ptr<ScriptHost> host_;
    std::unique_ptr<sim::ScriptRunner> script_;
    std::vector<sim::ScriptCommand> commands_;
    engine::WorldPass worldPass_;
    engine::DrawList drawList_;
};

}  // namespace app
