#pragma once
// A hazard on a chunk: entering it costs the runner a heart (the last heart ends the run); holes and
// water end the run at once. Its body moves under physics for five seconds, then is fixed in place.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/time/Coroutine.h"

namespace engine {
class Rigidbody2D;
}  // namespace engine

namespace game {

class Player;

/// A hazard's trigger zone; the first kind flag set decides what it does.
class Obstacles : public engine::Component {
public:
    /// A trap that catches the runner.
    bool trap = false;
    /// A dog.
    bool dog = false;
    /// A farmer standing in the level.
    bool farmer = false;
    /// A cat.
    bool cat = false;
    /// A child.
    bool kid = false;
    /// A hole: instant death.
    bool hole = false;
    /// With hole: the hole is water and splashes.
    bool water = false;
    /// The runner that last entered the zone.
    engine::Ref<Player> player;
    /// The rigid body on the hazard or its nearest ancestor.
    engine::Ref<engine::Rigidbody2D> rb;
    /// A runner has entered the zone, so it was not jumped over.
    bool hitRunner = false;

    /// Finds the body, starts FreezeMovement and asks the missions to watch for a jump over it.
    void Start() override;
    /// Hits or kills a living runner that enters the zone.
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    /// Applies one hit to player: a heart lost, or the run ended on the last heart.
    void CheckHearts();
    /// Waits five seconds, then freezes the body's position and rotation.
    engine::Coroutine FreezeMovement();
};

}  // namespace game
