/*
 * Assembles a collectible slot as a small tree of objects: the slot, its pickups, and a ring
 * behind each pickup. Every slot gets the same full set of pickups whatever its kind; the kind
 * only sets the flags, name and tag. The slot component keeps a link to each pickup, and all of
 * them start inactive, so which one appears is decided after building.
 */
#include "scene/world/SlotBuilder.h"

#include "game/world/CollectedItems.h"
#include "game/world/Collectibles.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "scene/world/DrawOrder.h"
#include "scene/world/Layers.h"
#include "scene/world/WorldArt.h"

namespace scene {

/// What a pickup shows and which kind flag it carries.
struct PickupLook {
    // Held by reference, so a look must not outlive the sprite it names; here it lives only as an
    // argument of a Pickup call.
    const engine::SpritePtr& sprite;
    // Points at one of the bool members of CollectedItems, which lets one function build all the
    // kinds.
    bool game::CollectedItems::*kind;
};

namespace {

// Flags combine: BestCoinSlot sets special, best and isCoin, Starter sets special, starter and
// isCoin, and GoodsSlot sets none.
void SetSlotFlags(game::Collectibles& slot, ChunkCell kind) {
    slot.special = kind != ChunkCell::GoodsSlot;
    slot.best = kind == ChunkCell::BestCoinSlot || kind == ChunkCell::BestHeartSlot;
    slot.starter = kind == ChunkCell::Starter;
    slot.isCoin = kind == ChunkCell::CoinSlot || kind == ChunkCell::BestCoinSlot || kind == ChunkCell::Starter;
    slot.isHeart = kind == ChunkCell::HeartSlot || kind == ChunkCell::BestHeartSlot;
}

}  // namespace

// Keeps references to the art and the scene, so both must outlive the builder.
SlotBuilder::SlotBuilder(const WorldArt& art, engine::Scene& scene)
    : art_(art), scene_(scene), layer_(GameLayer(scene, kCollectibleLayer)) {}

engine::GameObject& SlotBuilder::Slot(engine::GameObject& parent, engine::Vec3 centre, ChunkCell kind) {
    const bool starter = kind == ChunkCell::Starter;
    engine::GameObject& slotObject =
        scene_.CreateObject(starter ? "Starter Collectible" : "Collectible", &parent, centre);
    slotObject.layer = layer_;
    if (starter) slotObject.tag = kStarterTag;
    auto& placeholder = slotObject.AddComponent<engine::SpriteRenderer>(art_.slotPlaceholder, kPickupOrder);
    auto& slot = slotObject.AddComponent<game::Collectibles>();
    slot.spriteRenderer = placeholder;
    SetSlotFlags(slot, kind);
    slot.heartGO = Pickup(slotObject, "Heart", {art_.heart, &game::CollectedItems::heart});
    slot.goldenHeartGO = Pickup(slotObject, "Golden Heart", {art_.goldenHeart, &game::CollectedItems::heartGold});
    slot.coinGO = Pickup(slotObject, "Coin", {art_.coin, &game::CollectedItems::coin});
    slot.diamondGO = Pickup(slotObject, "Diamond", {art_.diamond, &game::CollectedItems::diamond});
    slot.collectibleTemplate = Pickup(slotObject, "Goods", {art_.goods, &game::CollectedItems::item});
    return slotObject;
}

// The ring is a child of the pickup and one step lower in draw order, so it lies behind the sprite
// and is hidden along with it.
engine::GameObject& SlotBuilder::Pickup(engine::GameObject& slot, const char* name, const PickupLook& look) {
    engine::GameObject& pickup = scene_.CreateObject(name, &slot, {});
    pickup.layer = layer_;
    pickup.AddComponent<engine::SpriteRenderer>(look.sprite, kPickupOrder);
    // Round and outlined, whatever the pickup: nothing that hurts is drawn round.
    scene_.CreateObject("Ring", &pickup, {}).AddComponent<engine::SpriteRenderer>(art_.pickupRing, kPickupOrder - 1);
    auto& zone = pickup.AddComponent<engine::CircleCollider2D>(kPickupRadius);
    zone.SetTrigger(true);
    auto& item = pickup.AddComponent<game::CollectedItems>();
    // The member pointer is read from look first and then applied to item, so only that one flag
    // is set.
    item.*look.kind = true;
    // Hidden until the slot dresses itself, so a starter never shows two leftovers from its template.
    pickup.SetActive(false);
    return pickup;
}

}  // namespace scene
