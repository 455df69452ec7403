#pragma once
// The chunk templates of the level streamer, built from the chunk library: the start chunk, the end
// chunk, the streamable levels (in file-name order, as the level picker numbers them) and the
// continuations they name.

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Template.h"

namespace scene {

class ChunkLibrary;
struct WorldArt;

/// Chunk templates ready for LevelManager; the templates live as long as this object.
struct WorldTemplates {
    /// The start chunk, or nullptr when the library has none.
    const engine::Template* startLevel = nullptr;
    /// The end chunk laid after a tested chunk, or nullptr.
    const engine::Template* endLevelTemplate = nullptr;
    /// Every streamable chunk.
    std::vector<const engine::Template*> Levels;
    /// The grade of each of Levels, in the same order.
    std::vector<int> levelGrades;
    /// Every continuation chunk.
    std::vector<const engine::Template*> continuations;
    /// The sprites every chunk shares, for the pieces laid between chunks.
    std::shared_ptr<const WorldArt> art;
    /// Storage of every template above; moving WorldTemplates keeps their addresses.
    std::vector<std::unique_ptr<engine::Template>> owned;

    /// The streamable chunks of some grades, in the order of Levels.
    std::vector<const engine::Template*> LevelsOfGrades(const std::vector<int>& grades) const;
    /// The template of a chunk name, or nullptr.
    const engine::Template* Find(const std::string& name) const;
};

/// Builds one template per chunk of the library; each recipe lays out its chunk when cloned.
WorldTemplates BuildWorldTemplates(const ChunkLibrary& library);

}  // namespace scene
