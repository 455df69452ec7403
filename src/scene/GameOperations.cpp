/*
 * Passes one scene to the registration function of each part of the game, so its named operations
 * are filled in from a single place. BuildGameScene runs this before UILayoutLoader::LoadFolder
 * receives scene.operations(), and RegisterContentChecks hands the same function to its layout and
 * text checks. A registration added here therefore reaches both the built game and those checks.
 */
#include "scene/GameOperations.h"

#include "game/access/AccessSettings.h"
#include "game/access/ControlBindings.h"
#include "game/collection/CollectionOperations.h"
#include "game/daily/DailyRun.h"
#include "game/economy/EconomyOperations.h"
#include "game/persistence/DisplaySettings.h"
#include "game/persistence/SaveManager.h"
#include "game/persistence/SettingsManager.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/LocalizationManager.h"
#include "game/run/DeveloperOperations.h"
#include "game/run/PauseMenu.h"
#include "game/run/RunOperations.h"
#include "game/runner/AbilityControl.h"
#include "game/world/CameraFollow.h"
#include "game/world/CameraZoom.h"
#include "game/world/LevelPicker.h"

namespace scene {

// BuildGameScene calls this before its Instantiate creates the managers, so a registration must
// not expect to find one in the scene yet.
void RegisterGameOperations(engine::Scene& scene) {
    game::RegisterRunOperations(scene);
    game::RegisterCollectionOperations(scene);
    game::RegisterEconomyOperations(scene);
    game::RegisterDeveloperOperations(scene);
    game::AudioManager::RegisterOperations(scene);
    game::CameraFollow::RegisterOperations(scene);
    game::SaveManager::RegisterOperations(scene);
    game::PauseMenu::RegisterOperations(scene);
    game::SettingsManager::RegisterOperations(scene);
    game::DisplaySettings::RegisterOperations(scene);
    game::ControlBindings::RegisterOperations(scene);
    game::AccessSettings::RegisterOperations(scene);
    game::LocalizationManager::RegisterOperations(scene);
    game::AbilityControl::RegisterOperations(scene);
    game::CameraZoom::RegisterOperations(scene);
    game::LevelPicker::RegisterOperations(scene);
    game::DailyRun::RegisterOperations(scene);
}

}  // namespace scene
