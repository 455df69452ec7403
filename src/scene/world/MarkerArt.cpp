#include "scene/world/MarkerArt.h"

#include <algorithm>

namespace scene {

using engine::Color;

namespace {

Color Hex(uint32_t rgb, float alpha = 1.0f) { return Color::FromHex(rgb, alpha); }

}  // namespace

// The dark of every mark's outline: it parts the mark from a pale sky and from the ground whatever
// colours a player tells apart.
constexpr uint32_t kOutline = 0x1A1A24;

void PaintDangerMark(engine::Image& img) {
    const float w = static_cast<float>(img.Width()), h = static_cast<float>(img.Height());
    img.FillTriangle({0.0f, 0.0f}, {w, 0.0f}, {w * 0.5f, h}, Hex(kOutline));
    img.FillTriangle({w * 0.07f, h * 0.04f}, {w * 0.93f, h * 0.04f}, {w * 0.5f, h * 0.92f}, Hex(0xFFFFFF));
    img.FillTriangle({w * 0.15f, h * 0.1f}, {w * 0.85f, h * 0.1f}, {w * 0.5f, h * 0.8f}, Hex(0xE0302A));
    const int bar = std::max(2, img.Width() / 9);
    img.FillRect(img.Width() / 2 - bar / 2, static_cast<int>(h * 0.16f), bar, static_cast<int>(h * 0.34f),
                 Hex(0xFFFFFF));
    img.FillRect(img.Width() / 2 - bar / 2, static_cast<int>(h * 0.56f), bar, bar, Hex(0xFFFFFF));
}

void PaintPickupRing(engine::Image& img) {
    const float c = static_cast<float>(img.Width()) * 0.5f;
    img.FillEllipse(c, c, c, c, Hex(0x2A2A3A, 0.85f));
    img.FillEllipse(c, c, c * 0.84f, c * 0.84f, Hex(0xFFFFFF, 0.9f));
    img.FillEllipse(c, c, c * 0.72f, c * 0.72f, Hex(0xFFF6D8, 0.55f));
}

void PaintHoleEdge(engine::Image& img) {
    const int w = img.Width(), h = img.Height();
    const int post = std::max(3, w / 3);
    // A dark edge either side of the stripes, so the post stands out of the ground and the sky alike.
    img.FillRect(0, 0, post, h, Hex(kOutline));
    for (int y = 0; y < h; ++y) img.FillRect(1, y, post - 2, 1, (y / 5) % 2 ? Hex(0x222222) : Hex(0xF2C230));
    // A square pennant, white with a dark edge and a dark arrow at the gap: nothing like the hazard's
    // red triangle, in any colours.
    const int flagTop = 0, flagHeight = std::max(4, h * 3 / 10);
    img.FillRect(post, flagTop, w - post, flagHeight, Hex(kOutline));
    img.FillRect(post, flagTop + 1, w - post - 1, flagHeight - 2, Hex(0xFFFFFF));
    const float arrowLeft = static_cast<float>(post) + static_cast<float>(w - post) * 0.25f;
    img.FillTriangle({arrowLeft, flagHeight * 0.2f}, {static_cast<float>(w) - 2.0f, flagHeight * 0.5f},
                     {arrowLeft, flagHeight * 0.8f}, Hex(kOutline));
}

void PaintBestFlag(engine::Image& img) {
    const float w = static_cast<float>(img.Width()), h = static_cast<float>(img.Height());
    const int pole = std::max(2, img.Width() / 12);
    img.FillRect(static_cast<int>(w * 0.1f), 0, pole, img.Height(), Hex(0xEDEDED));
    img.FillEllipse(w * 0.1f + static_cast<float>(pole) * 0.5f, h * 0.02f, w * 0.07f, w * 0.07f, Hex(0xF7C83A));
    // A wide golden banner with a dark edge and a white star: the best run so far ends here.
    const float left = w * 0.1f + static_cast<float>(pole);
    img.FillRect(static_cast<int>(left), static_cast<int>(h * 0.05f), static_cast<int>(w * 0.86f - left),
                 static_cast<int>(h * 0.32f), Hex(0x8A5A10));
    img.FillRect(static_cast<int>(left), static_cast<int>(h * 0.07f), static_cast<int>(w * 0.84f - left),
                 static_cast<int>(h * 0.28f), Hex(0xF7C83A));
    const float cx = (left + w * 0.84f) * 0.5f, cy = h * 0.21f, r = h * 0.11f;
    img.FillTriangle({cx, cy - r}, {cx + r * 0.9f, cy + r * 0.7f}, {cx - r * 0.9f, cy + r * 0.7f}, Hex(0xFFFFFF));
    img.FillTriangle({cx, cy + r * 1.05f}, {cx + r * 0.9f, cy - r * 0.35f}, {cx - r * 0.9f, cy - r * 0.35f},
                     Hex(0xFFFFFF));
}

}  // namespace scene
