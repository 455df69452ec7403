#include "scene/GameOperations.h"

#include "game/economy/ExtraLifeReward.h"
#include "game/run/RunOperations.h"

namespace scene {

void RegisterGameOperations(engine::Scene& scene) {
    game::RegisterRunOperations(scene);
    game::ExtraLifeReward::RegisterOperation(scene);
}

}  // namespace scene
