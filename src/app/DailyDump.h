#pragma once
// The daily run's sections of the simulator's state dump: "daily" (today's date, seed and animal, the
// run under way and its course seed, the streak, today's best, the board and where the last share was written) and "ghost" (whether the
// ghost runs, its step, position and track, what it could collide with, the stored track's day and
// length, and the gap marker).

namespace engine {
class Scene;
}
namespace sim {
class StateDump;
}

namespace app {

/// Adds the "daily" and "ghost" sections to the dump.
void AddDailyDumpSections(engine::Scene& scene, sim::StateDump& dump);

}  // namespace app
