/*
 * Checks tilemaps from cell arithmetic up to the physics built on them. The first tests cover
 * coordinates, edits and range walks on the map alone. The outline tests trace drawn cell patterns
 * and compare corner counts and signed areas, where the sign tells an outer edge from a hole. The
 * collider tests then edit or move a live map and watch crates, rays and point queries respond.
 */
#include <gtest/gtest.h>

#include "PhysicsTestKit.h"
#include "platform/tilemap/TileOutline.h"
#include "platform/tilemap/Tilemap.h"
#include "platform/tilemap/TilemapCollider2D.h"

using namespace physics_test;

TEST(Tilemap, CellsAndWorldPositionsFollowTheOrigin) {
    Scene scene;
    GameObject& root = scene.CreateObject("level", nullptr, {1.0f, 2.0f, 0.0f});
    GameObject& o = scene.CreateObject("ground", &root, {0.0f, -0.32f, 0.0f});
    Tilemap& map = o.AddComponent<Tilemap>();
    // The map's origin is the sum of both objects' positions, (1, 1.68), and a cell is 0.16 wide.
    // Division must round down, not towards zero: x 0.5 gives (0.5 - 1) / 0.16 = -3.125, which is
    // cell -4.
    const struct {
        Vec2 world;
        Vec2i cell;
    } cases[] = {
        {{1.001f, 1.681f}, {0, 0}},   {{1.159f, 1.839f}, {0, 0}}, {{1.161f, 1.7f}, {1, 0}},
        {{0.999f, 1.679f}, {-1, -1}}, {{0.5f, 2.01f}, {-4, 2}},   {{-15.05f, -30.05f}, {-101, -199}},
    };
    for (const auto& c : cases) EXPECT_EQ(map.WorldToCell(c.world), c.cell) << c.world.x << "," << c.world.y;
    EXPECT_NEAR(map.CellToWorld({0, 0}).x, 1.08f, 1e-5f);
    EXPECT_NEAR(map.CellToWorld({-2, 3}).y, 1.68f + 3.5f * 0.16f, 1e-5f);
    EXPECT_EQ(map.WorldToCell(map.CellToWorld({-7, 11})), (Vec2i{-7, 11}));

    EXPECT_TRUE(map.CellBounds().Empty());
    const uint64_t r0 = map.Revision();
    map.SetTile({2, 1}, 3);
    map.SetTile({-1, 4}, 1);
    map.SetTile({2, 1}, 3);  // the same tile again changes nothing
    EXPECT_EQ(map.Revision(), r0 + 2);
    EXPECT_EQ(map.GetTile({2, 1}), 3);
    EXPECT_TRUE(map.HasTile({-1, 4}));
    EXPECT_FALSE(map.HasTile({0, 0}));
    // Both corners are included, so x -1..2 and y 1..4 are four cells each way, and the world
    // bounds measure 4 * 0.16.
    EXPECT_EQ(map.CellBounds(), (CellRange{{-1, 1}, {2, 4}}));
    const Rect world = map.WorldBounds();
    EXPECT_NEAR(world.x, 1.0f - 0.16f, 1e-5f);
    EXPECT_NEAR(world.w, 4 * 0.16f, 1e-5f);
    EXPECT_NEAR(world.h, 4 * 0.16f, 1e-5f);

    scene.log().ClearCapture();
    map.ClearTile({2, 1});
    map.ClearTile({2, 1});
    map.SetTile({-1, 4}, kEmptyTile);
    EXPECT_EQ(map.TileCount(), 0u);
    // Of the three calls, the second clear finds the cell already empty and must neither log nor
    // raise the revision. Writing kEmptyTile counts as a clear.
    EXPECT_EQ(scene.log().Count("TILEMAP: ground cleared cell"), 2u);
    EXPECT_EQ(map.Revision(), r0 + 4);
}

