#pragma once
// What the app asks of the scene layer: build the scene and register the content checks.

#include <string>

namespace engine {
class Scene;
class ContentChecker;
}  // namespace engine

namespace scene {

/// How the app wants the scene built.
struct SceneOptions {
    /// The content folder.
    std::string contentDir;
    /// A bot plays (holds the pointer when a jump is needed).
    bool autoplay = false;
    /// A script drives the run (the bot then only jumps).
    bool scripted = false;
    /// The content folder's version, which the daily run's seed is made with.
    std::string contentVersion;
};

/// Builds the scene's objects, templates and named operations.
void BuildScene(engine::Scene& scene, const SceneOptions& options);
/// Registers a check for every content file.
void RegisterContentChecks(engine::ContentChecker& checker);

}  // namespace scene
