#pragma once
// Pausing a run and leaving the game by keyboard and gamepad. Escape, P and a gamepad's Start pause
// a run (and resume it from the pause panel); a run also pauses by itself when the app goes to the
// background or loses focus, and stays paused until the player resumes. Back (Escape, a phone's back
// button, a gamepad's B) goes one step back on every other screen, pressing the way back of the
// screen on top; on the start screen it asks before quitting, and Back again, or Cancel, closes the
// question.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Panel.h"

namespace engine {
class Scene;
}  // namespace engine

namespace game {

class RunState;
class UIManager;

/// The pause panel and the quit question, and the keys that open and close them.
class PauseMenu : public engine::Component {
public:
    /// The pause panel: Resume, Main menu, Quit.
    engine::Ref<engine::Panel> canvasPause;
    /// The question asked before quitting from the start screen: Quit, Cancel.
    engine::Ref<engine::Panel> canvasQuitConfirm;
    /// The hub, through the run's state.
    engine::Ref<RunState> runState;

    /// Registers "PauseMenu._Pause", "PauseMenu._Resume", "PauseMenu._MainMenu", "PauseMenu._AskQuit"
    /// and "PauseMenu._CancelQuit" for the panels' buttons and the simulator.
    static void RegisterOperations(engine::Scene& scene);

    /// Reads the pause and back keys once a frame, in unscaled time (it runs while paused too).
    void Update() override;
    /// Going to the background pauses a run.
    void OnApplicationPause(bool paused) override;
    /// Losing focus pauses a run.
    void OnApplicationFocus(bool focused) override;

    /// Freezes game time and shows the pause panel; only while a run is going on.
    void _Pause();
    /// Hides the pause panel and lets game time run again.
    void _Resume();
    /// Leaves a paused run for the start screen: the run ends as a death does (it is scored), then
    /// the game-over panel's own way back runs.
    void _MainMenu();
    /// Shows the quit question; only on the start screen.
    void _AskQuit();
    /// Closes the quit question.
    void _CancelQuit();

    /// True while the pause panel is up.
    bool Paused() const;
    /// True while the quit question is up.
    bool AskingToQuit() const;

private:
    /// The screens controller, through the hub's references.
    UIManager& Screens();
    /// True while the runner runs: not on the start or pick screen, not dead, not counting down.
    bool RunGoingOn();
};

}  // namespace game
