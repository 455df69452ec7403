#pragma once
// The components whose interface fields the layouts wire; an unset one is skipped.

#include "game/run/HubAccess.h"

namespace game {
class UIManager;
class EndManager;
class AdManager;
class SettingsManager;
class SaveManager;
class LevelManager;
class PauseMenu;
class AnimalManager;
class AbilityControl;
class DisplaySettings;
class ControlBindings;
class AccessSettings;
}  // namespace game

namespace scene {

/// The game components that hold references to interface elements.
struct UIFieldTargets {
    /// The screens controller.
    game::UIManager* ui = nullptr;
    /// The hub (continue button, score texts, countdown, developer panel), wired through its faces.
    game::HubFaces hub;
    /// The run summary's texts and goods icons.
    game::EndManager* end = nullptr;
    /// The ad bookkeeping's buttons and backdrop.
    game::AdManager* ads = nullptr;
    /// The tutorial panel.
    game::SettingsManager* settings = nullptr;
    /// The level picker's button parent.
    game::LevelManager* levels = nullptr;
    /// The save store's "progress not saved" notice.
    game::SaveManager* save = nullptr;
    /// The pause panel and the quit question.
    game::PauseMenu* pause = nullptr;
    /// The collection book's containers and counts, and the statistics panel.
    game::AnimalManager* animals = nullptr;
    /// The run screen's ability controls.
    game::AbilityControl* abilities = nullptr;
    /// The fullscreen switch's looks.
    game::DisplaySettings* display = nullptr;
    /// The controls page's binding labels and questions.
    game::ControlBindings* controls = nullptr;
    /// The accessibility page's switches and labels.
    game::AccessSettings* access = nullptr;
};

}  // namespace scene
