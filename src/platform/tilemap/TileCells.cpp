#include "platform/tilemap/TileCells.h"

#include <algorithm>

namespace engine {
namespace {

bool RowOrder(Vec2i a, Vec2i b) { return a.y != b.y ? a.y < b.y : a.x < b.x; }
bool CellRowOrder(const TileCell& a, const TileCell& b) { return RowOrder(a.cell, b.cell); }

}  // namespace

bool TileCells::InRowOrder(const std::vector<TileCell>& cells) {
    for (size_t i = 0; i < cells.size(); ++i) {
        if (cells[i].tile == kEmptyTile) return false;
        if (i > 0 && !RowOrder(cells[i - 1].cell, cells[i].cell)) return false;
    }
    return true;
}

std::shared_ptr<TileCells> TileCells::From(std::vector<TileCell> cells) {
    // Builders write their cells in row order already; sorting is for the others. The stable sort
    // keeps a cell's writes in order, so the last one can win.
    if (!std::is_sorted(cells.begin(), cells.end(), CellRowOrder))
        std::stable_sort(cells.begin(), cells.end(), CellRowOrder);
    // Drop the earlier writes of a cell and the empty tiles in place.
    size_t kept = 0;
    for (size_t i = 0; i < cells.size(); ++i) {
        const TileCell c = cells[i];
        if (kept > 0 && cells[kept - 1].cell == c.cell) --kept;
        if (c.tile != kEmptyTile) cells[kept++] = c;
    }
    cells.resize(kept);
    auto list = std::make_shared<TileCells>();
    list->cells_ = std::move(cells);
    list->FindBounds();
    return list;
}

std::vector<TileCell>::const_iterator TileCells::LowerBound(Vec2i cell) const {
    return std::lower_bound(cells_.begin(), cells_.end(), cell,
                            [](const TileCell& c, Vec2i at) { return RowOrder(c.cell, at); });
}

TileId TileCells::At(Vec2i cell) const {
    if (!bounds_.Contains(cell)) return kEmptyTile;
    const auto it = LowerBound(cell);
    return it != cells_.end() && it->cell == cell ? it->tile : kEmptyTile;
}

bool TileCells::Set(Vec2i cell, TileId tile) {
    const auto at = cells_.begin() + (LowerBound(cell) - cells_.cbegin());
    const bool present = at != cells_.end() && at->cell == cell;
    if (tile == kEmptyTile) {
        if (!present) return false;
        cells_.erase(at);
        FindBounds();
    } else if (present) {
        if (at->tile == tile) return false;
        at->tile = tile;
    } else {
        cells_.insert(at, {cell, tile});
        const bool first = cells_.size() == 1;
        bounds_ = first ? CellRange{cell, cell}
                        : CellRange{{std::min(bounds_.min.x, cell.x), std::min(bounds_.min.y, cell.y)},
                                    {std::max(bounds_.max.x, cell.x), std::max(bounds_.max.y, cell.y)}};
    }
    Forget();
    return true;
}

void TileCells::FindBounds() {
    if (cells_.empty()) {
        bounds_ = {};
        return;
    }
    // Rows are in order, so only the columns need a look at every cell.
    bounds_ = {{cells_.front().cell.x, cells_.front().cell.y}, {cells_.front().cell.x, cells_.back().cell.y}};
    for (const TileCell& c : cells_) {
        bounds_.min.x = std::min(bounds_.min.x, c.cell.x);
        bounds_.max.x = std::max(bounds_.max.x, c.cell.x);
    }
}

void TileCells::Forget() const {
    outline_.reset();
    outlinePassable_.clear();
    lowestOpenRow_.reset();
}

std::optional<int> TileCells::LowestOpenRow() const {
    if (!lowestOpenRow_) {
        // Rows come from the bottom up, so the first open-topped cell is the lowest.
        lowestOpenRow_.emplace();
        for (const TileCell& c : cells_)
            if (At({c.cell.x, c.cell.y + 1}) == kEmptyTile) {
                *lowestOpenRow_ = c.cell.y;
                break;
            }
    }
    return *lowestOpenRow_;
}

const TileCells::Loops* TileCells::KeptOutline(const std::vector<TileId>& passable) const {
    return outline_ && outlinePassable_ == passable ? outline_.get() : nullptr;
}

void TileCells::KeepOutline(std::vector<TileId> passable, std::shared_ptr<const Loops> loops) const {
    outlinePassable_ = std::move(passable);
    outline_ = std::move(loops);
}

}  // namespace engine
