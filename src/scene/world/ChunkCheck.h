#pragma once
// The content check of the chunk files, run by `--check-content`.

#include <filesystem>
#include <vector>

#include "platform/content/ContentError.h"

namespace engine {
class ContentChecker;
}  // namespace engine

namespace scene {

/// Loads and checks every chunk file in the chunks/ folder of a content folder; returns every problem.
std::vector<engine::ContentError> CheckChunks(const std::filesystem::path& contentDir);
/// Registers CheckChunks under the name "chunks".
void RegisterChunkCheck(engine::ContentChecker& checker);

}  // namespace scene
