#pragma once
// Cell lists shared by every map of a scene that holds the same cells. Each clone of a level chunk
// builds the same ground; handing every clone one list makes a clone's tiles cost one list, not a
// copy of every cell, and lets the outline traced for the first clone serve the rest. Get it with
// scene.System<SharedTileCells>().

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/scene/SceneSystem.h"
#include "platform/tilemap/TileCells.h"

namespace engine {

class Scene;

/// The scene's shared cell lists, by content.
class SharedTileCells : public SceneSystem {
public:
    /// Lists kept at most; the cache starts over when a new one would pass this.
    static constexpr size_t kMaxEntries = 64;

    explicit SharedTileCells(Scene& /*scene*/) {}
    /// A cleared list to write cells into and hand to Share: it is kept between calls, so a list
    /// seen before costs no allocation.
    std::vector<TileCell>& Scratch();
    /// The list of these cells (as TileCells::From puts them), the same one each time they are seen.
    std::shared_ptr<TileCells> Share(const std::vector<TileCell>& cells);
    /// How many lists are kept.
    size_t Size() const { return size_; }

private:
    static uint64_t Hash(const std::vector<TileCell>& cells);

    std::vector<TileCell> scratch_;
    std::unordered_map<uint64_t, std::vector<std::shared_ptr<TileCells>>> entries_;
    size_t size_ = 0;
};

}  // namespace engine
