#pragma once
// The animal roster, the active runner, its statistics entry and the barn. Only what a run needs is
// declared so far.

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace game {

class AnimalPicture;

/// Owns the roster and the runner now in the scene.
class AnimalManager : public engine::Component {
public:
    /// Roster entry of the current runner; run statistics are added to it.
    engine::Ref<AnimalPicture> currentAnimalPicture;
    /// The runner clone now in the scene.
    engine::Ref<engine::GameObject> activeAnimal;
    /// The barn is open.
    bool barnUnlocked = false;
};

}  // namespace game
