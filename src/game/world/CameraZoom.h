#pragma once
// Zooms the game camera by its animation: R asks for the zoom, T for the way back. While zoomed in
// the background travels with the runner; zoomed out it travels with the camera again.

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace engine {
class Animator;
class Scene;
}  // namespace engine

namespace game {

/// Keyboard zoom of the game camera.
class CameraZoom : public engine::Component {
public:
    /// The camera.
    engine::Ref<engine::GameObject> myCamera;
    /// The object that carries the runner.
    engine::Ref<engine::GameObject> playerParent;
    /// The background.
    engine::Ref<engine::GameObject> myBackground;
    /// The zoom animation, with the triggers "ZOOM" and "REVERT".
    engine::Ref<engine::Animator> myAnimator;

    /// "ZOOM" while R is held, "REVERT" while T is held (both when both are, "ZOOM" first).
    void Update() override;
    /// Sets an animation trigger on the zoom animation.
    void _ZoomTrigger(const std::string& CAPS);
    /// The background travels with the runner.
    void _Zoom();
    /// The background travels with the camera.
    void _ZoomRevert();
    /// Registers "CameraZoom._ZoomTrigger", "CameraZoom._Zoom" and "CameraZoom._ZoomRevert".
    static void RegisterOperations(engine::Scene& scene);
};

}  // namespace game
