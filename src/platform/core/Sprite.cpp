/*
 * Fills the pixel cache on first request, using a 1x1 image when no painter was given.
 */
#include "platform/core/Sprite.h"

namespace engine {

const Image& Sprite::Pixels() const {
    if (!pixels_) pixels_ = std::make_unique<Image>(painter_ ? painter_() : Image(1, 1, Color{1, 1, 1, 1}));
    return *pixels_;
}

}  // namespace engine
