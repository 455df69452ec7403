#pragma once
// What an attentive player watches ahead of the runner: the end of the ground, a wall rising in
// front of the feet, a hazard coming near. The autoplay bot, and every test that needs someone to
// play a run, jump by it.

#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/RaySpan.h"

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
    /// The ground ends, or ground rises in front of the feet, within the lead distance ahead.
    bool HoleOrWallAhead(engine::Rect feet, float lead, int groundMask) const;
    /// A hazard zone is within the lead distance ahead.
    bool HazardAhead(engine::Rect feet, float lead) const;

    engine::Scene& scene_;
    // The rays of the latest look and what each hit, kept so every physics step reuses their memory.
    mutable std::vector<engine::RaySpan> rays_;
    mutable std::vector<bool> hits_;
};

}  // namespace scene
