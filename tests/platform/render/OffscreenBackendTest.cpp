/*
 * Draws frames without a window, saves them as PNG files and reads the pixels back to check
 * colours, text placement, letterboxing and how a failed save is reported. A test fills a
 * DrawList, presents it to an OffscreenBackend, saves a screenshot under TempPath and loads it
 * through Png, whose pixel queries carry the checks. The last test goes below the backend and runs
 * a CommandExecutor on a software renderer, to see how long its sprite and text textures are kept.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "../prefs/TempDir.h"
#include "platform/core/DebugLog.h"
#include "platform/render/CommandExecutor.h"
#include "platform/render/OffscreenBackend.h"

using namespace engine;

namespace {

// A loaded PNG converted to RGBA bytes, freed with the fixture.
class Png {
public:
    // An unreadable file leaves surface_ null, so a test asserts Loaded() before it asks for a
    // size or a pixel. SDL_FreeSurface accepts null, so neither the failed load nor the destructor
    // needs a check.
    explicit Png(const std::string& path) {
        SDL_Surface* loaded = IMG_Load(path.c_str());
        if (loaded) surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
    }
    ~Png() { SDL_FreeSurface(surface_); }
    bool Loaded() const { return surface_ != nullptr; }
    int Width() const { return surface_->w; }
    int Height() const { return surface_->h; }
    // 0xRRGGBB of one pixel.
    uint32_t At(int x, int y) const {
        // RGBA32 names a byte order, red first on either endianness. Rows are found by pitch,
        // because a surface may pad them beyond width * 4.
        const auto* p = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
        return (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
    }
    std::set<uint32_t> ColoursIn(int x0, int y0, int x1, int y1) const {
        std::set<uint32_t> colours;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) colours.insert(At(x, y));
        return colours;
    }

private:
    SDL_Surface* surface_ = nullptr;
};

// Red with a blue right half, so a flip is visible.
SpritePtr HalfAndHalf() {
    // Each call makes a new sprite, so two results need two textures even though they look alike.
    return std::make_shared<const Sprite>("halves", Vec2{1, 1}, [] {
        Image image(8, 8, Color{1, 0, 0, 1});
        image.FillRect(4, 0, 4, 8, Color{0, 0, 1, 1});
        return image;
    });
}

// A folder of this process's own (removed at exit): another build may run this same test at once.
std::string TempPath(const std::string& name) {
    static const prefs_test::TempDir dir;
    return (dir / name).string();
}

// Counts exact matches: a pixel one step off in a channel is left out, so anti-aliased glyph edges
// do not add to the total.
int CountNear(const Png& png, int x0, int y0, int x1, int y1, uint32_t colour) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += png.At(x, y) == colour;
    return n;
}

}  // namespace

// The surface has the size of the reference frame, so list coordinates are pixel coordinates in
// the PNG. The probe points sit well inside the shapes: the first sprite spans x 400 to 560 and
// changes colour at 480, so 420 and 540 fall in different halves.
TEST(OffscreenBackend, RendersAFrameAndWritesAScreenshotThatLoadsBack) {
    DebugLog log;
    OffscreenBackend backend(&log);
    EXPECT_EQ(backend.OutputSize(), (PixelSize{1280, 720}));
    SpritePtr sprite = HalfAndHalf();
    DrawList list;
    list.FillRect({0, 0, 1280, 720}, Color::FromHex(0x204060));
    list.FillRect({100, 100, 200, 100}, Color::FromHex(0x00ff00));
    list.FillRect({100, 100, 100, 100}, Color{1, 1, 1, 0.5f});  // blends over the green
    list.DrawSprite(sprite, {400, 100, 160, 160});
    list.DrawSprite(sprite, {600, 100, 160, 160}, {}, {0, 0, 1, 1}, 0.0f, true);
    list.DrawText("Score 12345", {700, 500, 400, 100}, 48, Color{1, 1, 0, 1}, TextAlign::Left);
    backend.Present(list);
    EXPECT_TRUE(sprite->Painted());

    const std::string path = TempPath("offscreen.png");
    std::filesystem::remove(path);
    ASSERT_TRUE(backend.SaveScreenshot(path));
    Png png(path);
    ASSERT_TRUE(png.Loaded()) << IMG_GetError();
    ASSERT_EQ(png.Width(), 1280);
    ASSERT_EQ(png.Height(), 720);

    EXPECT_EQ(png.At(10, 10), 0x204060u);
    EXPECT_EQ(png.At(250, 150), 0x00ff00u);
    // Half white over 0x00ff00 gives roughly 0x80ff80. The exact rounding is left open; the checks
    // rule out a rectangle that was skipped or drawn opaque.
    const uint32_t blended = png.At(150, 150);
    EXPECT_NE(blended, 0x00ff00u);
    EXPECT_NE(blended, 0xffffffu);
    EXPECT_EQ(png.At(420, 180), 0xff0000u) << "left half red";
    EXPECT_EQ(png.At(540, 180), 0x0000ffu) << "right half blue";
    EXPECT_EQ(png.At(620, 180), 0x0000ffu) << "flipped: blue on the left";
    EXPECT_EQ(png.At(740, 180), 0xff0000u);
    // Glyphs: yellow (and anti-aliased) pixels inside the text box, none beyond where the line ends.
    EXPECT_GT(CountNear(png, 700, 500, 1100, 600, 0xffff00u), 200);
    EXPECT_GT(png.ColoursIn(700, 500, 1100, 600).size(), 5u);
    EXPECT_EQ(png.ColoursIn(1100, 500, 1280, 600), (std::set<uint32_t>{0x204060u}));
    // Background, green, blend, red, blue and yellow already make six.
    EXPECT_GE(png.ColoursIn(0, 0, 1280, 720).size(), 6u);
    EXPECT_FALSE(log.Contains("no usable DejaVu Sans"));
}

TEST(OffscreenBackend, TextAlignsInItsBoxAndShrinksToFitTheWidth) {
    OffscreenBackend backend;
    DrawList list;
    const Color white{1, 1, 1, 1};
    {
        // Another backend coming and going must not shut text down for this one.
        OffscreenBackend passing;
        list.DrawText("warm-up", {0, 0, 200, 50}, 20, white);
        passing.Present(list);
        list.Clear();
    }
    list.DrawText("left", {0, 0, 1280, 100}, 40, white, TextAlign::Left);
    list.DrawText("centre", {0, 100, 1280, 100}, 40, white, TextAlign::Center);
    list.DrawText("right", {0, 200, 1280, 100}, 40, white, TextAlign::Right);
    list.DrawText("a line far too long for its narrow box", {0, 300, 200, 100}, 60, white, TextAlign::Left);
    backend.Present(list);
    const std::string path = TempPath("text.png");
    ASSERT_TRUE(backend.SaveScreenshot(path));
    Png png(path);
    ASSERT_TRUE(png.Loaded());

    // The frame has no background fill, so a pixel that is not black is ink. The break ends just
    // the walk down one column, so last moves on to the rightmost inked column; {-1, -1} means no
    // ink at all.
    auto inkColumns = [&](int y0, int y1) {
        int first = -1, last = -1;
        for (int x = 0; x < 1280; ++x)
            for (int y = y0; y < y1; ++y)
                if (png.At(x, y) != 0) {
                    if (first < 0) first = x;
                    last = x;
                    break;
                }
        return std::pair{first, last};
    };
    auto inkRows = [&](int y0, int y1) {
        int first = -1, last = -1;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < 1280; ++x)
                if (png.At(x, y) != 0) {
                    if (first < 0) first = y;
                    last = y;
                    break;
                }
        return std::pair{first, last};
    };
    const auto [leftFirst, leftLast] = inkColumns(0, 100);
    EXPECT_LT(leftFirst, 10);
    EXPECT_LT(leftLast, 200);
    const auto [centreFirst, centreLast] = inkColumns(100, 200);
    // Half the sum of the first and last inked column is the middle of the word, expected at 1280
    // / 2. The tolerance covers the blank space glyphs carry at their sides.
    EXPECT_NEAR((centreFirst + centreLast) / 2.0, 640.0, 12.0);
    const auto [rightFirst, rightLast] = inkColumns(200, 300);
    EXPECT_GT(rightFirst, 1000);
    EXPECT_GT(rightLast, 1265);
    const auto [rowFirst, rowLast] = inkRows(100, 200);
    EXPECT_NEAR((rowFirst + rowLast) / 2.0, 150.0, 8.0) << "vertically centred";
    const auto [longFirst, longLast] = inkColumns(300, 400);
    EXPECT_GE(longFirst, 0);
    EXPECT_LE(longLast, 200) << "shrunk to the box width";
}

// The scale is 1000 / 1280 = 0.78125, so the frame is 562.5 pixels high and starts at 218.75. Rows
// 220 and 780 lie just inside it, rows 100 and 900 in the bars.
TEST(OffscreenBackend, LetterboxesIntoAnOddlyShapedSurface) {
    OffscreenBackend backend(nullptr, {1000, 1000});
    DrawList list;
    list.FillRect({-100, -100, 1480, 920}, Color{1, 1, 1, 1});  // overflows the frame on every side
    backend.Present(list);
    const std::string path = TempPath("letterbox.png");
    ASSERT_TRUE(backend.SaveScreenshot(path));
    Png png(path);
    ASSERT_TRUE(png.Loaded());
    EXPECT_EQ(png.At(500, 100), 0u) << "bar above stays black";
    EXPECT_EQ(png.At(500, 900), 0u) << "bar below stays black";
    EXPECT_EQ(png.At(500, 220), 0xffffffu);
    EXPECT_EQ(png.At(500, 780), 0xffffffu);
}

TEST(OffscreenBackend, ScreenshotToAnUnwritablePathFailsAndLogs) {
    DebugLog log;
    OffscreenBackend backend(&log);
    backend.Present(DrawList{});
    EXPECT_FALSE(backend.SaveScreenshot("/nonexistent-dir/shot.png"));
    EXPECT_TRUE(log.Contains("screenshot"));
}

TEST(CommandExecutor, SpriteTexturesGoWithTheirSpritesAndTextCacheIsBounded) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    {
        // The inner scope ends the executor before SDL_DestroyRenderer, since its textures belong
        // to that renderer.
        CommandExecutor executor(renderer);
        SpritePtr kept = HalfAndHalf();
        SpritePtr dropped = HalfAndHalf();
        DrawList list;
        list.DrawSprite(kept, {0, 0, 10, 10});
        list.DrawSprite(dropped, {0, 0, 10, 10});
        list.DrawSprite(kept, {20, 0, 10, 10});
        executor.Execute(list, Letterbox({64, 64}));
        // Three draws, two textures: the second draw of kept reuses the first one's.
        EXPECT_EQ(executor.SpriteTextures().Size(), 2u);
        list.Clear();
        // The list is cleared and the pointer reset before the sweep, so nothing in the test still
        // holds the dropped sprite.
        dropped.reset();
        executor.SpriteTextures().Sweep();
        EXPECT_EQ(executor.SpriteTextures().Size(), 1u);
        EXPECT_NE(executor.SpriteTextures().Get(kept), nullptr);

        executor.DropTextures();
        EXPECT_EQ(executor.SpriteTextures().Size(), 0u);
        // These are 400 different strings in one list, more than the cache keeps; it must end at
        // 256 entries.
        for (int i = 0; i < 400; ++i) list.DrawText(std::to_string(i), {0, 0, 64, 64}, 20, {});
        executor.Execute(list, Letterbox({64, 64}));
        EXPECT_EQ(executor.Texts().Size(), 256u);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
