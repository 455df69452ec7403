/*
 * Computes one uniform scale and a centring offset from the output size, then uses that pair to
 * convert both ways between reference and output pixels. Window positions are first rescaled to
 * output pixels and then take the same inverse.
 */
#include "platform/render/Letterbox.h"

#include <algorithm>

#include "platform/core/DrawList.h"

namespace engine {

Letterbox::Letterbox(PixelSize output) : output_(output) {
    const float width = static_cast<float>(std::max(output.width, 1));
    const float height = static_cast<float>(std::max(output.height, 1));
    // The smaller ratio makes both axes fit: 1920 x 1200 gives min(1.5, 1.67) = 1.5, so the offset
    // is (0, 60). Sizes clamped to 1 keep the scale above zero, which ToReference divides by.
    scale_ = std::min(width / kReferenceWidth, height / kReferenceHeight);
    offset_ = {(width - kReferenceWidth * scale_) * 0.5f, (height - kReferenceHeight * scale_) * 0.5f};
}

Rect Letterbox::Viewport() const { return ToOutput({0, 0, kReferenceWidth, kReferenceHeight}); }

Rect Letterbox::ToOutput(Rect box) const {
    return {offset_.x + box.x * scale_, offset_.y + box.y * scale_, box.w * scale_, box.h * scale_};
}

Vec2 Letterbox::ToReference(Vec2 p) const { return {(p.x - offset_.x) / scale_, (p.y - offset_.y) / scale_}; }

Vec2 Letterbox::WindowToReference(Vec2 p, PixelSize window) const {
    // On high-DPI screens the window is measured in points and the output in pixels.
    const float sx = window.width > 0 ? static_cast<float>(output_.width) / static_cast<float>(window.width) : 1.0f;
    const float sy = window.height > 0 ? static_cast<float>(output_.height) / static_cast<float>(window.height) : 1.0f;
    return ToReference({p.x * sx, p.y * sy});
}

}  // namespace engine
