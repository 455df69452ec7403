#pragma once
// A picture or a plain colour box filling its element's box. A fill amount below 1 shows only the
// left part (a progress bar), cropping the sprite rather than squashing it.

#include "platform/core/DrawList.h"
#include "platform/core/Math.h"
#include "platform/core/Sprite.h"
#include "platform/scene/Component.h"

namespace engine {

/// An image drawn in its element's box.
class UIImage : public Component {
public:
    UIImage() = default;
    /// An image of a sprite (null = a plain box) in a colour.
    explicit UIImage(SpritePtr image, Color tint = {}) : sprite(std::move(image)), color(tint) {}

    /// The picture, or null for a plain colour box.
    SpritePtr sprite;
    /// Tint of the sprite, or the colour of the box.
    Color color;
    /// Fraction 0..1 shown, filling from the left.
    float fillAmount = 1.0f;
    /// Part of the sprite shown, as fractions of its size (x, y from the top-left).
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};
    /// Whether the pointer can hit this image.
    bool raycastTarget = true;
    /// Fit the sprite inside the box keeping its proportions, centred.
    bool preserveAspect = false;

    /// Adds this image's command for a box, a tint multiplied in and an opacity; nothing when invisible.
    void DrawInto(DrawList& list, Rect box, Color tint, float opacity) const;
    /// The box actually covered by the picture before the fill crop (differs only when keeping aspect).
    Rect FittedBox(Rect box) const;
};

}  // namespace engine
