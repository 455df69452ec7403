#pragma once
// A menu background whose pattern drifts diagonally: the image's texture rectangle slides at a fixed
// speed while keeping its size, so a repeating texture scrolls without end.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class UIImage;
}  // namespace engine

namespace game {

/// Scrolls an image's texture rectangle.
class DiagonalParallax : public engine::Component {
public:
    /// The image whose texture rectangle scrolls.
    engine::Ref<engine::UIImage> _img;
    /// Scroll speed across, in texture units per second.
    float _x = 0.0f;
    /// Scroll speed up and down, in texture units per second.
    float _y = 0.0f;

    /// Moves the texture rectangle by the speed times the frame time.
    void Update() override;
};

}  // namespace game
