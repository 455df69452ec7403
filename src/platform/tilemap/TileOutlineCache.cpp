#include "platform/tilemap/TileOutlineCache.h"

#include <algorithm>

#include "platform/tilemap/TileOutline.h"

namespace engine {

uint64_t TileOutlineCache::Hash(const std::vector<Vec2i>& cells) {
    // FNV-1a over the coordinates, in list order (a map lists its cells in a fixed order).
    uint64_t hash = 14695981039346656037ull;
    const auto mix = [&hash](int value) {
        hash ^= static_cast<uint32_t>(value);
        hash *= 1099511628211ull;
    };
    for (const Vec2i& cell : cells) {
        mix(cell.x);
        mix(cell.y);
    }
    return hash;
}

const TileOutlineCache::Loops& TileOutlineCache::Trace(const std::vector<Vec2i>& cells) {
    std::vector<Entry>& bucket = entries_[Hash(cells)];
    for (const Entry& entry : bucket)
        if (entry.cells == cells) return entry.loops;
    if (size_ >= kMaxEntries) {
        entries_.clear();
        size_ = 0;
        return Trace(cells);
    }
    ++size_;
    bucket.push_back({cells, TileOutline::Trace(cells)});
    return bucket.back().loops;
}

}  // namespace engine
