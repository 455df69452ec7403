/*
 * Matches the entering object's tag against the block's two flags; a block may set both, and one
 * with neither set never breaks.
 */
#include "game/world/Destructable.h"

#include "platform/physics/Collider2D.h"
#include "platform/scene/GameObject.h"

namespace game {

void Destructable::OnTriggerEnter2D(engine::Collider2D& other) {
    const std::string& tag = other.gameObject().tag;
    if (tag == "Destructable/Pig") {
        Log("DESTRUCTABLE: Its a pig");
        if (pigBlock) BrokeTile();
    }
    if (tag == "Destructable/Goat") {
        Log("DESTRUCTABLE: Its a goat");
        if (goatBlock) BrokeTile();
    }
}

void Destructable::BrokeTile() { gameObject().SetActive(false); }

}  // namespace game
