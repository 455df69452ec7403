// The heart of the heart-loss effect: each frame higher, fainter and more cracked.

#include "scene/art/HeartLossPainter.h"

#include "scene/art/ArtCanvas.h"

namespace scene {

engine::Image HeartLossPainter::Paint(int frame, int size) {
    engine::Image img(size, size);
    ArtCanvas c(img);
    const float fade = 1.0f - 0.3f * static_cast<float>(frame);
    const engine::Color red{0.86f, 0.2f, 0.25f, fade};
    const float rise = 10.0f * static_cast<float>(frame);
    c.Ellipse({35.0f, 45.0f - rise}, 17.0f, 17.0f, red);
    c.Ellipse({65.0f, 45.0f - rise}, 17.0f, 17.0f, red);
    c.Triangle({19.0f, 50.0f - rise}, {81.0f, 50.0f - rise}, {50.0f, 88.0f - rise}, red);
    // The crack widens as the heart fades.
    if (frame > 0)
        c.Triangle({46.0f, 28.0f - rise}, {56.0f, 50.0f - rise}, {48.0f, 75.0f - rise}, engine::Color{1, 1, 1, fade});
    return img;
}

}  // namespace scene
