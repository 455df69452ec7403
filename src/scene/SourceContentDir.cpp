// On its own so that it is the one file of the scene whose compile depends on where the source tree
// lies (a clone in another folder recompiles only this one).
#include "BuildPaths.h"
#include "scene/GameSceneBuilder.h"

namespace scene {

std::filesystem::path SourceContentDir() { return CD_CONTENT_DIR; }

}  // namespace scene
