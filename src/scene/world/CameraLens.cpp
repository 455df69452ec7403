/*
 * Turns an animated scale into the camera's visible height.
 */
#include "scene/world/CameraLens.h"

#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"

namespace scene {

void CameraLens::ShowLook(const engine::TweenLook& look, float t) {
    if (!look.scale) return;
    const float zoom = engine::TweenLook::At(*look.scale, t);
    // At zoom 1.6, 3.2 units become 2; a zoom of zero would divide by zero.
    if (auto* camera = gameObject().GetComponent<engine::Camera>(); camera && zoom > 0.0f)
        camera->unitsHigh = unitsHigh / zoom;
}

}  // namespace scene
