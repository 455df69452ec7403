#pragma once
// The course difficulty's section of the simulator's state dump: "difficulty" (the runner's band,
// its speed multiple and grades, the distance, the "Faster!" notice and the best-distance flag).

namespace engine {
class Scene;
}
namespace sim {
class StateDump;
}

namespace app {

/// Adds the "difficulty" section to the dump.
void AddDifficultyDumpSection(engine::Scene& scene, sim::StateDump& dump);

}  // namespace app
