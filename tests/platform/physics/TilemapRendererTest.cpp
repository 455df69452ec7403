/*
 * Checks the draw commands a tilemap produces for a view. The test counts for itself the cells
 * that overlap the view and have a look, then matches that count, and each command's place, size
 * and colour or sprite, against the renderer's list. A second draw with the map's renderer
 * switched off must leave the list empty.
 */
#include <gtest/gtest.h>

#include "platform/scene/Scene.h"
#include "platform/tilemap/Tilemap.h"
#include "platform/tilemap/TilemapRenderer.h"

using namespace engine;

TEST(TilemapRenderer, DrawsEachVisibleFilledCellFromThePaletteAndNothingWhenHidden) {
    Scene scene;
    GameObject& o = scene.CreateObject("ground", nullptr, {-4.0f, -1.0f, 0.0f});
    Tilemap& map = o.AddComponent<Tilemap>();
    for (int x = 0; x < 100; ++x) map.SetTile({x, 0}, 1 + x % 3);  // tile 3 has no look
    map.FillRange({{0, 30}, {99, 30}}, 1);                         // far above the view
    TilemapRenderer& renderer = o.AddComponent<TilemapRenderer>();
    renderer.SetTileColor(1, Color::FromHex(0x336633));
    auto sprite = std::make_shared<const Sprite>("dirt", Vec2{0.16f, 0.16f}, [] { return Image(); });
    renderer.SetTileSprite(2, sprite);

    WorldView view;
    view.center = {1.03f, 0.0f};
    const Rect visible = view.VisibleWorld();
    int expected = 0;
    map.ForEachTile([&](Vec2i cell, TileId tile) {
        // The comparisons are strict, so a cell that only touches the view's edge is not counted.
        const Rect r = map.CellRect(cell);
        const bool inView = r.x + r.w > visible.x && r.x < visible.x + visible.w && r.y + r.h > visible.y &&
                            r.y < visible.y + visible.h;
        expected += inView && tile != 3;
    });
    // Guards against a view that misses the row, where the later checks would pass on almost
    // nothing.
    ASSERT_GT(expected, 10);

    DrawList list;
    renderer.DrawWorld(view, list);
    ASSERT_EQ(static_cast<int>(list.Commands().size()), expected);
    for (const DrawCommand& command : list.Commands()) {
        const Vec2 centre = command.box.Center();
        // Cell centres on screen map back into the row of tiles at y = -1 .. -0.84.
        const float worldY = view.center.y - (centre.y - kReferenceHeight * 0.5f) / view.PixelsPerUnit();
        EXPECT_NEAR(worldY, -0.92f, 1e-3f);
        EXPECT_NEAR(command.box.w, 0.16f * view.PixelsPerUnit(), 1e-3f);
        if (command.kind == DrawCommand::Kind::Sprite) {
            EXPECT_EQ(command.sprite, sprite);
        } else {
            EXPECT_EQ(command.color, Color::FromHex(0x336633));
        }
    }
    const DrawCommand& first = list.Commands().front();
    // Any y inside the row would do here. The check needs the leftmost visible cell to hold tile 1
    // or 2, as tile 3 yields no command.
    const Vec2i firstCell = map.WorldToCell({visible.x, -0.9f});
    EXPECT_EQ(first.box, view.ToScreen(map.CellRect(firstCell)));
    EXPECT_FALSE(sprite->Painted());  // drawing commands never paints pixels

    map.rendererEnabled = false;
    list.Clear();
    renderer.DrawWorld(view, list);
    EXPECT_TRUE(list.Commands().empty());
}
