#include "platform/render/Camera.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace engine {

WorldView Camera::View() const { return {gameObject().RenderPosition().XY(), unitsHigh}; }

Camera* Camera::Main(const Scene& scene) {
    // A game has one camera: remembered, so the per-frame callers do not walk every component.
    if (Camera* only = scene.Single<Camera>(); only && only->enabled && only->gameObject().ActiveInHierarchy())
        return only;
    for (Camera* camera : scene.FindObjectsOfType<Camera>())
        if (camera->enabled) return camera;
    return nullptr;
}

}  // namespace engine
