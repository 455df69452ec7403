#include "game/world/BestDistanceFlag.h"

#include "game/hub/RunState.h"
#include "game/hub/StoredProgress.h"
#include "game/runner/Player.h"
#include "game/world/CourseDistance.h"
#include "game/world/LevelManager.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Scene.h"

namespace game {

namespace {

// The ground below the flag is looked for from this high above the course's ground level, this far down.
constexpr float kLookFromHeight = 2.0f;
constexpr float kLookDepth = 4.0f;

}  // namespace

void BestDistanceFlag::Update() {
    const RunState& run = *scene().Single<RunState>();
    const int best = scene().Single<StoredProgress>()->blocksRanHighScore;
    // A level test beats no best, so it shows none.
    const bool running = !run.StartScreen() && !run.IsGameOver() && !scene().Single<LevelManager>()->InLevelTest();
    if (!running || best <= 0) {
        if (flag->ActiveSelf()) flag->SetActive(false);
        return;
    }
    const Player* runner = run.Runner().Get();
    if (flag->ActiveSelf() || !runner) return;
    const float bestX = static_cast<float>(best) * kUnitsPerMetre;
    const float ahead = bestX - runner->gameObject().Position().x;
    if (ahead > 0.0f && ahead < showAhead) PutUp(bestX, runner->platformLayerMask);
}

void BestDistanceFlag::PutUp(float x, int groundMask) {
    // Over a hole the flag stands at the course's ground level, on the lip's height.
    const engine::RaycastHit2D ground =
        scene().System<engine::PhysicsWorld>().Raycast({x, kLookFromHeight}, {0.0f, -1.0f}, kLookDepth, groundMask);
    flag->SetPosition({x, ground ? ground.point.y : 0.0f, 0.0f});
    flag->SetActive(true);
}

}  // namespace game
