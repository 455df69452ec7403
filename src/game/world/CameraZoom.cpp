/*
 * Turns two held keys into animation triggers and moves the background between two parents. Update
 * only sets triggers; the change of parent happens in _Zoom and _ZoomRevert, which are reached
 * through the names that RegisterOperations enters in the scene's operations.
 */
#include "game/world/CameraZoom.h"

#include "platform/animation/Animator.h"
#include "platform/core/Input.h"
#include "platform/scene/Scene.h"

namespace game {

void CameraZoom::Update() {
    const engine::Input& input = scene().input();
    if (input.KeyHeld(engine::Key::R)) _ZoomTrigger("ZOOM");
    if (input.KeyHeld(engine::Key::T)) _ZoomTrigger("REVERT");
}

void CameraZoom::_ZoomTrigger(const std::string& CAPS) { myAnimator->SetTrigger(CAPS); }

void CameraZoom::_Zoom() { myBackground->SetParent(playerParent.Get()); }

void CameraZoom::_ZoomRevert() { myBackground->SetParent(myCamera.Get()); }

void CameraZoom::RegisterOperations(engine::Scene& scene) {
    auto withZoom = [&scene](auto action) {
        // The component is looked up at each call, not at registration, so an operation acts on
        // the CameraZoom present then and does nothing when there is none.
        return [&scene, action](const std::string& arg) {
            if (CameraZoom* zoom = scene.Single<CameraZoom>()) action(*zoom, arg);
        };
    };
    scene.operations().Register("CameraZoom._ZoomTrigger",
                                withZoom([](CameraZoom& zoom, const std::string& arg) { zoom._ZoomTrigger(arg); }));
    scene.operations().Register("CameraZoom._Zoom",
                                withZoom([](CameraZoom& zoom, const std::string&) { zoom._Zoom(); }));
    scene.operations().Register("CameraZoom._ZoomRevert",
                                withZoom([](CameraZoom& zoom, const std::string&) { zoom._ZoomRevert(); }));
}

}  // namespace game
