#pragma once
// Every named control operation of the game, registered before the screens are built so the layout
// check can tell a button calling a known operation from one calling nothing.

namespace engine {
class Scene;
}  // namespace engine

namespace scene {

/// Registers the run's, the screens' and the ad rewards' control operations in the scene.
void RegisterGameOperations(engine::Scene& scene);

}  // namespace scene
