#pragma once
// Builds the breakable terrain of a chunk: pig floors (tile maps of two-cell planks that a smashing
// pig breaks for coins) and single blocks that a pig's or a goat's destroyer breaks.

#include "platform/core/Math.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace scene {

struct WorldArt;

/// Makes pig floors and blocks under a chunk.
class DestructibleBuilder {
public:
    /// A pig floor plank covers this many grid cells, so a cleared plank is wider than any runner
    /// and a pig that breaks it falls through.
    static constexpr int kCellsPerPlank = 2;

    /// A builder drawing with `art` in `scene`.
    DestructibleBuilder(const WorldArt& art, engine::Scene& scene);

    /// A pig floor over `cells` grid cells (whole planks) from the cell's bottom-left corner `corner`
    /// (local to parent) to the right.
    engine::GameObject& PigFloor(engine::GameObject& parent, engine::Vec3 corner, int cells);
    /// A single block centred at `centre`, broken by a pig destroyer, a goat destroyer or either.
    engine::GameObject& Block(engine::GameObject& parent, engine::Vec3 centre, bool pigBlock, bool goatBlock);

private:
    const WorldArt& art_;
    engine::Scene& scene_;
};

}  // namespace scene
