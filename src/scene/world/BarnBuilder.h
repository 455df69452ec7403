#pragma once
// The barn of the start screen: a building behind the runner's start, closed while only the starter
// animal is owned, its doors swinging open (trigger "OPEN") once the animal manager's check sees a
// second animal, closed again by "RESET", with an arrow over it while the flag "ARROW" is set.

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {
class AnimalManager;
}  // namespace game

namespace scene {

/// Builds the barn object (tagged "Miscellaneous/Barn") and gives the animal manager its closed look.
engine::GameObject& BuildBarn(engine::Scene& scene, game::AnimalManager& animals);

}  // namespace scene
