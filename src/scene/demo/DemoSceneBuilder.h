#pragma once
// A small demo scene that exercises the engine until the game replaces it: a body on tiled ground
// that jumps while the pointer is held, coin triggers that count, a panel with a text and a button.

namespace engine {
class Scene;
}
namespace sim {
class StateDump;
}

namespace scene {

/// Builds the demo scene and its named operations ("Demo.Restart").
void BuildDemoScene(engine::Scene& scene);
/// Adds the "demo" section (body position, jumps, coins) to the dump.
void AddDemoDumpSection(engine::Scene& scene, sim::StateDump& dump);

}  // namespace scene
