/*
 * Works out where an element lands on screen from its layout and its animated look. ScreenRect
 * collects the rects from the element up to its root through Above, then goes back down, placing
 * each box inside the one before it and combining the looks into one transform. Tweened values
 * change only that transform, not the boxes children are laid out in.
 */
#include "platform/ui/UIRect.h"

#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"

namespace engine {

void UIRect::SetLayout(const UILayout& layout) {
    anchor = layout.anchor;
    pivot = layout.pivot;
    offset = layout.offset;
    size = layout.size;
    stretch = layout.stretch;
    margins = layout.margins;
}

Rect UIRect::LayoutIn(Rect parent) const {
    if (stretch) {
        // Offset moves the box without resizing it: a parent 400 wide with side margins 10 and 30
        // gives 360.
        return {parent.x + margins.left + offset.x, parent.y + margins.top + offset.y,
                parent.w - margins.left - margins.right, parent.h - margins.top - margins.bottom};
    }
    const Vec2 anchorPoint{parent.x + parent.w * anchor.x, parent.y + parent.h * anchor.y};
    // In a parent 400 wide at x 0, a 100 wide element with anchor and pivot 0.5 starts at 200 - 50
    // = 150.
    return {anchorPoint.x + offset.x - size.x * pivot.x, anchorPoint.y + offset.y - size.y * pivot.y, size.x, size.y};
}

UITransform UIRect::Look(Rect own) const {
    const Vec2 pivotPoint{own.x + own.w * pivot.x, own.y + own.h * pivot.y};
    return UITransform::About(pivotPoint, animatedScale, animatedOffset);
}

Rect UIRect::ScreenRect() const {
    // Layouts are resolved from the root down; each look then maps everything below it.
    std::vector<const UIRect*> chain{this};
    for (const UIRect* up = Above(gameObject()); up; up = Above(up->gameObject())) chain.push_back(up);
    Rect layout = kFrame;
    UITransform toScreen;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        layout = (*it)->LayoutIn(layout);
        toScreen = toScreen.After((*it)->Look(layout));
    }
    return toScreen.Apply(layout);
}

const UIRect* UIRect::Above(const GameObject& object) {
    // A canvas is a root: its box is laid out in the whole frame whatever it hangs under.
    if (object.GetComponent<Canvas>() || !object.Parent()) return nullptr;
    for (const GameObject* o = object.Parent(); o; o = o->Parent()) {
        // Objects without a rect are passed over. The rect is checked before the canvas, so a
        // canvas with its own rect still serves as the parent box.
        if (const UIRect* rect = o->GetComponent<UIRect>()) return rect;
        if (o->GetComponent<Canvas>()) return nullptr;
    }
    return nullptr;
}

Rect UIRect::ScreenRectOf(const GameObject& object) {
    if (const UIRect* own = object.GetComponent<UIRect>()) return own->ScreenRect();
    if (const UIRect* up = Above(object)) return up->ScreenRect();
    return kFrame;
}

void UIRect::ShowLook(const TweenLook& look, float t) {
    // A part the look leaves out keeps its present value.
    if (look.scale) animatedScale = TweenLook::At(*look.scale, t);
    if (look.offset) animatedOffset = TweenLook::At(*look.offset, t);
}

}  // namespace engine
