#pragma once
// A group of UI elements that fades and gates input together: its opacity multiplies into
// everything at and below it, and when it does not block input nothing at or below it can be hit.

#include "platform/animation/TweenLook.h"
#include "platform/scene/Component.h"

namespace engine {

/// Opacity and input gate for a subtree of the UI.
class Panel : public Component, public LookTarget {
public:
    /// Opacity 0..1, multiplied into every element at and below this object.
    float opacity = 1.0f;
    /// When false, nothing at or below this object can be hit by the pointer.
    bool blocksInput = true;
    /// When false, buttons at or below this object do not click.
    bool interactable = true;

    /// The product of the opacities of every enabled Panel on the object and its ancestors.
    static float EffectiveOpacity(const GameObject& object);
    /// A look's opacity span fades the panel.
    void ShowLook(const TweenLook& look, float t) override;
};

}  // namespace engine
