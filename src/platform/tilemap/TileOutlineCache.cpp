/*
 * Finds loops for a cell list by hashing it, then comparing whole lists within the bucket, so a
 * hash collision never returns another list's outline.
 */
#include "platform/tilemap/TileOutlineCache.h"

#include <algorithm>

#include "platform/tilemap/CellHash.h"
#include "platform/tilemap/TileOutline.h"

namespace engine {

uint64_t TileOutlineCache::Hash(const std::vector<Vec2i>& cells) {
    // In list order (a map lists its cells in a fixed order).
    CellHash hash;
    for (const Vec2i& cell : cells) {
        hash.Add(cell.x);
        hash.Add(cell.y);
    }
    return hash.Value();
}

std::shared_ptr<const TileOutlineCache::Loops> TileOutlineCache::Share(const std::vector<Vec2i>& cells) {
    std::vector<Entry>& bucket = entries_[Hash(cells)];
    for (const Entry& entry : bucket)
        if (entry.cells == cells) return entry.loops;
    // Clearing destroys the bucket referenced above, hence the fresh call, which finds size_ at 0
    // and inserts. Loops that callers still hold survive.
    if (size_ >= kMaxEntries) {
        entries_.clear();
        size_ = 0;
        return Share(cells);
    }
    ++size_;
    bucket.push_back({cells, std::make_shared<const Loops>(TileOutline::Trace(cells))});
    return bucket.back().loops;
}

}  // namespace engine
