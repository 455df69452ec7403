#include "game/world/DestructableTiles.h"

#include "game/hub/MissionEvents.h"
#include "game/hub/ResourceLedger.h"
#include "game/presentation/AudioManager.h"
#include "game/runner/Player.h"
#include "platform/physics/Collision2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tilemap/Tilemap.h"

namespace game {

namespace {

// How far a contact point is moved into the map, so it lies inside the struck cell and not on its edge.
constexpr float kIntoCell = 0.01f;

}  // namespace

void DestructableTiles::Start() { tilemap = gameObject().GetComponent<engine::Tilemap>(); }

void DestructableTiles::OnCollisionEnter2D(const engine::Collision2D& collision) {
    engine::GameObject& other = *collision.gameObject;
    Log("TILEMAP: The name of the other collider is " + other.name);
    if (other.tag != "Player") return;
    player = other.GetComponent<Player>();
    if (!player) return;  // an object tagged as the runner that is none
    if (animalDestroyer == Destroyer::Pig && player->animalChosen == Player::MyCharacter::Pig) {
        Log("TILEMAP: The name of the BREAKER is " + other.name + " and is currently SMASHING");
        if (player->SMASH.smashing && blockType == BlockType::PigFloor) BreakTile(collision, kCoinsPerBreak);
        return;
    }
    Log("TILEMAP: No SMASHING happening");
}

void DestructableTiles::BreakTile(const engine::Collision2D& feedCollision, int gained) {
    for (int i = 0; i < feedCollision.contactCount; ++i) {
        const engine::ContactPoint2D& contact = feedCollision.GetContact(i);
        // The normal points from the runner into the map.
        const engine::Vec2 inside = contact.point + contact.normal * kIntoCell;
        if (tilemap) tilemap->ClearTile(tilemap->WorldToCell(inside));
        Log("TILEMAP: Breaking");
    }
    scene().Single<ResourceLedger>()->Add(Resource::Coin, gained);
    if (MissionEvents* missions = scene().Single<MissionEvents>()) missions->PigFloorSmashed();
    // The ledger itself is silent; the player hears the coins arrive as at any pickup.
    AudioManager::PlayEffect(scene(), SoundId::Coin);
}

}  // namespace game
