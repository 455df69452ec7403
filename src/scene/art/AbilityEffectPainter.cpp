/*
 * Paints three short effects, each call drawing one frame on a fresh image and keeping nothing
 * between calls. The frame number becomes a progress t from 0 to 1, which sets how far shapes have
 * moved, grown and faded. The bark is worked out pixel by pixel, while the two smash effects use
 * canvas shapes in units where the width is 100, so they first derive the height in those units
 * from the image's proportions.
 */
#include "scene/art/AbilityEffectPainter.h"

#include <cmath>

#include "scene/art/ArtCanvas.h"

namespace scene {
namespace {

// Dividing by kFrames - 1 puts the last frame exactly on 1: four frames give 0, 1/3, 2/3 and 1.
// kFrames must stay above 1.
float Progress(int frame) { return static_cast<float>(frame) / static_cast<float>(AbilityEffectPainter::kFrames - 1); }

}  // namespace

engine::Image AbilityEffectPainter::BarkWave(int frame, int width, int height) {
    engine::Image img(width, height);
    const float t = Progress(frame);
    const float mouthY = static_cast<float>(height) * 0.5f;
    const float reach = static_cast<float>(width);
    const float thickness = std::max(1.5f, reach * 0.035f);
    const float halfSpread = 0.9f;  // radians either side of straight ahead
    // Three arcs a step apart, all moving out as the wave goes: a light core in a dark rim, so the
    // wave reads over sky, hay and stone alike.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Offsets run from the middle of the left edge to the pixel's centre, so dx is at
            // least 0.5 and atan2 never sees two zeros.
            const float dx = static_cast<float>(x) + 0.5f, dy = static_cast<float>(y) + 0.5f - mouthY;
            if (std::abs(std::atan2(dy, dx)) > halfSpread) continue;
            const float distance = std::sqrt(dx * dx + dy * dy);
            for (int arc = 0; arc < 3; ++arc) {
                const float radius = reach * (0.22f + 0.22f * static_cast<float>(arc) + 0.25f * t);
                const float off = std::abs(distance - radius);
                // Drops an arc whose rim would touch the right edge. At 96 pixels wide the
                // thickness is 3.36 and the limit 89.3; the outer arc ends at 0.91 * 96 = 87.4 and
                // stays.
                if (radius > reach - 2.0f * thickness || off > 1.8f * thickness) continue;
                const float alpha = (1.0f - 0.7f * t) * (1.0f - 0.2f * static_cast<float>(arc));
                const engine::Color colour = off <= thickness ? engine::Color{1.0f, 0.95f, 0.7f, alpha}
                                                              : engine::Color{0.45f, 0.25f, 0.05f, alpha * 0.8f};
                img.Blend(x, y, colour);
            }
        }
    return img;
}

engine::Image AbilityEffectPainter::SmashStreaks(int frame, int width, int height) {
    engine::Image img(width, height);
    ArtCanvas c(img);
    const float t = Progress(frame);
    const float unitsHigh = ArtCanvas::kUnits * static_cast<float>(height) / static_cast<float>(width);
    const engine::Color white{1.0f, 1.0f, 1.0f, 0.85f * (1.0f - 0.7f * t)};
    // Long streaks over the runner, trailing upwards; they shorten as the fall goes on.
    for (int i = 0; i < 3; ++i) {
        const float x = 25.0f + 25.0f * static_cast<float>(i);
        // Only the top end moves, which is what shortens the streak. In a 60 x 80 image unitsHigh
        // is 133.3, so the outer tops go from 6.7 to 40, with the middle one 13.3 lower.
        const float top = unitsHigh * (0.05f + 0.25f * t + 0.1f * static_cast<float>(i % 2));
        c.Capsule({x, top}, {x, unitsHigh * 0.92f}, 3.0f, 7.0f, white);
    }
    return img;
}

engine::Image AbilityEffectPainter::SmashDust(int frame, int width, int height) {
    engine::Image img(width, height);
    ArtCanvas c(img);
    const float t = Progress(frame);
    const float ground = ArtCanvas::kUnits * static_cast<float>(height) / static_cast<float>(width);
    const float fade = 1.0f - 0.7f * t;
    // The slam's flash along the ground, gone after the first frames.
    if (frame < 2) c.Ellipse({50.0f, ground - 3.0f}, 26.0f - 6.0f * static_cast<float>(frame), 3.0f,
                             engine::Color{1.0f, 1.0f, 0.9f, 0.9f});
    const engine::Color dust{0.80f, 0.72f, 0.60f, 0.85f * fade}, light{0.93f, 0.88f, 0.80f, 0.8f * fade};
    for (const float side : {-1.0f, 1.0f})
        for (int puff = 0; puff < 3; ++puff) {
            const float out = 10.0f + 12.0f * static_cast<float>(puff) + 14.0f * t;
            const float r = 6.0f + 2.5f * static_cast<float>(puff) + 5.0f * t;
            // The centre is lifted by at least r while the half-height is 0.8 r, so a growing puff
            // never sinks below the ground. The outermost puff ends with r = 16 and up = 20.
            const float up = r + 2.0f * static_cast<float>(puff) * t;
            c.Ellipse({50.0f + side * out, ground - up}, r, r * 0.8f, dust);
            // The highlight shifts left on both sides instead of mirroring, so all puffs look lit
            // from the upper left.
            c.Ellipse({50.0f + side * out - r * 0.3f, ground - up - r * 0.3f}, r * 0.45f, r * 0.35f, light);
        }
    return img;
}

}  // namespace scene
