#pragma once
// Lets the camera's zoom animation reach the camera: an animation look's scale is the zoom, so a
// scale of 1.4 shows the world 1.4 times as large.

#include "platform/animation/TweenLook.h"
#include "platform/scene/Component.h"

namespace scene {

/// The look target of the zoom animation on the camera's object.
class CameraLens : public engine::Component, public engine::LookTarget {
public:
    /// World units the camera shows from top to bottom without zoom.
    float unitsHigh = 3.2f;

    /// Sets the camera's height in world units from the look's scale.
    void ShowLook(const engine::TweenLook& look, float t) override;
};

}  // namespace scene
