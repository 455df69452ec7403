#pragma once
// The chaser's wall sensor: a trigger on a child of the chaser that makes it jump when it runs
// against ground ahead.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace game {

class Enemy;

/// Makes the chaser jump at walls.
class EnemyJumpTrigger : public engine::Component {
public:
    /// The chaser this sensor belongs to.
    engine::Ref<Enemy> myEnemy;

    /// Finds the Enemy on its own object or its nearest ancestor.
    void Start() override;
    /// Jumps the grounded chaser when ground stays in the sensor.
    void OnTriggerStay2D(engine::Collider2D& other) override;
};

}  // namespace game
