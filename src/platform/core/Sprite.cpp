/*
 * Paints pixels under a once flag; the release store follows the finished image, so Painted()
 * never reports it early.
 */
#include "platform/core/Sprite.h"

namespace engine {

const Image& Sprite::Pixels() const {
    if (Painted()) return *pixels_;
    std::call_once(painting_, [this] {
        pixels_ = std::make_unique<Image>(painter_ ? painter_() : Image(1, 1, Color{1, 1, 1, 1}));
        painted_.store(true, std::memory_order_release);
    });
    return *pixels_;
}

}  // namespace engine
