// The chaser's grab: a short lunge and swell of its look toward the caught runner, then removal.

#include "game/run/ChaserGrab.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/scene/Scene.h"

namespace game {

namespace {

// The lunge reaches the runner in the first part of the grab and holds there.
constexpr float kLungeShare = 0.5f;

float EaseOut(float t) { return 1.0f - (1.0f - t) * (1.0f - t); }

}  // namespace

void ChaserGrab::Grab(const engine::GameObject& runner) {
    if (grabbing_) return;
    grabbing_ = true;
    const engine::Vec2 from = look ? look->Position().XY() : gameObject().Position().XY();
    StartCoroutine(Lunge(runner.Position().XY() - from));
}

engine::Coroutine ChaserGrab::Lunge(engine::Vec2 towardRunner) {
    const engine::Vec3 rest = look ? look->LocalPosition() : engine::Vec3{};
    const engine::Vec2 restScale = look ? look->localScale : engine::Vec2{1.0f, 1.0f};
    for (float elapsed = 0.0f; elapsed < seconds; elapsed += scene().time().DeltaTime()) {
        if (look) {
            const float share = std::clamp(elapsed / seconds, 0.0f, 1.0f);
            const engine::Vec2 lunge = towardRunner * (reach * EaseOut(std::min(1.0f, share / kLungeShare)));
            look->SetLocalPosition({rest.x + lunge.x, rest.y + lunge.y, rest.z});
            look->localScale = restScale * (1.0f + swell * std::sin(std::numbers::pi_v<float> * share));
        }
        co_await engine::NextFrame();
    }
    scene().Destroy(gameObject());
}

}  // namespace game
