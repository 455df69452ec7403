#include "scene/GameOperations.h"

#include "game/collection/CollectionOperations.h"
#include "game/economy/EconomyOperations.h"
#include "game/persistence/SaveManager.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/CameraFollow.h"
#include "game/run/PauseMenu.h"
#include "game/run/RunOperations.h"
#include "game/runner/AbilityControl.h"

namespace scene {

void RegisterGameOperations(engine::Scene& scene) {
    game::RegisterRunOperations(scene);
    game::RegisterCollectionOperations(scene);
    game::RegisterEconomyOperations(scene);
    game::AudioManager::RegisterOperations(scene);
    game::CameraFollow::RegisterOperations(scene);
    game::SaveManager::RegisterOperations(scene);
    game::PauseMenu::RegisterOperations(scene);
    game::AbilityControl::RegisterOperations(scene);
}

}  // namespace scene
