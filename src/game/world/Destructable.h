#pragma once
// A single breakable block of a chunk: a trigger zone around a solid box. A destroyer collider of
// the right kind entering the zone breaks the block for good; it gives no coins and makes no sound.

#include "platform/scene/Component.h"

namespace engine {
class Collider2D;
}  // namespace engine

namespace game {

/// A block that pig or goat destroyers break.
class Destructable : public engine::Component {
public:
    /// A pig destroyer ("Destructable/Pig") breaks this block.
    bool pigBlock = false;
    /// A goat destroyer ("Destructable/Goat") breaks this block.
    bool goatBlock = false;

    /// Breaks the block when a matching destroyer enters its zone.
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    /// Deactivates the block's object (its solid box goes with it).
    void BrokeTile();
};

}  // namespace game
