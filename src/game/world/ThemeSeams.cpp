/*
 * Watches the streamer's chunks and dresses the borders where the theme changes. Update does
 * nothing until the chunk list differs from the last look, then walks the whole list in pairs.
 * Join can meet the same pair many times, so it must leave a finished border alone.
 */
#include "game/world/ThemeSeams.h"

#include "game/world/CourseThemes.h"
#include "game/world/LevelManager.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"

namespace game {

void ThemeSeams::Update() {
    const std::vector<engine::GameObject*>& chunks = levels->mapParent->Children();
    const engine::GameObject* newest = chunks.empty() ? nullptr : chunks.back();
    // The count alone would miss one chunk removed and one added between two looks: five stay
    // five, but the newest differs.
    if (chunks.size() == seenCount_ && newest == seenNewest_.Get()) return;
    seenCount_ = chunks.size();
    seenNewest_ = chunks.empty() ? engine::Ref<engine::GameObject>() : engine::Ref<engine::GameObject>(*chunks.back());
    // Chunks stand in the order they were laid, the first of them after the start chunk until the
    // ones behind the runner are taken down.
    const engine::GameObject* previous = levels->mapStart.Get();
    for (engine::GameObject* chunk : chunks) {
        // A chunk being destroyed never becomes previous, so its successor is compared with the
        // last chunk still standing.
        if (chunk->IsDestroying()) continue;
        if (previous && ChunksMeet(*previous, *chunk)) Join(*previous, *chunk);
        previous = chunk;
    }
}

void ThemeSeams::Join(const engine::GameObject& previous, engine::GameObject& chunk) {
    const auto from = static_cast<size_t>(ThemeOfChunk(previous));
    const auto to = static_cast<size_t>(ThemeOfChunk(chunk));
    // All table bounds are checked before anything is created, so a theme pair without an entry
    // leaves no half-built piece.
    if (from == to || from >= grounds.size() || to >= grounds[from].size() || to >= signs.size()) return;
    // The named child is the only record that this chunk is done; renaming it would stack a new
    // piece at every rescan.
    if (chunk.FindChild(kSeamName)) return;
    engine::GameObject& seam = scene().CreateObject(kSeamName, &chunk, {});
    engine::GameObject& ground = scene().CreateObject("Seam Ground", &seam, {});
    ground.layer = layer;
    ground.AddComponent<engine::SpriteRenderer>(grounds[from][to], groundOrder);
    engine::GameObject& sign = scene().CreateObject("Seam Sign", &seam, {signOffset, 0.0f, 0.0f});
    sign.layer = layer;
    sign.AddComponent<engine::SpriteRenderer>(signs[to], signOrder);
}

}  // namespace game
