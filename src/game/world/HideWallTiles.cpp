#include "game/world/HideWallTiles.h"

#include "platform/physics/Collider2D.h"
#include "platform/scene/GameObject.h"
#include "platform/tilemap/Tilemap.h"

namespace game {

void HideWallTiles::Start() { tileRenderer = gameObject().GetComponentInParent<engine::Tilemap>(); }

void HideWallTiles::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().tag != "Player") return;
    // The tile map's renderer switch is what its renderer draws by.
    if (entry) tileRenderer->rendererEnabled = false;
    if (exit) tileRenderer->rendererEnabled = true;
}

}  // namespace game
