#pragma once
// The named control operations of the run, the screens and the ad bookkeeping, as UI buttons and
// the simulator's `call` command reach them ("GameManager.GameStart", "UIManager._ShowCanvas", ...).

namespace engine {
class Scene;
}  // namespace engine

namespace game {

/// Registers every control operation of the run controller, the screens controller, the ad
/// bookkeeping and the ad offer buttons; each finds its component in the scene when called.
void RegisterRunOperations(engine::Scene& scene);

}  // namespace game
