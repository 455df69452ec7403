#include "scene/runner/RunnerNameTag.h"

#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace scene {

void RunnerNameTag::Update() {
    const engine::Camera* camera = engine::Camera::Main(scene());
    if (!label || !camera) return;
    // Where the runner is drawn, so the label moves with it smoothly.
    const engine::Vec3 at = gameObject().RenderPosition();
    label->offset = camera->View().ToScreen(engine::Vec2{at.x, at.y});
}

}  // namespace scene
