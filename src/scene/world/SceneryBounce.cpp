/*
 * Stretches an object's height by the look's scale and narrows it to match: 1.25 tall is 0.75
 * wide.
 */
#include "scene/world/SceneryBounce.h"

#include "platform/scene/GameObject.h"

namespace scene {

void SceneryBounce::ShowLook(const engine::TweenLook& look, float t) {
    // A look without a scale leaves the object's size as it is.
    if (!look.scale) return;
    const float stretch = engine::TweenLook::At(*look.scale, t);
    gameObject().localScale = {2.0f - stretch, stretch};
}

}  // namespace scene
