#pragma once
// The box of a UI element: a layout within the parent element's box (or the whole 1280 x 720 frame
// at the root) plus an animated look, an extra scale about the pivot and an extra offset, that
// tweens write. The look of an element carries its children along.

#include "platform/animation/TweenLook.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/ui/UILayout.h"
#include "platform/ui/UITransform.h"

namespace engine {

/// Layout and animated look of one UI element.
class UIRect : public Component, public LookTarget {
public:
    UIRect() = default;
    /// Starts with the given layout.
    explicit UIRect(const UILayout& layout) { SetLayout(layout); }

    /// Anchor point in the parent box, as fractions (0,0 = top-left).
    Vec2 anchor{0.5f, 0.5f};
    /// Pivot within the element, as fractions of its size (0,0 = top-left).
    Vec2 pivot{0.5f, 0.5f};
    /// Pixels from the anchor point to the pivot.
    Vec2 offset;
    /// Width and height in pixels (ignored when stretched).
    Vec2 size{100.0f, 100.0f};
    /// Fill the parent box less the margins.
    bool stretch = false;
    /// Margins used when stretched.
    UIMargins margins;

    /// Extra scale about the pivot, written by tweens (1 = none).
    float animatedScale = 1.0f;
    /// Extra shift in pixels, written by tweens.
    Vec2 animatedOffset;

    /// Copies a layout into the fields above.
    void SetLayout(const UILayout& layout);
    /// The box in the parent's layout space, before any look is applied.
    Rect LayoutIn(Rect parentLayout) const;
    /// The map this element's look applies to itself and everything below it.
    UITransform Look(Rect ownLayout) const;
    /// The final box on screen (reference pixels, x, y = top-left), walking up through parent UIRects.
    Rect ScreenRect() const;

    /// The whole reference frame, the box of root elements.
    static constexpr Rect kFrame{0.0f, 0.0f, 1280.0f, 720.0f};
    /// The nearest UIRect above an object (not on the object itself, never past a Canvas), or nullptr.
    static const UIRect* Above(const GameObject& object);
    /// The screen box of an object: its own UIRect's, else the nearest ancestor's, else the frame.
    static Rect ScreenRectOf(const GameObject& object);
    /// A look's scale and offset spans move the element.
    void ShowLook(const TweenLook& look, float t) override;
};

}  // namespace engine
