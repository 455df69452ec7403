#pragma once
// Puts the course's difficulty into the scene: the ladder of distance bands the streamer draws by
// and the runner's speed follows, its "Faster!" notice, and the flag at the best distance.

#include <filesystem>
#include <utility>
#include <vector>

#include "platform/content/ContentError.h"
#include "scene/world/DifficultyContent.h"

namespace engine {
class Scene;
}  // namespace engine

namespace game {
class BestDistanceFlag;
class DifficultyLadder;
class LevelManager;
}  // namespace game

namespace scene {

class UIElementIndex;

/// Builds and wires the difficulty ladder and the best-distance flag.
class DifficultyBuilder {
public:
    /// Reads content/difficulty.json; its problems join errors.
    DifficultyBuilder(engine::Scene& scene, const std::filesystem::path& contentDir,
                      std::vector<engine::ContentError>& errors);

    /// Makes the ladder and the flag; the streamer draws by the ladder's bands from level chunks of
    /// these grades, and a band that can draw none of them is a content error.
    void Make(const std::vector<int>& levelGrades);
    /// Finds the notice among the screens' elements.
    void Wire(const UIElementIndex& elements);
    /// Each wire the difficulty relies on, with whether it is set, for the scene's wiring check.
    std::vector<std::pair<const char*, bool>> Wires() const;
    /// Every band has chunks to draw; otherwise the streamer could lay nothing and the scene must
    /// not wake.
    bool Drawable() const { return drawable_; }

private:
    engine::Scene& scene_;
    std::vector<engine::ContentError>& errors_;
    DifficultyContent content_;
    game::DifficultyLadder* ladder_ = nullptr;
    game::BestDistanceFlag* flag_ = nullptr;
    bool drawable_ = true;
};

}  // namespace scene
