// The chaser's pace: it follows the runner's own pace, corrected toward a gap held just inside the
// view, so it neither trails off-screen nor catches a runner who keeps running.

#include "game/run/ChaserPace.h"

#include <algorithm>

#include "game/hub/ResourceLedger.h"
#include "game/hub/RunState.h"
#include "game/run/Enemy.h"
#include "game/runner/Player.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace game {

namespace {

// A run starts with this many hearts; only hearts below it bring the chaser nearer.
constexpr int kFullHearts = 3;

}  // namespace

void ChaserPace::Update() {
    if (!enemy->canMove) return;  // a stopped chaser keeps the speed it had
    // The runner is unset for the frame in which it is being replaced.
    const Player* runner = scene().Single<RunState>()->Runner().Get();
    if (!runner) return;  // being replaced this frame
    const float gap = runner->gameObject().Position().x - gameObject().Position().x;
    enemy->speed = PaceFor(runner->speed, gap, scene().Single<ResourceLedger>()->Hearts());
}

float ChaserPace::HeldGap(int hearts) const {
    const int lost = std::clamp(kFullHearts - hearts, 0, kFullHearts - 1);
    return std::max(closestGap, hoverGap - gapPerLostHeart * static_cast<float>(lost));
}

float ChaserPace::PaceFor(float runnerSpeed, float gap, int hearts) const {
    // The runner's own pace (the one it runs at, not the one a wall holds it to): a runner held up
    // anywhere is reached within about a second.
    const float base = std::max(runnerSpeed, slowestPace);
    const float correction = std::clamp(pull * (gap - HeldGap(hearts)), -ease, sprint);
    return std::max(0.0f, base + correction);
}

}  // namespace game
