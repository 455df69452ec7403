#include "platform/tilemap/SharedTileCells.h"

#include "platform/tilemap/CellHash.h"

namespace engine {

uint64_t SharedTileCells::Hash(const std::vector<TileCell>& cells) {
    // A lane per field, so the multiplications of one cell do not wait for each other.
    CellHash xs, ys, tiles;
    for (const TileCell& c : cells) {
        xs.Add(c.cell.x);
        ys.Add(c.cell.y);
        tiles.Add(c.tile);
    }
    return xs.Value() ^ (ys.Value() * 31) ^ (tiles.Value() * 1023);
}

std::vector<TileCell>& SharedTileCells::Scratch() {
    scratch_.clear();
    return scratch_;
}

std::shared_ptr<TileCells> SharedTileCells::Share(const std::vector<TileCell>& cells) {
    if (!TileCells::InRowOrder(cells)) return Share(TileCells::From(cells)->All());
    std::vector<std::shared_ptr<TileCells>>& bucket = entries_[Hash(cells)];
    for (const std::shared_ptr<TileCells>& kept : bucket)
        if (kept->All() == cells) return kept;
    if (size_ >= kMaxEntries) {
        // Maps holding a dropped list keep it; only later clones get a new one.
        entries_.clear();
        size_ = 0;
        return Share(cells);
    }
    ++size_;
    bucket.push_back(TileCells::From(cells));
    return bucket.back();
}

}  // namespace engine