TEST(Tilemap, RangeWalkVisitsOnlyCellsInsideRowByRow) {
    Scene scene;
    Tilemap& map = scene.CreateObject("m").AddComponent<Tilemap>();
    map.FillRange({{0, 0}, {9, 2}}, 1);
    map.SetTile({100, 1}, 2);
    std::vector<Vec2i> seen;
    // The range reaches far past the filled rows and has a wide gap before x 100; the walk must
    // skip both and leave out row 0.
    map.ForEachTileIn({{8, 1}, {100, 5}}, [&](Vec2i c, TileId) { seen.push_back(c); });
    const std::vector<Vec2i> expected{{8, 1}, {9, 1}, {100, 1}, {8, 2}, {9, 2}};
    EXPECT_EQ(seen, expected);
}

namespace {

// Twice the signed area of a loop: positive counter-clockwise.
long long TwiceArea(const std::vector<Vec2i>& loop) {
    long long sum = 0;
    for (size_t i = 0; i < loop.size(); ++i) {
        const Vec2i a = loop[i];
        const Vec2i b = loop[(i + 1) % loop.size()];
        // The sum is over the cross products of neighbouring corners, with the last corner joined
        // to the first. A single cell gives 2. The products are widened before multiplying because
        // corners near 1 << 20 give about 2^40, which overflows a 32-bit int.
        sum += static_cast<long long>(a.x) * b.y - static_cast<long long>(b.x) * a.y;
    }
    return sum;
}

// Turns a picture into cells: the last string is row y = 0, and a character other than '#' is a
// gap. {"#  ", "###"} gives (0, 1), (0, 0), (1, 0), (2, 0).
std::vector<Vec2i> Cells(std::initializer_list<const char*> rowsTopDown) {
    std::vector<Vec2i> out;
    int y = static_cast<int>(rowsTopDown.size()) - 1;
    for (const char* row : rowsTopDown) {
        for (int x = 0; row[x]; ++x)
            if (row[x] == '#') out.push_back({x, y});
        --y;
    }
    return out;
}

struct OutlineCase {
    const char* label;
    std::vector<Vec2i> cells;
    std::vector<std::pair<size_t, long long>> loops;  // corners and twice the signed area, by area
};

}  // namespace

TEST(TileOutline, TracesCornersOnlyWithSolidOnTheLeft) {
    // In the uneven underside, 10 + 6 cells give twice the area as 32, and each of the four
    // notches adds four corners to the rectangle's own four. The ring's hole runs clockwise and so
    // counts as -2, while its outer loop encloses all nine cells and gives 18. Cells that touch
    // only at a corner must stay two loops.
    const OutlineCase cases[] = {
        {"long row", Cells({"##################################################"}), {{4, 100}}},
        {"uneven underside", Cells({"##########", "# # ## # #"}), {{4 + 4 * 4, 2 * 16}}},
        {"L shape", Cells({"#  ", "###"}), {{6, 8}}},
        {"ring", Cells({"###", "# #", "###"}), {{4, -2}, {4, 18}}},
        {"corner touch", Cells({" #", "# "}), {{4, 2}, {4, 2}}},
        {"gap in row", Cells({"### ###"}), {{4, 6}, {4, 6}}},
        {"a cell listed twice", {{0, 0}, {1, 0}, {0, 0}}, {{4, 4}}},
        {"nothing", {}, {}},
    };
    for (const OutlineCase& c : cases) {
        SCOPED_TRACE(c.label);
        std::vector<std::pair<size_t, long long>> got;
        for (const auto& loop : TileOutline::Trace(c.cells)) got.emplace_back(loop.size(), TwiceArea(loop));
        // Sorting by area frees the comparison from the order of tracing, so the expected loops
        // must be listed with the smallest area first, holes before outer edges.
        std::sort(got.begin(), got.end(), [](auto& a, auto& b) { return a.second < b.second; });
        EXPECT_EQ(got, c.loops);
    }
}

TEST(TileOutline, CellsFarApartTraceTheSameLoopsAsCellsClose) {
    // A cell a million cells away leaves the bounds nearly empty, which the trace handles apart.
    const std::vector<Vec2i> close = Cells({"###", "# #", "###", " # ", "#  "});
    std::vector<Vec2i> spread = close;
    spread.push_back({1 << 20, -(1 << 20)});
    const auto near = TileOutline::Trace(close);
    const auto far = TileOutline::Trace(spread);
    // This must stop the test on a mismatch, since std::equal below reads as many loops from far
    // as near has. The distant cell's loop is expected last.
    ASSERT_EQ(far.size(), near.size() + 1);
    EXPECT_TRUE(std::equal(near.begin(), near.end(), far.begin()));
    EXPECT_EQ(TwiceArea(far.back()), 2);
}

