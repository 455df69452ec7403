#include "platform/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/scene/GameObject.h"

namespace engine {
namespace {

// A white pixel tinted by the renderer's colour, used for boxes that must rotate.
const SpritePtr& WhitePixel() {
    static const SpritePtr white = std::make_shared<const Sprite>("white", Vec2{1, 1}, [] {
        return Image(1, 1, Color{1, 1, 1, 1});
    });
    return white;
}

Vec2 Rotate(Vec2 v, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

bool SpriteRenderer::IsVisible() const { return visible && (sprite || size) && IsActiveAndEnabled(); }

Vec2 SpriteRenderer::DrawSize() const {
    if (size) return *size;
    return sprite ? sprite->Size() : Vec2{};
}

Vec2 SpriteRenderer::Pivot() const { return sprite ? sprite->Pivot() : Vec2{0.5f, 0.5f}; }

Rect SpriteRenderer::Bounds() const { return BoundsAt(gameObject().Position().XY()); }

Rect SpriteRenderer::BoundsAt(Vec2 position) const {
    const Vec2 scale = gameObject().localScale;
    const Vec2 drawn = DrawSize();
    const Vec2 pivot = Pivot();
    // A negative scale mirrors the sprite about its pivot, so take both ends of each axis.
    const float x0 = position.x - pivot.x * drawn.x * scale.x;
    const float x1 = position.x + (1.0f - pivot.x) * drawn.x * scale.x;
    const float y0 = position.y - pivot.y * drawn.y * scale.y;
    const float y1 = position.y + (1.0f - pivot.y) * drawn.y * scale.y;
    return {std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
}

Rect SpriteRenderer::CullBounds() const {
    const Vec2 p = gameObject().RenderPosition().XY();
    const Rect box = BoundsAt(p);
    if (gameObject().rotation == 0.0f) return box;
    const float dx = std::max(p.x - box.x, box.x + box.w - p.x);
    const float dy = std::max(p.y - box.y, box.y + box.h - p.y);
    const float radius = std::sqrt(dx * dx + dy * dy);
    return {p.x - radius, p.y - radius, radius * 2.0f, radius * 2.0f};
}

void SpriteRenderer::DrawWorld(const WorldView& view, DrawList& out) const {
    const GameObject& owner = gameObject();
    // Drawn where the object is drawn: between physics steps for interpolated bodies.
    const Vec2 drawnAt = owner.RenderPosition().XY();
    Rect world = BoundsAt(drawnAt);
    float rotation = owner.rotation;
    bool mirrored = flipX != (owner.localScale.x < 0.0f);
    // A vertical mirror is a horizontal one turned half a circle.
    if (owner.localScale.y < 0.0f) {
        mirrored = !mirrored;
        rotation += 180.0f;
    }
    if (owner.rotation != 0.0f) {
        // Commands turn about the box centre; the object turns about its pivot, so move the centre.
        const Vec2 pivot = drawnAt;
        const Vec2 center = world.Center();
        const Vec2 moved = pivot + Rotate(center - pivot, owner.rotation);
        world.x += moved.x - center.x;
        world.y += moved.y - center.y;
    }
    const Rect box = view.ToScreen(world);
    if (sprite) {
        out.DrawSprite(sprite, box, color, {0, 0, 1, 1}, rotation, mirrored);
    } else if (rotation != 0.0f) {
        out.DrawSprite(WhitePixel(), box, color, {0, 0, 1, 1}, rotation, false);
    } else {
        out.FillRect(box, color);
    }
}

}  // namespace engine
