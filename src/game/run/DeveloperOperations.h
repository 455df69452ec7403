#pragma once
// The developer panel's named operations, for its buttons and for scripts.

namespace engine {
class Scene;
}  // namespace engine

namespace game {

/// Registers the developer panel's "GameManager._Dev..." operations (the sequence's four steps are
/// registered with the collection book's operations).
void RegisterDeveloperOperations(engine::Scene& scene);

}  // namespace game
