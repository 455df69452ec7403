#include "scene/world/BackdropArt.h"

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>

#include "game/world/ThemeTall.h"
#include "scene/world/CellHash.h"
#include "scene/world/WorldArt.h"

namespace scene {
namespace {

using engine::Color;
using engine::Image;
using Theme = game::ThemeTall;

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;
// Half the world's density: the far shapes are soft, and each theme's strips cost a quarter.
constexpr float kPixelsPerUnit = WorldArt::kPixelsPerUnit * 0.5f;
constexpr float kFarHeight = 1.9f, kMiddleHeight = 1.5f, kNearHeight = 1.1f;

Color Hex(uint32_t rgb) { return Color::FromHex(rgb); }

// A fixed hash, so the same strip is painted on every run.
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

int TopAt(const Ridge& ridge, const Image& img, int x) {
    return static_cast<int>(RidgeTop(ridge, static_cast<float>(x) / static_cast<float>(img.Width()), img.Height()));
}

void PaintRidge(Image& img, const Ridge& ridge, Color body, Color rim) {
    for (int x = 0; x < img.Width(); ++x) {
        const int top = TopAt(ridge, img, x);
        img.FillRect(x, top, 1, img.Height() - top, body);
        img.FillRect(x, top, 1, 2, rim);
    }
}

// Snow, or a pale cap, on every part of a ridge that rises above `line` (a fraction of the height).
void PaintCaps(Image& img, const Ridge& ridge, float line, Color cap) {
    const int limit = static_cast<int>(line * static_cast<float>(img.Height()));
    for (int x = 0; x < img.Width(); ++x) {
        const int top = TopAt(ridge, img, x);
        if (top < limit) img.FillRect(x, top, 1, limit - top, cap);
    }
}

// Evenly spaced slots across the width, so anything laid in them repeats with the strip.
template <typename Lay>
void InSlots(const Image& img, int slots, Lay lay) {
    const float slot = static_cast<float>(img.Width()) / static_cast<float>(slots);
    for (int i = 0; i < slots; ++i) lay(i, (static_cast<float>(i) + 0.5f) * slot, slot);
}

// Blocks of buildings standing on the bottom edge, lit windows at random.
void PaintSkyline(Image& img, int slots, float lowest, float highest, Color wall, Color window, Color lit) {
    const float h = static_cast<float>(img.Height());
    InSlots(img, slots, [&](int i, float cx, float slot) {
        const float share = static_cast<float>(CellHash(i, 5) % 100) / 100.0f;
        const float height = (lowest + (highest - lowest) * share) * h;
        const float width = slot * (0.7f + 0.25f * static_cast<float>(CellHash(i, 9) % 4) / 3.0f);
        const int left = static_cast<int>(cx - width * 0.5f), top = static_cast<int>(h - height);
        img.FillRect(left, top, static_cast<int>(width), static_cast<int>(height), wall);
        if (CellHash(i, 11) % 3 == 0) img.FillRect(static_cast<int>(cx) - 1, top - 6, 2, 6, wall);  // a mast
        for (int y = top + 4; y < static_cast<int>(h) - 4; y += 6)
            for (int x = left + 3; x < left + static_cast<int>(width) - 3; x += 5)
                img.FillRect(x, y, 2, 3, CellHash(x, y) % 5 == 0 ? lit : window);
    });
}

// Pointed conifers, each three stacked triangles, their feet on the bottom edge.
void PaintPines(Image& img, int slots, Color needles, Color shade) {
    const float h = static_cast<float>(img.Height());
    InSlots(img, slots, [&](int i, float cx, float slot) {
        const float tall = h * (0.55f + 0.3f * static_cast<float>(CellHash(i, 2) % 5) / 4.0f);
        const float half = slot * 0.55f;
        img.FillRect(static_cast<int>(cx) - 1, static_cast<int>(h - tall * 0.2f), 3, static_cast<int>(tall * 0.2f),
                     shade);
        for (int tier = 0; tier < 3; ++tier) {
            const float base = h - tall * (0.15f + 0.25f * static_cast<float>(tier));
            const float spread = half * (1.0f - 0.22f * static_cast<float>(tier));
            img.FillTriangle({cx - spread, base}, {cx + spread, base}, {cx, base - tall * 0.45f},
                             tier == 0 ? shade : needles);
        }
    });
    img.FillRect(0, img.Height() - 3, img.Width(), 3, shade);
}

// A castle on the skyline: a wall with crenellations between two towers with pointed roofs.
void PaintCastle(Image& img, float cx, float groundY, float scale, Color stone, Color roof) {
    const float w = 60.0f * scale, wallH = 26.0f * scale, towerW = 14.0f * scale, towerH = 46.0f * scale;
    img.FillRect(static_cast<int>(cx - w * 0.5f), static_cast<int>(groundY - wallH), static_cast<int>(w),
                 static_cast<int>(wallH), stone);
    for (float x = cx - w * 0.5f; x < cx + w * 0.5f; x += 8.0f * scale)
        img.FillRect(static_cast<int>(x), static_cast<int>(groundY - wallH - 4.0f * scale),
                     static_cast<int>(4.0f * scale), static_cast<int>(4.0f * scale), stone);
    for (const float side : {-1.0f, 1.0f}) {
        const float tx = cx + side * w * 0.5f;
        img.FillRect(static_cast<int>(tx - towerW * 0.5f), static_cast<int>(groundY - towerH), static_cast<int>(towerW),
                     static_cast<int>(towerH), stone);
        img.FillTriangle({tx - towerW * 0.7f, groundY - towerH}, {tx + towerW * 0.7f, groundY - towerH},
                         {tx, groundY - towerH - 18.0f * scale}, roof);
    }
    img.FillEllipse(cx, groundY - wallH * 0.35f, 6.0f * scale, 8.0f * scale, Hex(0x2E2A30));
}

// --- the farm: blue mountains, green hills, a line of round trees ------------------------------------

void FarMountains(Image& img, Color body, Color rim, Color snow) {
    const Ridge ridge{0.35f, 0.16f, 3, 0.07f, 11};
    PaintRidge(img, ridge, body, rim);
    PaintCaps(img, ridge, 0.25f, snow);
}

void FarmHills(Image& img) {
    PaintRidge(img, {0.55f, 0.10f, 2, 0.05f, 7}, Hex(0x7CC36B), Hex(0x9BD98A));
}

void FarmTrees(Image& img) {
    const Color leaves = Hex(0x63A585);
    PaintRidge(img, {0.78f, 0.03f, 5, 0.02f, 13}, leaves, Hex(0x78B897));
    const float h = static_cast<float>(img.Height());
    InSlots(img, 16, [&](int i, float cx, float) {
        const float r = h * (0.13f + 0.05f * static_cast<float>((i * 7) % 3));
        const float cy = h * 0.72f - r * 0.6f;
        img.FillEllipse(cx, cy, r * 1.1f, r, leaves);
        img.FillEllipse(cx - r * 0.3f, cy - r * 0.3f, r * 0.35f, r * 0.3f, Hex(0x78B897));
    });
}

// --- the lab: grey peaks, a works of chimneys and cooling towers, a fence of pipes -----------------

void LabWorks(Image& img) {
    const float h = static_cast<float>(img.Height());
    PaintRidge(img, {0.80f, 0.03f, 2, 0.02f, 9}, Hex(0x8FA3A0), Hex(0xA9BCB8));
    InSlots(img, 5, [&](int i, float cx, float slot) {
        if (i % 2 == 0) {  // a cooling tower, waisted, a plume of steam above it
            const float top = h * 0.30f, half = slot * 0.22f;
            img.FillTriangle({cx - half * 1.3f, h}, {cx + half * 1.3f, h}, {cx, h * 0.55f}, Hex(0x9DAEB0));
            img.FillRect(static_cast<int>(cx - half * 0.8f), static_cast<int>(top), static_cast<int>(half * 1.6f),
                         static_cast<int>(h - top), Hex(0x9DAEB0));
            for (int puff = 0; puff < 3; ++puff)
                img.FillEllipse(cx + static_cast<float>(puff) * half * 0.6f, top - 6.0f - 8.0f * static_cast<float>(puff),
                                half * 0.8f, half * 0.45f, Color::FromHex(0xF2F5F5, 0.8f));
        } else {  // a hall with two chimneys and a blinking light
            img.FillRect(static_cast<int>(cx - slot * 0.35f), static_cast<int>(h * 0.62f), static_cast<int>(slot * 0.7f),
                         static_cast<int>(h * 0.38f), Hex(0x7E9092));
            for (const float at : {-0.2f, 0.15f})
                img.FillRect(static_cast<int>(cx + slot * at), static_cast<int>(h * 0.28f), 5,
                             static_cast<int>(h * 0.36f), Hex(0x6F8183));
            img.FillEllipse(cx + slot * 0.15f + 2.0f, h * 0.28f, 2.0f, 2.0f, Hex(0xE85A4F));
        }
    });
}

void LabPipes(Image& img) {
    const int w = img.Width(), h = img.Height();
    img.FillRect(0, h * 3 / 4, w, h / 4, Hex(0x4F6B66));
    img.FillRect(0, h * 5 / 8, w, 5, Hex(0x6E8F88));  // the long pipe
    InSlots(img, 24, [&](int i, float cx, float) {
        img.FillRect(static_cast<int>(cx), h * 5 / 8, 2, h * 3 / 8, Hex(0x3E5550));  // fence posts
        if (i % 6 == 0) {  // a tank on legs with a hazard stripe
            img.FillEllipse(cx, static_cast<float>(h) * 0.45f, 14.0f, 11.0f, Hex(0x7FA39A));
            img.FillRect(static_cast<int>(cx) - 14, static_cast<int>(h * 0.45f), 28, 3, Hex(0xE0B530));
        }
    });
}

// --- the castles: mountains in the evening or the morning, a castle on the hills, a pine forest ------

void CastleHills(Image& img, Color hill, Color rim, Color stone, Color roof) {
    const Ridge ridge{0.62f, 0.08f, 2, 0.03f, 7};
    PaintRidge(img, ridge, hill, rim);
    // Two castles, each on a crest of the long wave, so the strip still joins itself.
    for (const float across : {0.25f, 0.75f}) {
        const float cx = across * static_cast<float>(img.Width());
        const float ground = RidgeTop(ridge, across, img.Height()) + 4.0f;
        PaintCastle(img, cx, ground, 0.8f, stone, roof);
    }
}

// --- the west: red mesas, dunes of sand, scrub and cacti ---------------------------------------------

void Mesas(Image& img) {
    const int w = img.Width(), h = img.Height();
    // Flat tops at a few heights with steep sides: a ridge cut off at its plateaus.
    const Ridge ridge{0.50f, 0.22f, 3, 0.10f, 7};
    for (int x = 0; x < w; ++x) {
        const float raw = RidgeTop(ridge, static_cast<float>(x) / static_cast<float>(w), h);
        const float stepped = std::ceil(raw / (static_cast<float>(h) * 0.16f)) * static_cast<float>(h) * 0.16f;
        const int top = static_cast<int>(std::min(stepped, static_cast<float>(h) * 0.82f));
        img.FillRect(x, top, 1, h - top, Hex(0xC9714A));
        img.FillRect(x, top, 1, 3, Hex(0xE39A6C));
        for (int band = top + 10; band < h; band += 14) img.Set(x, band, Hex(0xB0603E));
    }
}

void Dunes(Image& img) {
    PaintRidge(img, {0.62f, 0.08f, 3, 0.04f, 8}, Hex(0xE2B872), Hex(0xF1D49A));
}

void Scrub(Image& img) {
    const float h = static_cast<float>(img.Height());
    PaintRidge(img, {0.86f, 0.02f, 4, 0.01f, 15}, Hex(0xC99A5B), Hex(0xD8AE70));
    InSlots(img, 12, [&](int i, float cx, float) {
        const Color green = Hex(0x5E8A45);
        if (i % 3 == 0) {  // a cactus with its arms
            img.FillRect(static_cast<int>(cx) - 3, static_cast<int>(h * 0.35f), 6, static_cast<int>(h * 0.55f), green);
            img.FillRect(static_cast<int>(cx) - 10, static_cast<int>(h * 0.55f), 8, 4, green);
            img.FillRect(static_cast<int>(cx) - 10, static_cast<int>(h * 0.45f), 4, 12, green);
            img.FillRect(static_cast<int>(cx) + 3, static_cast<int>(h * 0.62f), 8, 4, green);
            img.FillRect(static_cast<int>(cx) + 7, static_cast<int>(h * 0.50f), 4, 14, green);
        } else {
            img.FillEllipse(cx, h * 0.86f, 9.0f, 6.0f, Hex(0x8C8A4C));  // a tuft of scrub
        }
    });
}

// --- the agency: a far skyline, nearer towers with lit windows, a line of street trees -------------

void FarCity(Image& img) {
    PaintSkyline(img, 14, 0.30f, 0.70f, Hex(0xA5B4C8), Hex(0xB7C4D5), Hex(0xC9D4E2));
}

void NearCity(Image& img) {
    PaintSkyline(img, 9, 0.40f, 0.85f, Hex(0x5D6F87), Hex(0x73859C), Hex(0xF3E38A));
}

void StreetTrees(Image& img) {
    const int w = img.Width(), h = img.Height();
    img.FillRect(0, h * 7 / 8, w, h / 8, Hex(0x59705C));
    InSlots(img, 10, [&](int, float cx, float slot) {
        img.FillRect(static_cast<int>(cx) - 2, h / 2, 4, h / 2, Hex(0x4D3B2E));
        img.FillEllipse(cx, static_cast<float>(h) * 0.45f, slot * 0.32f, slot * 0.28f, Hex(0x4E8062));
    });
}

// --- the mine: jagged grey peaks, rocky hills with a pit head, pines ---------------------------------

void Crags(Image& img) {
    const Ridge ridge{0.38f, 0.14f, 4, 0.08f, 17};
    PaintRidge(img, ridge, Hex(0x8B8178), Hex(0xA79D93));
    PaintCaps(img, ridge, 0.24f, Hex(0xD9D4CE));
}

void MineHills(Image& img) {
    const Ridge ridge{0.64f, 0.07f, 2, 0.04f, 9};
    PaintRidge(img, ridge, Hex(0x76614E), Hex(0x8E7760));
    const float h = static_cast<float>(img.Height());
    // A headframe on each crest: two legs, a cross beam and its wheel.
    for (const float across : {0.25f, 0.75f}) {
        const float cx = across * static_cast<float>(img.Width());
        const float ground = RidgeTop(ridge, across, img.Height()) + 3.0f;
        const Color timber = Hex(0x4B3826);
        img.FillTriangle({cx - 14.0f, ground}, {cx - 10.0f, ground}, {cx - 2.0f, ground - h * 0.38f}, timber);
        img.FillTriangle({cx + 14.0f, ground}, {cx + 10.0f, ground}, {cx + 2.0f, ground - h * 0.38f}, timber);
        img.FillRect(static_cast<int>(cx) - 10, static_cast<int>(ground - h * 0.2f), 20, 3, timber);
        img.FillEllipse(cx, ground - h * 0.40f, 7.0f, 7.0f, timber);
        img.FillEllipse(cx, ground - h * 0.40f, 4.0f, 4.0f, Hex(0x76614E));
    }
}

void ForestPines(Image& img) { PaintPines(img, 20, Hex(0x3F6B4F), Hex(0x2F5440)); }

engine::SpritePtr Strip(const std::string& name, float height, std::function<void(Image&)> paint) {
    const int w = static_cast<int>(std::lround(BackdropArt::kLayerWidth * kPixelsPerUnit));
    const int h = static_cast<int>(std::lround(height * kPixelsPerUnit));
    return std::make_shared<engine::Sprite>(
        "Backdrop " + name, engine::Vec2{BackdropArt::kLayerWidth, height},
        [w, h, paint = std::move(paint)] {
            Image img(w, h);
            paint(img);
            return img;
        },
        engine::Vec2{0.5f, 0.0f});
}

}  // namespace

BackdropArt BackdropArt::Create() {
    BackdropArt art;
    auto set = [&art](Theme theme, Depths depths) { art.themes[static_cast<size_t>(theme)] = std::move(depths); };
    const engine::SpritePtr pines = Strip("Pines", kNearHeight, ForestPines);
    set(Theme::Farmer, {Strip("Mountains", kFarHeight,
                              [](Image& img) { FarMountains(img, Hex(0xA9C6E8), Hex(0xDDEBFA), Hex(0xF4F8FF)); }),
                        Strip("Hills", kMiddleHeight, FarmHills), Strip("Trees", kNearHeight, FarmTrees)});
    set(Theme::Hazmat, {Strip("Grey Peaks", kFarHeight,
                              [](Image& img) { FarMountains(img, Hex(0xB3BEC4), Hex(0xCCD6DB), Hex(0xE4EAEC)); }),
                        Strip("Works", kMiddleHeight, LabWorks), Strip("Pipes", kNearHeight, LabPipes)});
    set(Theme::MedievalRed,
        {Strip("Evening Mountains", kFarHeight,
               [](Image& img) { FarMountains(img, Hex(0xB9A3C9), Hex(0xE3C6D8), Hex(0xF6E6EE)); }),
         Strip("Red Castle Hills", kMiddleHeight,
               [](Image& img) { CastleHills(img, Hex(0x6FAA5E), Hex(0x8CC276), Hex(0x9C948C), Hex(0xB0413A)); }),
         pines});
    set(Theme::MedievalBlue,
        {Strip("Morning Mountains", kFarHeight,
               [](Image& img) { FarMountains(img, Hex(0x8FA9D6), Hex(0xC3D4F0), Hex(0xEEF3FC)); }),
         Strip("Blue Castle Hills", kMiddleHeight,
               [](Image& img) { CastleHills(img, Hex(0x5E9E6E), Hex(0x7CB889), Hex(0x8E96A3), Hex(0x3A5A9C)); }),
         pines});
    set(Theme::Western, {Strip("Mesas", kFarHeight, Mesas), Strip("Dunes", kMiddleHeight, Dunes),
                         Strip("Scrub", kNearHeight, Scrub)});
    set(Theme::Agent, {Strip("Far City", kFarHeight, FarCity), Strip("City", kMiddleHeight, NearCity),
                       Strip("Street Trees", kNearHeight, StreetTrees)});
    set(Theme::Miner, {Strip("Crags", kFarHeight, Crags), Strip("Mine Hills", kMiddleHeight, MineHills), pines});
    return art;
}

}  // namespace scene
