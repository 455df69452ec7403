// The frame pacer's decisions, the changed areas of two frames and the rows a layer leaves to be
// seen, on made-up clocks and lists.
#include <gtest/gtest.h>

#include "platform/render/ChangedAreas.h"
#include "platform/render/CoveredRows.h"
#include "platform/render/FramePacer.h"

using namespace engine;

namespace {

constexpr double kPeriod = 1.0 / 60.0;

// Runs presented frames that each take `frameSeconds` on a clock that the waits also advance;
// returns the clock after `frames` frames.
double RunPresented(FramePacer& pacer, double clock, int frames, double frameSeconds) {
    for (int i = 0; i < frames; ++i) {
        clock += frameSeconds;
        clock += pacer.FrameEnded(clock, true);
    }
    return clock;
}

}  // namespace

TEST(FramePacerTest, PresentsThatDoNotWaitGetTheLimiter) {
    FramePacer pacer(60.0, true);
    ASSERT_TRUE(pacer.Calibrating());
    // Vsync asked for but not honoured: 2 ms frames during the watch.
    const double watched = RunPresented(pacer, 0.0, FramePacer::kCalibrationFrames + 1, 0.002);
    EXPECT_FALSE(pacer.Calibrating());
    EXPECT_FALSE(pacer.VsyncPaces());
    // From then on, 60 frames of 2 ms take a second, not 0.12 s.
    const double after = RunPresented(pacer, watched, 60, 0.002);
    EXPECT_NEAR(after - watched, 1.0, 2 * kPeriod);
}

TEST(FramePacerTest, PresentsPacedByTheDisplayAreTrustedAndNotHeldBack) {
    FramePacer pacer(60.0, true);
    // Each present returns at the next refresh: the frames are a period apart without any wait.
    double clock = RunPresented(pacer, 0.0, FramePacer::kCalibrationFrames + 1, kPeriod);
    EXPECT_TRUE(pacer.VsyncPaces());
    clock += kPeriod;
    EXPECT_EQ(pacer.FrameEnded(clock, true), 0.0);
    // A frame that presents nothing has no vsync to wait on, so it waits for its slot.
    clock += 0.001;
    EXPECT_NEAR(pacer.FrameEnded(clock, false), kPeriod - 0.001, 1e-9);
}

TEST(FramePacerTest, FramesThatPresentNothingStayAtTheDisplayRate) {
    FramePacer pacer(0.0, false);  // no rate reported, no vsync asked
    EXPECT_FALSE(pacer.Calibrating());
    EXPECT_NEAR(pacer.Period(), kPeriod, 1e-12);
    double clock = 0.0;
    for (int i = 0; i < 120; ++i) {
        clock += 0.0005;
        clock += pacer.FrameEnded(clock, false);
    }
    EXPECT_NEAR(clock, 2.0, 2 * kPeriod);
}

TEST(FramePacerTest, AFrameThatRanLongIsNotFollowedByABurst) {
    FramePacer pacer(60.0, false);
    double clock = 0.0;
    clock += pacer.FrameEnded(clock, true);
    clock += 0.5;  // a hitch
    EXPECT_EQ(pacer.FrameEnded(clock, true), 0.0);
    clock += 0.001;
    EXPECT_NEAR(pacer.FrameEnded(clock, true), kPeriod - 0.001, 1e-9) << "the next frame keeps its slot";
}

TEST(ChangedAreasTest, OnlyWhatChangedIsRedrawnAndBigChangesRedrawEverything) {
    DrawList before;
    before.FillRect({0, 0, 1280, 720}, Color::FromHex(0x336699));
    before.DrawText("Tap to start", {360, 355, 560, 96}, 64, Color{1, 1, 1, 0.8f});
    before.FillRect({24, 600, 240, 96}, Color{1, 1, 1, 0.8f});
    EXPECT_EQ(ChangedAreas(before, before), std::vector<Rect>{});

    DrawList fading;
    fading.FillRect({0, 0, 1280, 720}, Color::FromHex(0x336699));
    fading.DrawText("Tap to start", {360, 355, 560, 96}, 64, Color{1, 1, 1, 0.7f});
    fading.FillRect({24, 600, 240, 96}, Color{1, 1, 1, 0.7f});
    const auto areas = ChangedAreas(before, fading);
    ASSERT_TRUE(areas);
    ASSERT_EQ(areas->size(), 2u);
    for (const Rect& area : *areas) EXPECT_LT(area.w * area.h, 0.1f * 1280 * 720);
    EXPECT_TRUE((*areas)[0].Contains({360, 355}) && (*areas)[0].Contains({920, 451}));

    DrawList recoloured = fading;
    recoloured.Clear();
    recoloured.FillRect({0, 0, 1280, 720}, Color::FromHex(0x000000));
    recoloured.DrawText("Tap to start", {360, 355, 560, 96}, 64, Color{1, 1, 1, 0.7f});
    recoloured.FillRect({24, 600, 240, 96}, Color{1, 1, 1, 0.7f});
    EXPECT_FALSE(ChangedAreas(fading, recoloured)) << "most of the frame changed";

    DrawList shorter;
    shorter.FillRect({0, 0, 1280, 720}, Color::FromHex(0x336699));
    EXPECT_FALSE(ChangedAreas(before, shorter)) << "another number of commands";
}

