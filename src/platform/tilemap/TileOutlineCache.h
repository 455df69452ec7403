#pragma once
// Outlines traced once per distinct set of solid cells in a scene. Every clone of a level chunk
// holds the same cells in its own map, so streaming chunks would trace the same outline again and
// again; the cache hands back the loops traced the first time. Get it with
// scene.System<TileOutlineCache>().

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/scene/SceneSystem.h"
#include "platform/tilemap/Vec2i.h"

namespace engine {

class Scene;

/// The scene's traced outlines, by cell set.
class TileOutlineCache : public SceneSystem {
public:
    using Loops = std::vector<std::vector<Vec2i>>;
    /// Cell sets kept at most; the cache starts over when a new one would pass this.
    static constexpr size_t kMaxEntries = 64;

    explicit TileOutlineCache(Scene& /*scene*/) {}
    /// TileOutline::Trace of the cells, traced only the first time this exact list is seen.
    const Loops& Trace(const std::vector<Vec2i>& cells) { return *Share(cells); }
    /// The same loops, held for as long as the caller keeps them (past the cache starting over).
    std::shared_ptr<const Loops> Share(const std::vector<Vec2i>& cells);
    /// How many cell sets are kept.
    size_t Size() const { return size_; }

private:
    struct Entry {
        std::vector<Vec2i> cells;
        std::shared_ptr<const Loops> loops;
    };
    static uint64_t Hash(const std::vector<Vec2i>& cells);

    std::unordered_map<uint64_t, std::vector<Entry>> entries_;
    size_t size_ = 0;
};

}  // namespace engine
