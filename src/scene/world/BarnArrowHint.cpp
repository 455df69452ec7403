#include "scene/world/BarnArrowHint.h"

#include <cmath>

#include "platform/animation/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace scene {

namespace {

constexpr float kBobHeight = 0.06f;
constexpr float kBobPerSecond = 4.0f;

}  // namespace

void BarnArrowHint::Update() {
    const bool shown = barnAnim->GetBool("ARROW");
    arrow->visible = shown;
    if (!shown) return;
    // Menus move on unscaled time, so the hint bobs even while the game stands still.
    phase_ += scene().time().UnscaledDeltaTime() * kBobPerSecond;
    engine::Vec3 at = gameObject().LocalPosition();
    at.y = restHeight + kBobHeight * std::sin(phase_);
    gameObject().SetLocalPosition(at);
}

}  // namespace scene