TEST(TilemapCollider, ClearingTheTileUnderARestingBodyLetsItFallThroughThere) {
    Scene scene;
    GameObject& ground = scene.CreateObject("ground");
    Tilemap& map = ground.AddComponent<Tilemap>();
    map.FillRange({{0, 0}, {9, 0}}, 1);
    TilemapCollider2D& collider = ground.AddComponent<TilemapCollider2D>();
    // Two small crates resting on cells 3 and 7.
    GameObject& a = DynamicBox(scene, "a", map.CellToWorld({3, 1}), {0.1f, 0.1f});
    // The crates are 0.1 wide against a cell of 0.16, so one centred over a cell can drop through
    // a hole of one cell with 0.03 to spare on either side.
    GameObject& b = DynamicBox(scene, "b", map.CellToWorld({7, 1}), {0.1f, 0.1f});
    ContactLog& bLog = b.AddComponent<ContactLog>();
    RunFor(scene, 1.0f);
    const float restY = b.Position().y;
    EXPECT_NEAR(a.Position().y, 0.16f + 0.05f, 0.02f);
    EXPECT_EQ(collider.LoopCount(), 1u);
    // One enter event by now is the baseline: a second one later would mean that rebuilding the
    // ground had broken and remade the contact.
    ASSERT_EQ(bLog.Count("collision-enter"), 1);

    scene.log().ClearCapture();
    map.ClearTile({3, 0});
    RunFor(scene, 1.0f);
    EXPECT_TRUE(scene.log().Contains("TILEMAP: ground cleared cell (3, 0)"));
    EXPECT_EQ(collider.LoopCount(), 2u);
    EXPECT_LT(a.Position().y, -1.0f);
    EXPECT_NEAR(a.Position().x, map.CellToWorld({3, 0}).x, 0.01f);
    // The other crate did not move, and its contact carried on through the rebuild.
    EXPECT_NEAR(b.Position().y, restY, 1e-4f);
    EXPECT_EQ(bLog.Count("collision-enter"), 1);

    // Filling the hole again gives a floor to land on.
    map.SetTile({3, 0}, 1);
    GameObject& c = DynamicBox(scene, "c", map.CellToWorld({3, 3}), {0.1f, 0.1f});
    RunFor(scene, 1.0f);
    // The crate comes to rest at the height b had before the hole was made, so the refilled cell
    // is level with its neighbours.
    EXPECT_NEAR(c.Position().y, restY, 0.005f);
}

TEST(TilemapCollider, PassableTilesAndMovingTheMapReshapeIt) {
    Scene scene;
    GameObject& ground = scene.CreateObject("ground");
    Tilemap& map = ground.AddComponent<Tilemap>();
    map.FillRange({{0, 0}, {9, 0}}, 1);
    map.FillRange({{0, 1}, {9, 1}}, 2);  // grass drawn on top, not solid
    TilemapCollider2D& collider = ground.AddComponent<TilemapCollider2D>();
    collider.SetTileSolid(2, false);
    PhysicsWorld& physics = scene.System<PhysicsWorld>();
    // No step runs between the edits and the queries in this test, so a query must itself see the
    // current shape. The solid row's top is at 0.16; a hit at 0.32 would mean the grass still
    // blocks.
    RaycastHit2D hit = physics.Raycast({0.8f, 2.0f}, {0.0f, -1.0f});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.point.y, 0.16f, 1e-4f);

    ground.SetPosition({0.0f, -1.0f, 0.0f});
    hit = physics.Raycast({0.8f, 2.0f}, {0.0f, -1.0f});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.point.y, -0.84f, 1e-4f);
    // After the move the solid row covers y -1 to -0.84 and the grass -0.84 to -0.68, so these two
    // points fall one in each.
    EXPECT_EQ(physics.OverlapPoint({0.8f, -0.9f}), &collider);
    EXPECT_EQ(physics.OverlapPoint({0.8f, -0.7f}), nullptr);  // a grass cell
}
