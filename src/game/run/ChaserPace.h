#pragma once
// The chaser's pace: it keeps itself a little behind the runner, at the left edge of the view,
// instead of trailing off-screen, so a stumble lets it close in and every lost heart brings it nearer.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace game {

class Enemy;

/// Sets the chaser's run speed each frame from the runner's pace and the gap between them.
class ChaserPace : public engine::Component {
public:
    /// The chaser whose speed is set (the chaser template sets it).
    engine::Ref<Enemy> enemy;
    /// Gap behind the runner, in world units, that the chaser holds while the runner has all its hearts.
    float hoverGap = 1.5f;
    /// How much nearer it holds itself for each heart the runner has lost.
    float gapPerLostHeart = 0.3f;
    /// It never holds itself nearer than this.
    float closestGap = 0.6f;
    /// The slowest pace it runs at, in world units per second: a runner slower than this lets it
    /// hold itself a little nearer still.
    float slowestPace = 1.45f;
    /// Speed added per unit of gap beyond the held gap (and taken off per unit short of it), per second.
    float pull = 1.0f;
    /// The most it runs faster than the runner's pace, to come back into view after a put-back.
    float sprint = 0.6f;
    /// The most it runs slower than the runner's pace, to fall back after a stumble brought it close.
    float ease = 0.3f;

    /// Sets the chaser's speed while it runs.
    void Update() override;

    /// The gap the chaser holds behind the runner for a number of hearts.
    float HeldGap(int hearts) const;
    /// The chaser's speed for a runner's pace, the present gap and the runner's hearts.
    float PaceFor(float runnerSpeed, float gap, int hearts) const;
};

}  // namespace game
