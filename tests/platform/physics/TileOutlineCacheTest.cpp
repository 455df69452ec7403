/*
 * Checks that outlines are cached by the cells they are traced from. One test drives a cache
 * directly and compares its answers with an uncached trace. The other goes through two tilemaps
 * with colliders, where a falling crate shows that an edit reaches the physics shape of the edited
 * map alone.
 */
#include <gtest/gtest.h>

#include "PhysicsTestKit.h"
#include "platform/tilemap/TileOutline.h"
#include "platform/tilemap/TileOutlineCache.h"
#include "platform/tilemap/Tilemap.h"
#include "platform/tilemap/TilemapCollider2D.h"

using namespace physics_test;

namespace {

// A floor with a pit: cells (0..9, 0) but for x == pit.
std::vector<Vec2i> FloorWithPit(int pit) {
    std::vector<Vec2i> cells;
    for (int x = 0; x < 10; ++x)
        if (x != pit) cells.push_back({x, 0});
    return cells;
}

}  // namespace

TEST(TileOutlineCache, GivesTheTracedLoopsAndTracesEachCellSetOnce) {
    Scene scene;
    TileOutlineCache cache(scene);
    const auto& first = cache.Trace(FloorWithPit(4));
    EXPECT_EQ(first, TileOutline::Trace(FloorWithPit(4)));
    // Comparing addresses, not loops, proves the second call returned the stored entry; a fresh
    // trace would have equal contents too.
    EXPECT_EQ(&cache.Trace(FloorWithPit(4)), &first);
    EXPECT_EQ(cache.Size(), 1u);
    EXPECT_EQ(cache.Trace(FloorWithPit(6)), TileOutline::Trace(FloorWithPit(6)));
    EXPECT_EQ(cache.Size(), 2u);
    // Past its bound the cache starts over and still answers right.
    for (int i = 0; i <= static_cast<int>(TileOutlineCache::kMaxEntries); ++i) {
        // Shifting the three-cell corner by i makes each set new, so kMaxEntries + 1 further sets
        // are traced and the bound must be passed.
        const std::vector<Vec2i> cells{{i, 0}, {i, 1}, {i + 1, 0}};
        ASSERT_EQ(cache.Trace(cells), TileOutline::Trace(cells)) << i;
    }
    EXPECT_LE(cache.Size(), TileOutlineCache::kMaxEntries);
}

TEST(TileOutlineCache, ClonedMapsShareAnOutlineUntilOneIsEdited) {
    Scene scene;
    auto addFloor = [&scene](const char* name, float x) -> Tilemap& {
        GameObject& ground = scene.CreateObject(name, nullptr, {x, 0.0f, 0.0f});
        Tilemap& map = ground.AddComponent<Tilemap>();
        map.FillRange({{0, 0}, {9, 0}}, 1);
        ground.AddComponent<TilemapCollider2D>();
        return map;
    };
    Tilemap& a = addFloor("a", 0.0f);
    Tilemap& b = addFloor("b", 5.0f);
    GameObject& crate = DynamicBox(scene, "crate", b.CellToWorld({3, 2}), {0.1f, 0.1f});
    RunFor(scene, 0.5f);
    // Each map filled its own cells and they stand 5 units apart, yet equal cell coordinates must
    // give a single entry.
    EXPECT_EQ(scene.System<TileOutlineCache>().Size(), 1u);

    // Clearing a cell of b reshapes b only: the crate above it falls through, a keeps one loop.
    b.ClearTile({3, 0});
    RunFor(scene, 1.0f);
    EXPECT_LT(crate.Position().y, -1.0f);
    EXPECT_EQ(a.gameObject().GetComponent<TilemapCollider2D>()->LoopCount(), 1u);
    EXPECT_EQ(b.gameObject().GetComponent<TilemapCollider2D>()->LoopCount(), 2u);
}
