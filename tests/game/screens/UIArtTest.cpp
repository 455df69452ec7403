// The generated interface art: every icon paints, boxes have round corners, raised boxes a lip.

#include <gtest/gtest.h>

#include "scene/ui/UIArt.h"

namespace {

int PaintedPixels(const engine::Image& image) {
    int count = 0;
    for (uint32_t pixel : image.Pixels()) count += (pixel & 0xFF) > 50 ? 1 : 0;
    return count;
}

TEST(UIArtTest, EveryIconPaintsAndIconsDiffer) {
    scene::UIArt art;
    std::vector<std::vector<uint32_t>> seen;
    for (const std::string& name : scene::UIArt::IconNames()) {
        SCOPED_TRACE(name);
        engine::SpritePtr icon = art.Icon(name);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(art.Icon(name), icon);
        const engine::Image& pixels = icon->Pixels();
        EXPECT_GT(PaintedPixels(pixels), pixels.Width() * pixels.Height() / 10);
        for (const auto& other : seen) EXPECT_NE(other, pixels.Pixels());
        seen.push_back(pixels.Pixels());
    }
    EXPECT_EQ(art.Icon("moon"), nullptr);
}

TEST(UIArtTest, RoundedBoxesHaveClearCornersAndRaisedOnesALip) {
    scene::UIArt art;
    const engine::Color green = engine::Color::FromHex(0x4CC46A);
    const engine::Image& box = art.RoundedBox({200.0f, 80.0f}, 20.0f, green, std::nullopt, 0.0f, true)->Pixels();
    EXPECT_EQ(box.Width(), 400);
    EXPECT_EQ(box.Height(), 160);
    EXPECT_LT(box.Get(1, 1).a, 0.05f);
    EXPECT_GT(box.Get(200, 80).a, 0.99f);
    // Light at the top, a darker lip at the bottom.
    EXPECT_GT(box.Get(200, 10).g, box.Get(200, 156).g + 0.2f);
    // The same request gives the same sprite.
    EXPECT_EQ(art.RoundedBox({200.0f, 80.0f}, 20.0f, green, std::nullopt, 0.0f, true),
              art.RoundedBox({200.0f, 80.0f}, 20.0f, green, std::nullopt, 0.0f, true));
}

}  // namespace
