#pragma once
// The game's sections of the simulator's state dump: "game", "runner", "chaser", "level", "texts",
// "end" (the run summary's tallies and count-up) and "sounds" (what was played: in the last frame and
// by name since start).
// Key names are the game's own field names, so scripts read them as the game's code does.

namespace engine {
class Scene;
}
namespace sim {
class StateDump;
}

namespace app {

/// Adds the game's sections to the dump.
void AddGameDumpSections(engine::Scene& scene, sim::StateDump& dump);

}  // namespace app
