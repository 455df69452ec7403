#include "game/runner/HitFlash.h"

#include "game/access/AccessSettings.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace game {

void HitFlash::Awake() {
    // The runner template sets it; a runner made by hand carries its own.
    if (!body) body = gameObject().GetComponent<engine::SpriteRenderer>();
}

void HitFlash::Flash() {
    if (!body) return;  // a runner look without a body sprite
    if (ReducedMotion(scene())) return;
    // A flash already running keeps the tint it found, not its own blink colour.
    if (running_)
        StopCoroutine(running_);
    else
        restingTint_ = body->color;
    running_ = StartCoroutine(Blink());
}

engine::Coroutine HitFlash::Blink() {
    const int halves = static_cast<int>(kSeconds / kBlinkSeconds + 0.5f);
    for (int half = 0; half < halves; ++half) {
        if (body) body->color = half % 2 == 0 ? kHitTint : kFadedTint;
        co_await engine::WaitForSeconds(kBlinkSeconds);
    }
    if (body) body->color = restingTint_;
    running_ = 0;
}

}  // namespace game
