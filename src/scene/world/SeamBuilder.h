#pragma once
// Puts the layer of the seams between themes into the scene: the component that lays a blended
// strip of ground and a signpost wherever the streamer places a chunk after one of another theme.

namespace engine {
class GameObject;
}  // namespace engine

namespace game {
class LevelManager;
}  // namespace game

namespace scene {

struct WorldArt;

/// Adds the seams' component to the streamer's object, with the chunks' shared art.
void BuildThemeSeams(game::LevelManager& levels, const WorldArt& art);

}  // namespace scene
