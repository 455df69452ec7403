#pragma once
// Builds the game's scene from content/: every manager, the camera, the start position and parents,
// the chunk templates, the roster of content/animals.json with a runner template per animal, the
// chaser template, the screens from content/ui, and the wiring between them. Everything is created
// inside one Instantiate, in the order the game starts up (save store, settings, animal manager,
// whose wake-up clones the last runner, ..., the level streamer last), so every Awake runs after all
// references are wired and in that order.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/content/ContentError.h"

namespace engine {
class Scene;
}  // namespace engine

namespace scene {

/// The content folder of the source tree this build was configured from.
std::filesystem::path SourceContentDir();

/// How the game scene is built.
struct GameSceneOptions {
    /// The content folder (chunks/, ui/).
    std::filesystem::path contentDir = SourceContentDir();
    /// The roster entry whose runner runs when the stored last runner names no entry.
    std::string runner = "Chicken";
    /// The content version the daily run's seed is made with (app::ContentVersion of contentDir).
    std::string contentVersion;
    /// Built only to find its problems (the content check's scene): nothing in it wakes, so the course
    /// is not laid nor the last runner recalled.
    bool onlyToCheck = false;
};

/// Builds the game scene. Content problems are written to the scene's log and returned; the scene
/// is built from whatever loaded, so a broken file costs its part of the game and nothing else.
std::vector<engine::ContentError> BuildGameScene(engine::Scene& scene, const GameSceneOptions& options);

}  // namespace scene
