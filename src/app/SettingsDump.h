#pragma once
// The settings' sections of the simulator's state dump: "settings" (the seven stored values, the
// switch looks, the review prompts' numbers and the credits) and "locale" (the chosen position and
// code, whether a change is under way, the available codes).

namespace engine {
class Scene;
}
namespace sim {
class StateDump;
}

namespace app {

/// Adds the "settings" and "locale" sections to the dump.
void AddSettingsDumpSections(engine::Scene& scene, sim::StateDump& dump);

}  // namespace app
