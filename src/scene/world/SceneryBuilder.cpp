/*
 * Hangs scenery on a chunk's object while the chunk is being built. Each method stands alone and
 * may be left out: it creates child objects in the scene, or adds components to a given one, and
 * puts them on layers looked up once at construction. After that the builder does no more;
 * movement comes from the animator states, the physics body and the game components it attached.
 * Positions are local to the chunk, with y = 0 as its ground line.
 */
#include "scene/world/SceneryBuilder.h"

#include "game/world/DecorationTriggers.h"
#include "game/world/HideWallTiles.h"
#include "game/world/IgnoreCollision.h"
#include "platform/animation/Animator.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tilemap/Tilemap.h"
#include "platform/tilemap/TilemapRenderer.h"
#include "scene/world/ChunkDef.h"
#include "scene/world/DrawOrder.h"
#include "scene/world/Layers.h"
#include "scene/world/SceneryBounce.h"
#include "scene/world/WorldArt.h"

namespace scene {
namespace {

constexpr float kCell = ChunkDef::kCellSize;
constexpr engine::TileId kWallTile = 1;
constexpr float kBounceSeconds = 0.18f;
constexpr float kBounceStretch = 1.25f;
constexpr engine::Vec2 kBaleSize{0.24f, 0.18f};
// Bales are laid a little above the ground, so they land on it as their chunk is laid.
constexpr float kBaleDrop = 0.04f;
// Room left at either end of a chunk and between two backdrop pieces.
constexpr float kBackdropMargin = 0.3f;
constexpr float kBackdropGap = 0.9f;

engine::Color Hex(uint32_t rgb) { return engine::Color::FromHex(rgb); }

// Painted on the first call and kept in a function static, so all bales share one sprite and the
// returned reference stays valid.
const engine::SpritePtr& BaleSprite() {
    static const engine::SpritePtr sprite =
        WorldArt::Painted("Hay Bale", kBaleSize, {0.5f, 0.5f}, [](engine::Image& img) {
            const int w = img.Width(), h = img.Height();
            img.FillRect(0, 0, w, h, Hex(0xC9A23F));
            // Inset by 2 pixels, so the darker fill beneath remains as a border.
            img.FillRect(2, 2, w - 4, h - 4, Hex(0xE8C55A));
            for (int x = 4; x < w - 4; x += 6) img.FillRect(x, 3, 1, h - 6, Hex(0xD4AE48));
            img.FillRect(w / 3, 0, 3, h, Hex(0x8A5A36));
            img.FillRect(2 * w / 3, 0, 3, h, Hex(0x8A5A36));
        });
    return sprite;
}

// A trigger column the height of the chunk at a cell's column, on the wall tile map's object.
void WallZone(engine::Scene& scene, engine::GameObject& walls, const ChunkDef& def, int column, bool entry, int layer) {
    // Two cells taller than the chunk and starting one cell below the ground line: for a chunk 10
    // cells high it runs from -1 to 11, leaving a cell to spare at both ends.
    const float height = static_cast<float>(def.Height() + 2) * kCell;
    engine::GameObject& zone = scene.CreateObject(entry ? "Walls Hide" : "Walls Show", &walls,
                                                  {(static_cast<float>(column) + 0.5f) * kCell, -kCell, 0.0f});
    zone.layer = layer;
    auto& box = zone.AddComponent<engine::BoxCollider2D>(engine::Vec2{kCell, height});
    box.SetTrigger(true);
    // Raises the box by half its height, which puts its bottom edge at the object's origin.
    box.SetOffset({0.0f, height * 0.5f});
    auto& hide = zone.AddComponent<game::HideWallTiles>();
    // Exactly one of the two flags is set, so a zone either hides or shows.
    hide.entry = entry;
    hide.exit = !entry;
}

}  // namespace

SceneryBuilder::SceneryBuilder(engine::Scene& scene)
    : scene_(scene),
      triggerLayer_(GameLayer(scene, kSceneryTriggerLayer)),
      propLayer_(GameLayer(scene, kPropLayer)),
      decorationLayer_(GameLayer(scene, kDecorationLayer)) {}

// Takes a decoration whose origin is at its foot: the box is raised by half its height to stand on
// it. The object itself becomes the trigger and moves to the trigger layer.
void SceneryBuilder::Bounce(engine::GameObject& decoration, engine::Vec2 size) {
    engine::GameObject& zoneObject = decoration;
    zoneObject.layer = triggerLayer_;
    auto& zone = zoneObject.AddComponent<engine::BoxCollider2D>(size);
    zone.SetTrigger(true);
    zone.SetOffset({0.0f, size.y * 0.5f});
    decoration.AddComponent<SceneryBounce>();
    auto& animator = decoration.AddComponent<engine::Animator>();
    // Still loops until the trigger fires; then Stretch grows the height from 1 to 1.25 and Settle
    // brings it back, 0.36 seconds in all. Settle starts at the scale Stretch ends on, so the size
    // does not jump.
    animator.AddState("Still", 1.0f, true);
    animator.AddState("Stretch", kBounceSeconds)
        .WithLook(engine::TweenLook{}.Scale(1.0f, kBounceStretch).Ease(engine::Easing::EaseOut));
    animator.AddState("Settle", kBounceSeconds)
        .WithLook(engine::TweenLook{}.Scale(kBounceStretch, 1.0f).Ease(engine::Easing::EaseInOut));
    animator.AddAnyStateTransition("Stretch").OnTrigger("DECORTRIGGER");
    animator.AddTransition("Stretch", "Settle").AfterExitTime();
    animator.AddTransition("Settle", "Still").AfterExitTime();
    decoration.AddComponent<game::DecorationTriggers>();
}

void SceneryBuilder::Walls(engine::GameObject& chunk, const ChunkDef& def, const engine::SpritePtr& wallTile) {
    // Entry and exit cells alone build nothing: without a wall cell there is no tile map for the
    // zones to hang on.
    if (def.Find(ChunkCell::Wall).empty()) return;
    engine::GameObject& walls = scene_.CreateObject("Walls", &chunk, {});
    auto& map = walls.AddComponent<engine::Tilemap>();
    map.SetCellSize({kCell, kCell});
    // Definition rows sit one above the tile rows: row 1 goes into tile row 0, on the ground line.
    for (const auto& [column, row] : def.Find(ChunkCell::Wall)) map.SetTile({column, row - 1}, kWallTile);
    auto& renderer = walls.AddComponent<engine::TilemapRenderer>();
    renderer.sortingOrder = kWallOrder;
    renderer.SetTileSprite(kWallTile, wallTile);
    // Only the column matters here, since a zone spans the full height whatever row its cell is
    // in.
    for (const auto& [column, row] : def.Find(ChunkCell::WallEntry))
        WallZone(scene_, walls, def, column, true, triggerLayer_);
    for (const auto& [column, row] : def.Find(ChunkCell::WallExit))
        WallZone(scene_, walls, def, column, false, triggerLayer_);
}

void SceneryBuilder::Backdrop(engine::GameObject& chunk, const ChunkDef& def,
                              const std::vector<engine::SpritePtr>& pieces) {
    if (pieces.empty()) return;
    // Pieces stand in turn along the chunk, each in a stretch of its own, so they never overlap.
    const float width = static_cast<float>(def.Width()) * kCell;
    // The left edge of the next piece. In a chunk 4.0 wide with pieces of 1.6 and 0.7, the first
    // fills 0.3 to 1.9 and the second 2.8 to 3.5; x then becomes 4.4 and the loop ends.
    float x = kBackdropMargin;
    for (size_t i = 0; x < width - kBackdropMargin; ++i) {
        const engine::SpritePtr& piece = pieces[i % pieces.size()];
        const float half = piece->Size().x * 0.5f;
        // Stops at the first piece that would pass the end margin, even if a narrower one later in
        // the list would fit.
        if (x + 2.0f * half > width - kBackdropMargin) break;
        engine::GameObject& object = scene_.CreateObject(piece->Name(), &chunk, {x + half, 0.0f, 0.0f});
        object.layer = decorationLayer_;
        object.AddComponent<engine::SpriteRenderer>(piece, kBackdropPieceOrder);
        x += 2.0f * half + kBackdropGap;
    }
}

void SceneryBuilder::Bale(engine::GameObject& chunk, engine::Vec3 centre) {
    engine::GameObject& bale = scene_.CreateObject("Hay Bale", &chunk, centre + engine::Vec3{0.0f, kBaleDrop, 0.0f});
    bale.layer = propLayer_;
    auto& body = bale.AddComponent<engine::Rigidbody2D>();
    // Lets the bale drop and be pushed without tipping over.
    body.SetConstraints(engine::RigidbodyConstraints2D::FreezeRotation);
    bale.AddComponent<engine::BoxCollider2D>(kBaleSize);
    bale.AddComponent<engine::SpriteRenderer>(BaleSprite(), kSceneryOrder + 1);
    bale.AddComponent<game::IgnoreCollision>();
}

}  // namespace scene
