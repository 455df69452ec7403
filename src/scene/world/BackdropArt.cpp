#include "scene/world/BackdropArt.h"

#include <cmath>
#include <numbers>

#include "scene/world/WorldArt.h"

namespace scene {
namespace {

using engine::Color;
using engine::Image;

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

// The outline of a layer: whole numbers of waves across the width, so the strip joins itself.
struct Ridge {
    float base;   // height of the middle line, as a fraction of the image height from the top
    float waveA;  // amplitude of the long wave, as a fraction of the height
    int wavesA;   // long waves across the width
    float waveB;  // amplitude of the short wave
    int wavesB;   // short waves across the width
};

float RidgeTop(const Ridge& ridge, float across, int height) {
    const float a = std::sin(kTau * static_cast<float>(ridge.wavesA) * across);
    const float b = std::sin(kTau * static_cast<float>(ridge.wavesB) * across + 1.3f);
    return (ridge.base + ridge.waveA * a + ridge.waveB * b) * static_cast<float>(height);
}

void PaintRidge(Image& img, const Ridge& ridge, Color body, Color rim) {
    const int w = img.Width(), h = img.Height();
    for (int x = 0; x < w; ++x) {
        const int top = static_cast<int>(RidgeTop(ridge, static_cast<float>(x) / static_cast<float>(w), h));
        img.FillRect(x, top, 1, h - top, body);
        img.FillRect(x, top, 1, 3, rim);
    }
}

void PaintMountains(Image& img) {
    PaintRidge(img, {0.35f, 0.16f, 3, 0.07f, 11}, Color::FromHex(0xA9C6E8), Color::FromHex(0xDDEBFA));
    // Snow on the highest peaks.
    const int w = img.Width(), h = img.Height();
    const Ridge ridge{0.35f, 0.16f, 3, 0.07f, 11};
    for (int x = 0; x < w; ++x) {
        const int top = static_cast<int>(RidgeTop(ridge, static_cast<float>(x) / static_cast<float>(w), h));
        if (top < h / 4) img.FillRect(x, top, 1, h / 4 - top, Color::FromHex(0xF4F8FF));
    }
}

void PaintHills(Image& img) {
    PaintRidge(img, {0.55f, 0.10f, 2, 0.05f, 7}, Color::FromHex(0x7CC36B), Color::FromHex(0x9BD98A));
}

void PaintTreeLine(Image& img) {
    const int w = img.Width(), h = img.Height();
    const Color leaves = Color::FromHex(0x63A585);
    PaintRidge(img, {0.78f, 0.03f, 5, 0.02f, 13}, leaves, Color::FromHex(0x78B897));
    // Crowns at evenly spaced places, so the strip still joins itself.
    constexpr int kCrowns = 16;
    for (int i = 0; i < kCrowns; ++i) {
        const float cx = (static_cast<float>(i) + 0.5f) * static_cast<float>(w) / kCrowns;
        const float r = static_cast<float>(h) * (0.13f + 0.05f * static_cast<float>((i * 7) % 3));
        const float cy = static_cast<float>(h) * 0.72f - r * 0.6f;
        img.FillEllipse(cx, cy, r * 1.1f, r, leaves);
        img.FillEllipse(cx - r * 0.3f, cy - r * 0.3f, r * 0.35f, r * 0.3f, Color::FromHex(0x78B897));
    }
}

}  // namespace

BackdropArt BackdropArt::Create() {
    const engine::Vec2 bottomCentre{0.5f, 0.0f};
    BackdropArt art;
    art.mountains = WorldArt::Painted("Backdrop Mountains", {kLayerWidth, 1.9f}, bottomCentre, PaintMountains);
    art.hills = WorldArt::Painted("Backdrop Hills", {kLayerWidth, 1.5f}, bottomCentre, PaintHills);
    art.treeLine = WorldArt::Painted("Backdrop Trees", {kLayerWidth, 1.1f}, bottomCentre, PaintTreeLine);
    return art;
}

}  // namespace scene
