#include "platform/render/Camera.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace engine {

WorldView Camera::View() const { return {gameObject().RenderPosition().XY(), unitsHigh}; }

Camera* Camera::Main(const Scene& scene) {
    for (Camera* camera : scene.FindObjectsOfType<Camera>())
        if (camera->enabled) return camera;
    return nullptr;
}

}  // namespace engine
