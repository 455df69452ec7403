/*
 * Runs the chunk loader just for the problems it reports, dropping the library it returns, and
 * registers that as a content check.
 */
#include "scene/world/ChunkCheck.h"

#include "platform/content/ContentChecker.h"
#include "scene/world/ChunkLibrary.h"

namespace scene {

std::vector<engine::ContentError> CheckChunks(const std::filesystem::path& contentDir) {
    std::vector<engine::ContentError> errors;
    ChunkLibrary::LoadDirectory(contentDir / "chunks", errors);
    return errors;
}

void RegisterChunkCheck(engine::ContentChecker& checker) { checker.Register("chunks", CheckChunks); }

}  // namespace scene
