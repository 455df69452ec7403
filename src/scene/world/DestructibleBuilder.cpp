#include "scene/world/DestructibleBuilder.h"

#include "game/world/Destructable.h"
#include "game/world/DestructableTiles.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tilemap/Tilemap.h"
#include "platform/tilemap/TilemapCollider2D.h"
#include "platform/tilemap/TilemapRenderer.h"
#include "scene/world/ChunkDef.h"
#include "scene/world/DrawOrder.h"
#include "scene/world/Layers.h"
#include "scene/world/WorldArt.h"

namespace scene {
namespace {

constexpr float kCell = ChunkDef::kCellSize;
// The pig floor's one tile.
constexpr engine::TileId kPlankTile = 1;
// A block's trigger zone reaches this far past its solid box, so a destroyer under the feet enters
// it before the body stands on the block.
constexpr float kZoneMargin = 0.03f;

}  // namespace

DestructibleBuilder::DestructibleBuilder(const WorldArt& art, engine::Scene& scene) : art_(art), scene_(scene) {}

engine::GameObject& DestructibleBuilder::PigFloor(engine::GameObject& parent, engine::Vec3 corner, int cells) {
    engine::GameObject& object = scene_.CreateObject("Pig Floor", &parent, corner);
    object.layer = GameLayer(scene_, kGroundLayer);
    auto& map = object.AddComponent<engine::Tilemap>();
    map.SetCellSize({kCell * kCellsPerPlank, kCell});
    for (int plank = 0; plank * kCellsPerPlank < cells; ++plank) map.SetTile({plank, 0}, kPlankTile);
    object.AddComponent<engine::TilemapCollider2D>();
    auto& renderer = object.AddComponent<engine::TilemapRenderer>();
    renderer.sortingOrder = kTileOrder;
    renderer.SetTileSprite(kPlankTile, art_.pigFloorTile);
    auto& tiles = object.AddComponent<game::DestructableTiles>();
    tiles.animalDestroyer = game::DestructableTiles::Destroyer::Pig;
    tiles.blockType = game::DestructableTiles::BlockType::PigFloor;
    return object;
}

engine::GameObject& DestructibleBuilder::Block(engine::GameObject& parent, engine::Vec3 centre, bool pigBlock,
                                               bool goatBlock) {
    engine::GameObject& block = scene_.CreateObject(pigBlock ? "Pig Block" : "Goat Block", &parent, centre);
    block.layer = GameLayer(scene_, kDestructibleLayer);
    block.AddComponent<engine::BoxCollider2D>(engine::Vec2{kCell + 2 * kZoneMargin, kCell + 2 * kZoneMargin})
        .SetTrigger(true);
    auto& breakable = block.AddComponent<game::Destructable>();
    breakable.pigBlock = pigBlock;
    breakable.goatBlock = goatBlock;
    block.AddComponent<engine::SpriteRenderer>(pigBlock ? art_.pigBlock : art_.goatBlock, kTileOrder);
    // The solid part on a child: runners and the chaser stand on it and jump it like a step, and only
    // the zone above tells destroyers apart.
    engine::GameObject& solid = scene_.CreateObject("Solid", &block);
    solid.layer = GameLayer(scene_, kGroundLayer);
    solid.AddComponent<engine::BoxCollider2D>(engine::Vec2{kCell, kCell});
    return block;
}

}  // namespace scene
