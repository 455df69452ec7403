#pragma once
// The living scenery of a chunk: decorations that bounce as the runner passes, the walls of a
// covered stretch drawn in front of the course with the zones that hide and show them, and loose
// hay bales the runner passes through once they have landed, and the theme's pieces behind the course.

#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Sprite.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace scene {

struct ChunkDef;

/// Adds the scenery components to a chunk being built.
class SceneryBuilder {
public:
    explicit SceneryBuilder(engine::Scene& scene);

    /// Makes a decoration bounce when the runner passes: a trigger zone of its size and its animation.
    void Bounce(engine::GameObject& decoration, engine::Vec2 size);
    /// The wall tile map of the chunk's wall cells, in front of the course, with its zones; nothing
    /// when the chunk has no walls.
    void Walls(engine::GameObject& chunk, const ChunkDef& def, const engine::SpritePtr& wallTile);
    /// The theme's backdrop pieces, standing in turn on the chunk's ground line behind the course.
    void Backdrop(engine::GameObject& chunk, const ChunkDef& def, const std::vector<engine::SpritePtr>& pieces);
    /// A hay bale standing with its centre here.
    void Bale(engine::GameObject& chunk, engine::Vec3 centre);

private:
    engine::Scene& scene_;
    int triggerLayer_;
    int propLayer_;
    int decorationLayer_;
};

}  // namespace scene
