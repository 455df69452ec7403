#pragma once
// A flag on the course where the runner's best distance lies: it goes up on the ground there as the
// runner comes near, and comes down when the run is over.

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace game {

/// Marks the best distance on the course during a run.
class BestDistanceFlag : public engine::Component {
public:
    /// The flag (switched off until it goes up).
    engine::Ref<engine::GameObject> flag;
    /// The flag goes up when the runner is this many world units short of it: out of sight, ahead.
    float showAhead = 12.0f;

    /// Puts the flag up ahead of the runner, or takes it down between runs.
    void Update() override;

    /// True while the flag stands on the course.
    bool Shown() const { return flag->ActiveSelf(); }

private:
    /// Stands the flag on the ground at a world x.
    void PutUp(float x, int groundMask);
};

}  // namespace game
