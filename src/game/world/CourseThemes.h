#pragma once
// Which theme the course is built in where: the backdrop follows it and the pieces between chunks
// of different themes are laid from it.

#include "game/world/ThemeTall.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class LevelManager;

/// The theme a placed chunk was built in: its Maps' theme, the farm's for a root without one.
ThemeTall ThemeOfChunk(const engine::GameObject& chunk);

/// True when `chunk` begins where `previous` ends: the two are neighbours on the course (a chunk
/// whose neighbour was taken down meets nothing before it).
bool ChunksMeet(const engine::GameObject& previous, const engine::GameObject& chunk);

/// The theme of the course at a world x: that of the last chunk laid whose origin lies at or left of
/// x, the start chunk's left of every other chunk.
ThemeTall CourseThemeAt(const LevelManager& levels, float x);

}  // namespace game
