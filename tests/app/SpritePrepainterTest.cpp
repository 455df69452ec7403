// A frame's new sprites painted side by side: each once, whoever asks, and the same pixels.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "app/SpritePrepainter.h"
#include "platform/core/DrawList.h"
#include "platform/core/Sprite.h"

namespace {

TEST(SpritePrepainter, PaintsEachNewSpriteOfAFrameOnceAndLeavesThePaintedAlone) {
    std::atomic<int> paints = 0;
    auto sprite = [&paints](int shade) {
        return std::make_shared<const engine::Sprite>("s", engine::Vec2{1, 1}, [&paints, shade] {
            ++paints;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));  // long enough to overlap
            return engine::Image(2, 1, engine::Color{shade / 10.0f, 0, 0, 1});
        });
    };
    std::vector<engine::SpritePtr> sprites;
    for (int i = 0; i < 6; ++i) sprites.push_back(sprite(i));
    (void)sprites[5]->Pixels();  // painted by an earlier frame
    engine::DrawList list;
    for (const engine::SpritePtr& s : sprites) list.DrawSprite(s, {0, 0, 10, 10});
    list.DrawSprite(sprites[0], {20, 0, 10, 10});  // drawn twice, painted once
    list.FillRect({0, 0, 5, 5}, engine::Color{1, 1, 1, 1});

    EXPECT_EQ(app::SpritePrepainter::PaintAll(list, 4), 5u);
    EXPECT_EQ(paints, 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(sprites[i]->Painted());
        EXPECT_NEAR(sprites[i]->Pixels().Get(1, 0).r, i / 10.0f, 1.0f / 255.0f);  // its own pixels
    }
    // The next frame shows the same art: nothing is left to paint.
    EXPECT_EQ(app::SpritePrepainter::PaintAll(list, 4), 0u);
    EXPECT_EQ(paints, 6);
}

}  // namespace
