#pragma once
// What an attentive player watches ahead of the runner: the end of the ground, a wall rising in
// front of the feet, a hazard coming near. The autoplay bot, and every test that needs someone to
// play a run, jump by it.

#include "platform/core/Math.h"

namespace engine {
class Scene;
}  // namespace engine

namespace game {
class Player;
}  // namespace game

namespace scene {

/// Decides whether the runner must leave the ground now to get past what lies ahead.
class JumpLookout {
public:
    /// Looks out in the scene's physics world.
    explicit JumpLookout(engine::Scene& scene) : scene_(scene) {}

    /// True when the runner, standing on ground, must jump now: as late as it can for a hole or a
    /// wall, so the jump carries it as far as possible, earlier for a hazard it must be above.
    bool JumpNeeded(const game::Player& runner) const;

private:
    /// The ground ends within the lead distance ahead of the feet.
    bool HoleAhead(engine::Rect feet, float lead, int groundMask) const;
    /// Ground rises in front of the feet within the lead distance.
    bool WallAhead(engine::Rect feet, float lead, int groundMask) const;
    /// A hazard zone is within the lead distance ahead.
    bool HazardAhead(engine::Rect feet, float lead) const;

    engine::Scene& scene_;
};

}  // namespace scene
