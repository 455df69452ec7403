#include <gtest/gtest.h>

#include "platform/render/Letterbox.h"

using namespace engine;

TEST(Letterbox, FitsTheReferenceFrameWithBarsOnTheSpareSides) {
    struct Case {
        PixelSize output;
        Rect viewport;
    };
    const Case cases[] = {
        {{1280, 720}, {0, 0, 1280, 720}},
        {{2560, 1440}, {0, 0, 2560, 1440}},
        {{1000, 1000}, {0, 218.75f, 1000, 562.5f}},  // bars top and bottom
        {{1920, 720}, {320, 0, 1280, 720}},          // bars left and right
        {{640, 480}, {0, 60, 640, 360}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.output.width << "x" << c.output.height);
        const Letterbox box(c.output);
        EXPECT_EQ(box.Viewport(), c.viewport);
        // The corners of the reference frame land on the viewport corners and map back.
        const Vec2 farCorner = box.ToReference({c.viewport.x + c.viewport.w, c.viewport.y + c.viewport.h});
        EXPECT_NEAR(farCorner.x, 1280.0f, 1e-3f);
        EXPECT_NEAR(farCorner.y, 720.0f, 1e-3f);
        const Vec2 origin = box.ToReference({c.viewport.x, c.viewport.y});
        EXPECT_NEAR(origin.x, 0.0f, 1e-3f);
        EXPECT_NEAR(origin.y, 0.0f, 1e-3f);
    }
}

TEST(Letterbox, WindowPointsAccountForHighDpi) {
    // A 640 x 360 point window backed by 1280 x 720 pixels: point (320, 180) is the centre.
    const Letterbox retina({1280, 720});
    EXPECT_EQ(retina.WindowToReference({320, 180}, {640, 360}), (Vec2{640, 360}));
    EXPECT_EQ(retina.WindowToReference({640, 360}, {640, 360}), (Vec2{1280, 720}));
    // Same density but letterboxed: a 500 x 500 point window of 1000 x 1000 pixels.
    const Letterbox square({1000, 1000});
    EXPECT_EQ(square.WindowToReference({250, 250}, {500, 500}), (Vec2{640, 360}));
    const Vec2 overTopBar = square.WindowToReference({0, 50}, {500, 500});
    EXPECT_LT(overTopBar.y, 0.0f) << "points over a bar fall outside the frame";
}

TEST(Letterbox, DegenerateOutputStillMapsFinitely) {
    const Letterbox empty({0, 0});
    const Vec2 p = empty.ToReference({0, 0});
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}
