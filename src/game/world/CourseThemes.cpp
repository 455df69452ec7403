/*
 * Tells which theme a chunk or a point on the course has, and whether two chunks join, from
 * positions, the end marker and the Maps component.
 */
#include "game/world/CourseThemes.h"

#include <cmath>

#include "game/world/LevelManager.h"
#include "game/world/Maps.h"
#include "platform/scene/GameObject.h"

namespace game {

ThemeTall ThemeOfChunk(const engine::GameObject& chunk) {
    const Maps* maps = chunk.GetComponent<Maps>();
    return maps ? maps->theme : ThemeTall::Farmer;
}

bool ChunksMeet(const engine::GameObject& previous, const engine::GameObject& chunk) {
    constexpr float kSameSpot = 1e-3f;
    const engine::GameObject* end = previous.FindChild(LevelManager::kEndMarkerName);
    return end && std::abs(end->Position().x - chunk.Position().x) < kSameSpot;
}

ThemeTall CourseThemeAt(const LevelManager& levels, float x) {
    const engine::GameObject* under = levels.mapStart.Get();
    // Chunks stand under their parent in the order they were laid, left to right.
    for (const engine::GameObject* chunk : levels.mapParent->Children()) {
        if (chunk->IsDestroying()) continue;
        // Origins rise along the list, so the first one past x ends the search: with origins 0, 10
        // and 20, x = 14 gives the chunk at 10.
        if (chunk->Position().x > x) break;
        under = chunk;
    }
    return under ? ThemeOfChunk(*under) : ThemeTall::Farmer;
}

}  // namespace game
