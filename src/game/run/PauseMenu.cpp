#include "game/run/PauseMenu.h"

#include "game/access/ControlBindings.h"
#include "game/hub/RunState.h"
#include "game/presentation/UIManager.h"
#include "platform/core/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UISystem.h"

namespace game {

namespace {

bool Showing(const engine::Ref<engine::Panel>& panel) { return panel && panel->opacity > 0.0f; }

// Clicks the button on an active object, as a press on it would.
bool ClickIfActive(const engine::Ref<engine::GameObject>& object) {
    if (!object || !object->ActiveInHierarchy()) return false;
    engine::UIButton* button = object->GetComponent<engine::UIButton>();
    return button && button->Click();
}

}  // namespace

void PauseMenu::RegisterOperations(engine::Scene& scene) {
    auto on = [&scene](const std::string& name, void (PauseMenu::*op)()) {
        scene.operations().Register("PauseMenu." + name, [&scene, op](const std::string&) {
            if (PauseMenu* menu = scene.FindObjectOfType<PauseMenu>(true)) (menu->*op)();
        });
    };
    on("_Pause", &PauseMenu::_Pause);
    on("_Resume", &PauseMenu::_Resume);
    on("_MainMenu", &PauseMenu::_MainMenu);
    on("_AskQuit", &PauseMenu::_AskQuit);
    on("_CancelQuit", &PauseMenu::_CancelQuit);
}

UIManager& PauseMenu::Screens() { return *scene().Single<UIManager>(); }

bool PauseMenu::RunGoingOn() {
    const RunState& run = *runState;
    return !run.startScreen && !run.pickScreen && !run.deathScreen && !run.gameOver;
}

bool PauseMenu::Paused() const { return Showing(canvasPause); }

bool PauseMenu::AskingToQuit() const { return Showing(canvasQuitConfirm); }

void PauseMenu::Update() {
    // In a run the arrow keys and the pad steer the runner; on every screen else they walk the buttons.
    engine::UISystem& ui = scene().System<engine::UISystem>();
    ui.SetFocusWalkable(!RunGoingOn() || Paused());
    const engine::Input& input = scene().input();
    const bool back =
        input.KeyPressedThisFrame(engine::Key::Escape) || input.KeyPressedThisFrame(engine::Key::GamepadB);
    const bool pauseKey = back || BoundKeyPressed(scene(), ControlAction::Pause);
    if (!pauseKey) return;  // no pause key this frame
    if (Paused()) {
        _Resume();
    } else if (RunGoingOn()) {
        _Pause();
    } else if (back && !ui.PressBack()) {
        // Back goes one step back on every screen; only the start screen's asks before quitting.
        _AskQuit();
    }
}

void PauseMenu::OnApplicationPause(bool paused) {
    if (paused) _Pause();
}

void PauseMenu::OnApplicationFocus(bool focused) {
    if (!focused) _Pause();
}

void PauseMenu::_Pause() {
    if (Paused() || !RunGoingOn()) return;
    runState->_SetTimeScale(0);
    Screens()._ShowCanvas(canvasPause);
}

void PauseMenu::_Resume() {
    Screens()._HideCanvas(canvasPause);
    runState->_SetTimeScale(1);
}

void PauseMenu::_MainMenu() {
    _Resume();
    if (!RunGoingOn()) return;
    runState->_DeathNow();
    UIManager& ui = Screens();
    // The game-over panel's own control knows the way back (to the start screen, or to the level
    // picker after a level test), so leaving a run early goes the same way.
    if (!ClickIfActive(ui.mainMenuButton)) ClickIfActive(ui.backLevelPickerButton);
}

void PauseMenu::_AskQuit() {
    if (!runState->startScreen) return;  // the quit question belongs to the start screen
    Screens()._ShowCanvas(canvasQuitConfirm);
}

void PauseMenu::_CancelQuit() { Screens()._HideCanvas(canvasQuitConfirm); }

}  // namespace game
