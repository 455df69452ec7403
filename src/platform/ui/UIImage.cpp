#include "platform/ui/UIImage.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace engine {
namespace {

// One axis of a texture span cut where it crosses the texture's edges: each piece's start within
// the texture and its length, in texture units.
std::vector<std::pair<float, float>> Pieces(float start, float length) {
    std::vector<std::pair<float, float>> pieces;
    float at = start;
    float left = length;
    while (left > 1e-6f) {
        const float from = at - std::floor(at);
        const float piece = std::min(left, 1.0f - from);
        pieces.emplace_back(from, piece);
        at += piece;
        left -= piece;
    }
    if (pieces.empty()) pieces.emplace_back(start - std::floor(start), length);
    return pieces;
}

// Draws the source rectangle of a sprite, repeating the texture where the rectangle leaves it, so a
// texture rectangle larger than the texture tiles it and a scrolling one never runs out of picture.
void DrawRepeating(DrawList& list, const SpritePtr& sprite, Rect box, Color shade, Rect source) {
    const float unitW = source.w > 0.0f ? box.w / source.w : 0.0f;
    const float unitH = source.h > 0.0f ? box.h / source.h : 0.0f;
    float boxY = box.y;
    for (const auto& [v, h] : Pieces(source.y, source.h)) {
        const float boxH = unitH > 0.0f ? h * unitH : box.h;
        float boxX = box.x;
        for (const auto& [u, w] : Pieces(source.x, source.w)) {
            const float boxW = unitW > 0.0f ? w * unitW : box.w;
            list.DrawSprite(sprite, {boxX, boxY, boxW, boxH}, shade, {u, v, w, h});
            boxX += boxW;
        }
        boxY += boxH;
    }
}

}  // namespace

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
    DrawRepeating(list, sprite, shown, shade, source);
}

}  // namespace engine