// A change that a later opaque fill covers in both frames (the start screen under a menu) shows
// nowhere; once the cover is translucent, smaller, turned or gone in either frame, it shows.
TEST(ChangedAreasTest, AChangeUnderAnOpaqueCoverInBothFramesShowsNowhere) {
    struct Case {
        const char* name;
        Rect coverBefore, coverAfter;
        float alphaAfter, turnAfter;
        bool hidden;
    };
    const Rect whole{0, 0, 1280, 720}, small{0, 0, 400, 300};
    const Case cases[] = {
        {"covered in both", whole, whole, 1.0f, 0.0f, true},
        {"cover gone after", whole, {}, 1.0f, 0.0f, false},
        {"cover arrives after", {}, whole, 1.0f, 0.0f, false},
        {"cover translucent after", whole, whole, 0.9f, 0.0f, false},
        {"cover turned after", whole, whole, 1.0f, 10.0f, false},
        {"cover smaller than the prompt's reach", small, small, 1.0f, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawList before, after;
        before.DrawText("Tap to start", {200, 200, 200, 96}, 64, Color{1, 1, 1, 0.8f});
        after.DrawText("Tap to start", {200, 200, 200, 96}, 64, Color{1, 1, 1, 0.7f});
        const Color cover = Color::FromHex(0x1e2446);
        before.FillRect(c.coverBefore, cover);
        if (c.turnAfter == 0.0f)
            after.FillRect(c.coverAfter, Color{cover.r, cover.g, cover.b, c.alphaAfter});
        else
            after.DrawSprite(nullptr, c.coverAfter, cover, {0, 0, 1, 1}, c.turnAfter);
        // No areas at all means the whole frame is drawn again.
        const auto areas = ChangedAreas(before, after);
        bool promptRedrawn = !areas;
        for (const Rect& area : areas.value_or(std::vector<Rect>{}))
            promptRedrawn = promptRedrawn || area.Contains({300, 248});
        EXPECT_EQ(promptRedrawn, !c.hidden);
    }
}

TEST(ChangedAreasTest, ATurnedSpriteOrATallLineReachesPastItsBox) {
    DrawCommand turned;
    turned.kind = DrawCommand::Kind::Sprite;
    turned.box = {100, 100, 100, 20};
    turned.rotation = 90.0f;
    const Rect reach = ReachOf(turned);
    EXPECT_TRUE(reach.Contains({150, 60}) && reach.Contains({150, 160})) << "the box stood on end";

    DrawCommand line;
    line.kind = DrawCommand::Kind::Text;
    line.box = {0, 100, 300, 20};
    line.fontSize = 60.0f;
    EXPECT_TRUE(ReachOf(line).Contains({150, 70}) && ReachOf(line).Contains({150, 150}));
}

TEST(ChangedAreasTest, AFadeIsToldFromAMove) {
    DrawList before, faded, moved, reworded;
    before.DrawText("Book", {10, 10, 100, 40}, 30, Color{1, 1, 1, 0.9f});
    faded.DrawText("Book", {10, 10, 100, 40}, 30, Color{1, 1, 1, 0.4f});
    moved.DrawText("Book", {11, 10, 100, 40}, 30, Color{1, 1, 1, 0.9f});
    reworded.DrawText("Buch", {10, 10, 100, 40}, 30, Color{1, 1, 1, 0.9f});
    EXPECT_TRUE(OnlyColoursDiffer(before, faded));
    EXPECT_FALSE(OnlyColoursDiffer(before, moved));
    EXPECT_FALSE(OnlyColoursDiffer(before, reworded));
    EXPECT_FALSE(OnlyColoursDiffer(before, DrawList{}));
}

// The rows of a box that the covers added so far leave to be seen: a cover hides a row only
// across the box's whole width, and covers side by side hide it together.
TEST(CoveredRowsTest, ARowIsHiddenOnlyWhereCoversSpanTheWholeWidth) {
    struct Case {
        const char* name;
        std::vector<PixelBox> covers;
        std::vector<RowSpan> visible;
    };
    const PixelBox box{0, 0, 100, 100};
    const Case cases[] = {
        {"no cover", {}, {{0, 100}}},
        {"the lower half", {{0, 50, 100, 100}}, {{0, 50}}},
        {"a band across the middle", {{-10, 40, 110, 60}}, {{0, 40}, {60, 100}}},
        {"two halves side by side", {{0, 50, 50, 100}, {50, 50, 100, 100}}, {{0, 50}}},
        {"two halves with a gap", {{0, 50, 49, 100}, {50, 50, 100, 100}}, {{0, 100}}},
        {"narrower than the box", {{10, 0, 100, 100}}, {{0, 100}}},
        {"overlapping bands", {{0, 10, 100, 30}, {0, 20, 100, 70}}, {{0, 10}, {70, 100}}},
        {"the whole box", {{0, 0, 100, 100}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CoveredRows covered;
        for (const PixelBox& cover : c.covers) covered.AddCover(cover);
        EXPECT_EQ(covered.Visible(box), c.visible);
    }
}
