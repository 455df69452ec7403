/*
 * Checks the list of filled tilemap cells, first alone and then as storage shared between maps.
 * The first test feeds raw writes in and compares the reduced list, its bounds and its lookups.
 * The second clones a template twice, edits one clone, and follows the edit from the cell storage
 * and revision through to collider loops and cached outlines. The scene runs before each check of
 * the cache size.
 */
#include <gtest/gtest.h>

#include "PhysicsTestKit.h"
#include "platform/tilemap/TileCells.h"
#include "platform/tilemap/TileOutlineCache.h"
#include "platform/tilemap/Tilemap.h"
#include "platform/tilemap/TilemapCollider2D.h"

using namespace physics_test;

TEST(TileCells, AListIsInRowOrderWithTheLastWriteOfACellAndNoEmptyTiles) {
    const struct {
        const char* label;
        std::vector<TileCell> given;
        std::vector<TileCell> kept;
    } cases[] = {
        {"in order", {{{0, 0}, 1}, {{1, 0}, 2}, {{0, 1}, 1}}, {{{0, 0}, 1}, {{1, 0}, 2}, {{0, 1}, 1}}},
        {"rows out of order", {{{5, 2}, 1}, {{-3, -1}, 2}, {{0, 2}, 3}}, {{{-3, -1}, 2}, {{0, 2}, 3}, {{5, 2}, 1}}},
        {"a cell twice", {{{1, 0}, 1}, {{0, 0}, 2}, {{1, 0}, 3}}, {{{0, 0}, 2}, {{1, 0}, 3}}},
        {"filled then emptied", {{{1, 0}, 1}, {{2, 0}, 2}, {{1, 0}, kEmptyTile}}, {{{2, 0}, 2}}},
        {"emptied then filled", {{{1, 0}, kEmptyTile}, {{1, 0}, 4}}, {{{1, 0}, 4}}},
    };
    for (const auto& c : cases) {
        const auto list = TileCells::From(c.given);
        EXPECT_EQ(list->All(), c.kept) << c.label;
        EXPECT_TRUE(TileCells::InRowOrder(list->All())) << c.label;
    }
    // The out-of-order case spans (-3, -1) to (5, 2), both ends included. (1, 2) is inside those
    // bounds without a tile and (50, 50) is outside them; both must read as empty.
    const auto list = TileCells::From(cases[1].given);
    EXPECT_EQ(list->Bounds(), (CellRange{{-3, -1}, {5, 2}}));
    EXPECT_EQ(list->At({0, 2}), 3);
    EXPECT_EQ(list->At({1, 2}), kEmptyTile);
    EXPECT_EQ(list->At({50, 50}), kEmptyTile);
}

namespace {

// A recipe like a level chunk's: a floor with a pit, one list of cells shared by every clone.
Template FloorTemplate() {
    std::vector<TileCell> cells;
    for (int x = 0; x < 10; ++x)
        if (x != 4) cells.push_back({{x, 0}, 1});
    // The list is built once and captured, so each run of the recipe hands over the same cells.
    // Building it inside the lambda would break the address comparisons between clones.
    return {"floor", [shared = TileCells::From(cells)](GameObject& root) {
                GameObject& ground = root.GetScene().CreateObject("ground", &root, {});
                ground.AddComponent<Tilemap>().ShareCells(shared);
                ground.AddComponent<TilemapCollider2D>();
            }};
}

Tilemap& MapOf(GameObject& clone) { return *clone.FindChild("ground")->GetComponent<Tilemap>(); }

}  // namespace

TEST(TileCells, ClonesShareCellsUntilOneIsEditedAndTheEditStaysInThatClone) {
    Scene scene;
    const Template recipe = FloorTemplate();
    Tilemap& a = MapOf(scene.Instantiate(recipe, {0.0f, 0.0f, 0.0f}));
    Tilemap& b = MapOf(scene.Instantiate(recipe, {5.0f, 0.0f, 0.0f}));
    EXPECT_EQ(&a.Cells(), &b.Cells());
    RunFor(scene, 0.1f);
    EXPECT_EQ(scene.System<TileOutlineCache>().Size(), 1u);

    // Writing what a cell holds copies nothing; a real edit gives the map its own cells.
    const uint64_t before = a.Revision();
    a.SetTile({0, 0}, 1);
    EXPECT_EQ(&a.Cells(), &b.Cells());
    EXPECT_EQ(a.Revision(), before);
    a.ClearTile({7, 0});
    EXPECT_GT(a.Revision(), before);
    EXPECT_NE(&a.Cells(), &b.Cells());
    EXPECT_FALSE(a.HasTile({7, 0}));
    EXPECT_TRUE(b.HasTile({7, 0}));

    // The next clone gets the template's cells, not the edited ones, and its outline is the one kept.
    Tilemap& c = MapOf(scene.Instantiate(recipe, {10.0f, 0.0f, 0.0f}));
    EXPECT_EQ(&c.Cells(), &b.Cells());
    EXPECT_TRUE(c.HasTile({7, 0}));
    RunFor(scene, 0.1f);
    auto loops = [](Tilemap& map) { return map.gameObject().GetComponent<TilemapCollider2D>()->LoopCount(); };
    // The pit at x 4 leaves runs 0..3 and 5..9, hence two loops. Clearing cell 7 splits the second
    // run into 5..6 and 8..9, hence three for a.
    EXPECT_EQ(loops(a), 3u);
    EXPECT_EQ(loops(b), 2u);
    EXPECT_EQ(loops(c), 2u);
    EXPECT_EQ(scene.System<TileOutlineCache>().Size(), 2u);
}
