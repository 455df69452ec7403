#pragma once
// A group of UI elements that fades and gates input together: its opacity multiplies into
// everything at and below it, and when it does not block input nothing at or below it can be hit.
// A panel with a way back is a screen on top (a page, a question, a message): while it shows, it
// takes every press, and Back presses its way back.

#include <vector>

#include "platform/animation/TweenLook.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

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

    /// The buttons Back presses while this panel is on top, the first one that can be pressed; the
    /// focus starts on it and Enter on an unwalked screen presses it. None: not a screen on top.
    std::vector<Ref<GameObject>> backButtons;

    /// True for a screen on top: while it shows, nothing drawn under it can be hit or focused.
    bool TakesEveryPress() const { return !backButtons.empty(); }
    /// True when the object is active and every enabled Panel on it and above shows and takes input.
    static bool ShownAndTakingInput(const GameObject& object);
    /// The product of the opacities of every enabled Panel on the object and its ancestors.
    static float EffectiveOpacity(const GameObject& object);
    /// A look's opacity span fades the panel.
    void ShowLook(const TweenLook& look, float t) override;
};

}  // namespace engine
