#pragma once
// What the app asks of the scene layer: build the scene, add the game's sections to the state
// dump, and register the content checks.

#include <string>

namespace engine {
class Scene;
class ContentChecker;
}  // namespace engine
namespace sim {
class StateDump;
}

namespace scene {

/// How the app wants the scene built.
struct SceneOptions {
    /// The content folder.
    std::string contentDir;
    /// A bot plays (holds the pointer when a jump is needed).
    bool autoplay = false;
    /// A script drives the run (the bot then only jumps).
    bool scripted = false;
};

/// Builds the scene's objects, templates and named operations.
void BuildScene(engine::Scene& scene, const SceneOptions& options);
/// Adds the game's sections ("game", "runner", ...) to the state dump.
void RegisterDumpSections(engine::Scene& scene, sim::StateDump& dump);
/// Registers a check for every content file.
void RegisterContentChecks(engine::ContentChecker& checker);

}  // namespace scene
