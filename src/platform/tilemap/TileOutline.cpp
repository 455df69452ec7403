#include "platform/tilemap/TileOutline.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>

namespace engine {

namespace {

struct Edge {
    Vec2i from;
    Vec2i direction;
};

uint64_t Pack(Vec2i v) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(v.x)) << 32) | static_cast<uint32_t>(v.y);
}

// The boundary sides of every filled cell, each directed so the cell is on its left.
std::vector<Edge> BoundaryEdges(const std::vector<Vec2i>& cells) {
    std::unordered_set<uint64_t> filled;
    filled.reserve(cells.size() * 2);
    for (Vec2i c : cells) filled.insert(Pack(c));
    auto empty = [&filled](Vec2i c) { return filled.count(Pack(c)) == 0; };
    std::vector<Edge> edges;
    std::unordered_set<uint64_t> seen;
    for (Vec2i c : cells) {
        if (!seen.insert(Pack(c)).second) continue;
        if (empty(c + Vec2i{0, -1})) edges.push_back({c, {1, 0}});
        if (empty(c + Vec2i{1, 0})) edges.push_back({c + Vec2i{1, 0}, {0, 1}});
        if (empty(c + Vec2i{0, 1})) edges.push_back({c + Vec2i{1, 1}, {-1, 0}});
        if (empty(c + Vec2i{-1, 0})) edges.push_back({c + Vec2i{0, 1}, {0, -1}});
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

}  // namespace

std::vector<std::vector<Vec2i>> TileOutline::Trace(const std::vector<Vec2i>& cells) {
    const std::vector<Edge> edges = BoundaryEdges(cells);
    // At most two edges leave a vertex (where cells touch only at a corner).
    std::unordered_map<uint64_t, std::array<int, 2>> leaving;
    leaving.reserve(edges.size());
    for (int i = 0; i < static_cast<int>(edges.size()); ++i) {
        auto [it, added] = leaving.try_emplace(Pack(edges[static_cast<size_t>(i)].from), std::array<int, 2>{-1, -1});
        it->second[it->second[0] < 0 ? 0 : 1] = i;
    }
    std::vector<bool> used(edges.size(), false);
    std::vector<std::vector<Vec2i>> loops;
    for (size_t start = 0; start < edges.size(); ++start) {
        if (used[start]) continue;
        std::vector<Vec2i> loop;
        int at = static_cast<int>(start);
        while (at >= 0 && !used[static_cast<size_t>(at)]) {
            const Edge& e = edges[static_cast<size_t>(at)];
            used[static_cast<size_t>(at)] = true;
            loop.push_back(e.from);
            const std::array<int, 2>& options = leaving.at(Pack(e.from + e.direction));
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

}  // namespace engine
