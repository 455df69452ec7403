#pragma once
// The named control operations of runner selection and of the roster entries, as buttons and the
// simulator's `call` command reach them: "GameManager.PickingRunner" and "GameManager.ChangeAnimalNow"
// (true or false), "GameManager._ChangeToAnimalFromStats", "UIManager.TriggerStartTextAnim" (a
// trigger name), and "AnimalPicture.UnlockAnimal", "AnimalPicture.RewardAnimal" and
// "AnimalPicture.PickOrUnlockAnimal" (an entry's object name, "Zebra").

namespace engine {
class Scene;
}  // namespace engine

namespace game {

/// Registers the operations above; each finds its component in the scene when called.
void RegisterCollectionOperations(engine::Scene& scene);

}  // namespace game
