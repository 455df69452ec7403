#include "platform/ui/UIImage.h"

#include <algorithm>

namespace engine {

Rect UIImage::FittedBox(Rect box) const {
    if (!preserveAspect || !sprite) return box;
    const Vec2 spriteSize = sprite->Size();
    // The shown part of the sprite decides the proportions.
    const float shownW = spriteSize.x * uvRect.w;
    const float shownH = spriteSize.y * uvRect.h;
    if (shownW <= 0.0f || shownH <= 0.0f || box.w <= 0.0f || box.h <= 0.0f) return box;
    const float scale = std::min(box.w / shownW, box.h / shownH);
    const float w = shownW * scale;
    const float h = shownH * scale;
    return {box.x + (box.w - w) * 0.5f, box.y + (box.h - h) * 0.5f, w, h};
}

void UIImage::DrawInto(DrawList& list, Rect box, Color tint, float opacity) const {
    const float fill = std::clamp(fillAmount, 0.0f, 1.0f);
    const Color shade{color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a * opacity};
    if (fill <= 0.0f || shade.a <= 0.0f) return;
    Rect shown = FittedBox(box);
    shown.w *= fill;
    if (!sprite) {
        list.FillRect(shown, shade);
        return;
    }
    const Rect source{uvRect.x, uvRect.y, uvRect.w * fill, uvRect.h};
    list.DrawSprite(sprite, shown, shade, source);
}

}  // namespace engine
