#include "platform/tilemap/TileOutline.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>

#include "platform/tilemap/CellRange.h"

namespace engine {

namespace {

struct Edge {
    Vec2i from;
    Vec2i direction;
};

using Leaving = std::array<int, 2>;

uint64_t Pack(Vec2i v) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(v.x)) << 32) | static_cast<uint32_t>(v.y);
}

// Which cells are filled and which edges leave each vertex, in flat arrays over the cells' bounds:
// a chunk's ground is a few hundred cells in a box not much larger, and hash sets cost a trace seven
// times as much.
class DenseGrid {
public:
    // Bounds holding few cells for their size go to SparseGrid instead (see Trace).
    static constexpr int64_t kMostVerticesPerCell = 64;

    static bool Fits(const CellRange& bounds, size_t cellCount) {
        const int64_t area = Span(bounds.min.x, bounds.max.x) * Span(bounds.min.y, bounds.max.y);
        return area <= static_cast<int64_t>(cellCount) * kMostVerticesPerCell + 4096;
    }

    DenseGrid(const std::vector<Vec2i>& cells, const CellRange& bounds)
        : low_(bounds.min - Vec2i{1, 1}), width_(Span(bounds.min.x, bounds.max.x)) {
        filled_.assign(static_cast<size_t>(width_ * Span(bounds.min.y, bounds.max.y)), 0);
        for (Vec2i c : cells) filled_[Index(c)] = 1;
    }

    bool Filled(Vec2i cell) const { return filled_[Index(cell)] != 0; }
    // True the first time a cell is asked (a cell listed twice gives its sides once).
    bool FirstVisit(Vec2i cell) {
        uint8_t& mark = filled_[Index(cell)];
        if (mark == 2) return false;
        mark = 2;
        return true;
    }
    void ExpectEdges(size_t /*count*/) { leaving_.assign(filled_.size(), Leaving{-1, -1}); }
    Leaving& LeavingAt(Vec2i vertex) { return leaving_[Index(vertex)]; }

private:
    // Cells, plus one ring of empty cells around the bounds so neighbours need no range check (the
    // vertices span one more than the cells on each axis, which the ring covers too).
    static int64_t Span(int low, int high) { return static_cast<int64_t>(high) - low + 3; }
    size_t Index(Vec2i v) const { return static_cast<size_t>((v.y - low_.y) * width_ + (v.x - low_.x)); }

    Vec2i low_;
    int64_t width_;
    std::vector<uint8_t> filled_;  // 0 empty, 1 filled, 2 filled and visited
    std::vector<Leaving> leaving_;
};

// The same answers from hash sets, for a few cells spread far apart.
class SparseGrid {
public:
    explicit SparseGrid(const std::vector<Vec2i>& cells) {
        filled_.reserve(cells.size() * 2);
        for (Vec2i c : cells) filled_.insert(Pack(c));
    }

    bool Filled(Vec2i cell) const { return filled_.count(Pack(cell)) != 0; }
    bool FirstVisit(Vec2i cell) { return seen_.insert(Pack(cell)).second; }
    void ExpectEdges(size_t count) { leaving_.reserve(count); }
    Leaving& LeavingAt(Vec2i vertex) { return leaving_.try_emplace(Pack(vertex), Leaving{-1, -1}).first->second; }

private:
    std::unordered_set<uint64_t> filled_;
    std::unordered_set<uint64_t> seen_;
    std::unordered_map<uint64_t, Leaving> leaving_;
};

// The boundary sides of every filled cell, each directed so the cell is on its left.
template <class Grid>
std::vector<Edge> BoundaryEdges(const std::vector<Vec2i>& cells, Grid& grid) {
    std::vector<Edge> edges;
    for (Vec2i c : cells) {
        if (!grid.FirstVisit(c)) continue;
        if (!grid.Filled(c + Vec2i{0, -1})) edges.push_back({c, {1, 0}});
        if (!grid.Filled(c + Vec2i{1, 0})) edges.push_back({c + Vec2i{1, 0}, {0, 1}});
        if (!grid.Filled(c + Vec2i{0, 1})) edges.push_back({c + Vec2i{1, 1}, {-1, 0}});
        if (!grid.Filled(c + Vec2i{-1, 0})) edges.push_back({c + Vec2i{0, 1}, {0, -1}});
    }
    return edges;
}

// Drops vertices where the outline runs straight on.
std::vector<Vec2i> CornersOnly(const std::vector<Vec2i>& loop) {
    std::vector<Vec2i> out;
    const size_t n = loop.size();
    for (size_t i = 0; i < n; ++i) {
        const Vec2i in = loop[i] - loop[(i + n - 1) % n];
        const Vec2i next = loop[(i + 1) % n] - loop[i];
        if (!(in == next)) out.push_back(loop[i]);
    }
    return out;
}

template <class Grid>
std::vector<std::vector<Vec2i>> TraceOn(const std::vector<Vec2i>& cells, Grid& grid) {
    const std::vector<Edge> edges = BoundaryEdges(cells, grid);
    // At most two edges leave a vertex (where cells touch only at a corner).
    grid.ExpectEdges(edges.size());
    for (int i = 0; i < static_cast<int>(edges.size()); ++i) {
        Leaving& leaving = grid.LeavingAt(edges[static_cast<size_t>(i)].from);
        leaving[leaving[0] < 0 ? 0 : 1] = i;
    }
    std::vector<bool> used(edges.size(), false);
    std::vector<std::vector<Vec2i>> loops;
    std::vector<Vec2i> loop;
    for (size_t start = 0; start < edges.size(); ++start) {
        if (used[start]) continue;
        loop.clear();
        int at = static_cast<int>(start);
        while (at >= 0 && !used[static_cast<size_t>(at)]) {
            const Edge& e = edges[static_cast<size_t>(at)];
            used[static_cast<size_t>(at)] = true;
            loop.push_back(e.from);
            const Leaving& options = grid.LeavingAt(e.from + e.direction);
            // Turning left at a shared corner keeps each loop tight around its own cells.
            const Vec2i left{-e.direction.y, e.direction.x};
            at = options[0];
            if (options[1] >= 0 && !(edges[static_cast<size_t>(options[0])].direction == left)) at = options[1];
        }
        std::vector<Vec2i> corners = CornersOnly(loop);
        if (corners.size() >= 3) loops.push_back(std::move(corners));
    }
    return loops;
}

}  // namespace

std::vector<std::vector<Vec2i>> TileOutline::Trace(const std::vector<Vec2i>& cells) {
    if (cells.empty()) return {};
    CellRange bounds{cells.front(), cells.front()};
    for (Vec2i c : cells) {
        bounds.min = {std::min(bounds.min.x, c.x), std::min(bounds.min.y, c.y)};
        bounds.max = {std::max(bounds.max.x, c.x), std::max(bounds.max.y, c.y)};
    }
    if (DenseGrid::Fits(bounds, cells.size())) {
        DenseGrid grid(cells, bounds);
        return TraceOn(cells, grid);
    }
    SparseGrid grid(cells);
    return TraceOn(cells, grid);
}

}  // namespace engine
