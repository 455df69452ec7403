#include "scene/world/SeamBuilder.h"

#include "game/world/LevelManager.h"
#include "game/world/ThemeSeams.h"
#include "platform/scene/GameObject.h"
#include "scene/world/ChunkDef.h"
#include "scene/world/DrawOrder.h"
#include "scene/world/Layers.h"
#include "scene/world/WorldArt.h"

namespace scene {

void BuildThemeSeams(game::LevelManager& levels, const WorldArt& art) {
    auto& seams = levels.gameObject().AddComponent<game::ThemeSeams>();
    seams.levels = levels;
    for (const auto& row : art.seams.grounds) seams.grounds.emplace_back(row.begin(), row.end());
    seams.signs.assign(art.seams.signs.begin(), art.seams.signs.end());
    // The signpost stands on the new theme's second ground cell, clear of the blended strip's middle.
    seams.signOffset = 1.5f * ChunkDef::kCellSize;
    seams.groundOrder = kSeamGroundOrder;
    seams.signOrder = kSceneryOrder;
    seams.layer = GameLayer(levels.scene(), kDecorationLayer);
}

}  // namespace scene
