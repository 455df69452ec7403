#pragma once
// The simulator's whole state dump of a scene: "prefs" (the stored values), "panels" (the visible
// ones), "log" (the recent lines) and the game's own sections; the app and the tests read the same.

#include <memory>

namespace engine {
class Scene;
}
namespace sim {
class StateDump;
}

namespace app {

/// A dump of the scene with every section the app shows.
std::unique_ptr<sim::StateDump> MakeStateDump(engine::Scene& scene);

}  // namespace app
