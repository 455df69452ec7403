#pragma once
// A test player that jumps the way an attentive person does: a little before a hole's edge, a
// step up or a hazard, and never twice for the same thing. It holds the jump key through the input.

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace game {
class Player;
}  // namespace game

namespace world_test {

/// Holds the jump key while the runner should be leaving the ground.
class AttentiveJumper : public engine::Component {
public:
    /// The runner it plays.
    engine::Ref<game::Player> runner;

    /// Decides before each physics step whether the key is held (the runner reads it next step).
    void FixedUpdate() override;

private:
    /// A hole's edge is just ahead of the runner's front foot.
    bool HoleAhead(engine::Vec2 front) const;
    /// Ground rises within a jump's lead ahead.
    bool StepAhead(engine::Vec2 front) const;
    /// A hazard zone at the runner's height is a jump's lead ahead.
    bool HazardAhead(engine::Vec2 front) const;
};

}  // namespace world_test
