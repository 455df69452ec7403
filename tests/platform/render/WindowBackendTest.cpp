// Runs against a real window, so CTest starts it under a virtual X server.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "../../support/WindowFocus.h"
#include "../prefs/TempDir.h"
#include "platform/core/DebugLog.h"
#include "platform/core/WorldDrawable.h"
#include "platform/render/EventPump.h"
#include "platform/render/WindowBackend.h"

using namespace engine;

namespace {

using Events = std::vector<AppEvent>;

// Orange with one green quarter. The tests look for these colours in screenshots as 0xff8000 and
// 0x33cc33: 0.5 * 255 = 127.5 comes out as 0x80, 0.2 as 0x33 and 0.8 as 0xcc.
SpritePtr Checker() {
    return std::make_shared<const Sprite>("checker", Vec2{1, 1}, [] {
        Image image(4, 4, Color{1, 0.5f, 0, 1});
        image.FillRect(0, 0, 2, 2, Color{0.2f, 0.8f, 0.2f, 1});
        return image;
    });
}

DrawList SampleFrame(const SpritePtr& sprite, Color box = Color::FromHex(0xffffff)) {
    DrawList list;
    list.FillRect({0, 0, 1280, 720}, Color::FromHex(0x3366cc));
    list.FillRect({50, 50, 300, 200}, box);
    list.DrawSprite(sprite, {500, 100, 200, 200}, {}, {0, 0, 1, 1}, 30.0f);
    list.DrawText("Critter Dash", {400, 450, 480, 120}, 64, Color::FromHex(0xffff00));
    return list;
}

// The distinct colours of a PNG region, after loading it back from disk.
std::set<uint32_t> ColoursOf(const std::string& path, SDL_Rect region, PixelSize* size = nullptr) {
    std::set<uint32_t> colours;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    // An unreadable file gives an empty set and leaves *size alone, so a comparison with {0} fails
    // instead of passing for a black region.
    if (!loaded) return colours;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    if (size) *size = {rgba->w, rgba->h};
    // The region is cut at the right and bottom edges of the picture; its x and y must not be
    // negative.
    for (int y = region.y; y < region.y + region.h && y < rgba->h; ++y)
        for (int x = region.x; x < region.x + region.w && x < rgba->w; ++x) {
            const auto* p = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
            colours.insert((uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2]);
        }
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
    return colours;
}

// SDL_PushEvent copies the event into the queue and returns 1 on success, 0 if a filter dropped it
// and a negative number on error. The assertion leaves this helper, not the test that called it.
void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

SDL_Event WindowEvent(uint8_t what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

// x and y are window coordinates. Passing SDL_TOUCH_MOUSEID as which marks the event as the mouse
// copy SDL makes of a touch.
SDL_Event MouseButton(bool down, int x, int y, uint32_t which = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// x and y are fractions of the window from 0 to 1, as SDL reports touches, not pixels.
SDL_Event Finger(uint32_t type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// The key is named by its keycode alone; the scancode stays zero.
SDL_Event KeyEvent(bool down, SDL_Keycode key, uint16_t mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    return e;
}

class WindowBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        sprite = Checker();
        window.Present(SampleFrame(sprite));
        Settle();
    }
    // Lets the window system deliver its own start-up events before the test pushes any.
    void Settle() {
        test_support::WaitForKeyboardFocus(pump);
        ASSERT_NE(SDL_GetKeyboardFocus(), nullptr) << "the window never got the keyboard focus";
        pump.Poll();
        input.EndFrame();
    }
    // One frame of input: the events pushed so far, then the frame's edges cleared.
    Events Frame() {
        Events events = pump.Poll();
        pressed = input.PointerPressedThisFrame();
        input.EndFrame();
        return events;
    }
    // Asks for an output size and waits (up to two seconds) until the window system gives it.
    void ResizeTo(PixelSize size) {
        window.Resize(size);
        for (int i = 0; i < 200 && window.OutputSize() != size; ++i) {
            pump.Poll();
            SDL_Delay(10);
        }
    }
    // Into a folder of this test's own: another build may run this same test at the same time.
    std::string Shot(const std::string& name) {
        const std::string path = (shots / name).string();
        std::filesystem::remove(path);
        EXPECT_TRUE(window.SaveScreenshot(path)) << log.Recent().back();
        return path;
    }

    prefs_test::TempDir shots;
    DebugLog log;
    WindowBackend window{&log};
    Input input;
    EventPump pump{window, input};
    SpritePtr sprite;
    bool pressed = false;
};

}  // namespace

TEST_F(WindowBackendTest, PresentsFramesAndScreenshotsThem) {
    for (int i = 0; i < 3; ++i) window.Present(SampleFrame(sprite));
    EXPECT_EQ(window.WindowSize(), (PixelSize{1280, 720}));
    const std::string path = Shot("window.png");
    PixelSize size;
    const std::set<uint32_t> all = ColoursOf(path, {0, 0, 1280, 720}, &size);
    // Compared with OutputSize() and not with 1280 x 720, since a high-density display can back
    // the window with more pixels than points.
    EXPECT_EQ(size, window.OutputSize());
    EXPECT_GE(all.size(), 5u);
    EXPECT_TRUE(all.count(0x3366cc) && all.count(0xffffff) && all.count(0xff8000) && all.count(0x33cc33));
    const std::set<uint32_t> text = ColoursOf(path, {400, 450, 480, 120});
    EXPECT_TRUE(text.count(0xffff00)) << "glyph pixels in the text box";
    EXPECT_GE(text.size(), 4u) << "anti-aliased edges";
    EXPECT_GT(window.TextureCount(), 0u);
}

TEST_F(WindowBackendTest, ResizedWindowLetterboxesFramesAndPointer) {
    window.Resize({1000, 1000});
    // A window system may carry out a resize later, so events are polled for up to 200 * 10 ms = 2
    // s until the new size shows.
    for (int i = 0; i < 200 && window.WindowSize() != PixelSize{1000, 1000}; ++i) {
        pump.Poll();
        SDL_Delay(10);
    }
    ASSERT_EQ(window.WindowSize(), (PixelSize{1000, 1000}));
    // With output and window size equal, one window point is one pixel, which the pointer numbers
    // below rely on.
    ASSERT_EQ(window.OutputSize(), (PixelSize{1000, 1000}));
    window.Present(SampleFrame(sprite));
    const std::string path = Shot("window_letterbox.png");
    EXPECT_EQ(ColoursOf(path, {0, 0, 1000, 200}), (std::set<uint32_t>{0})) << "black bar above";
    EXPECT_EQ(ColoursOf(path, {0, 800, 1000, 200}), (std::set<uint32_t>{0})) << "black bar below";
    EXPECT_TRUE(ColoursOf(path, {0, 230, 1000, 540}).count(0x3366cc));

    // The frame is 562.5 px high starting 218.75 px down, at 0.78125 output px per reference px.
    Push(MouseButton(true, 500, 500));
    Frame();
    EXPECT_TRUE(pressed);
    EXPECT_NEAR(input.PointerPosition().x, 640.0f, 1.0f);
    EXPECT_NEAR(input.PointerPosition().y, 360.0f, 1.0f);
    // 250 / 0.78125 = 320 and (359 - 218.75) / 0.78125 = 179.5, within the tolerance of 180. A
    // release moves the pointer too.
    Push(MouseButton(false, 250, 359));
    Frame();
    EXPECT_FALSE(input.PointerPhysicallyDown());
    EXPECT_NEAR(input.PointerPosition().x, 320.0f, 1.0f);
    EXPECT_NEAR(input.PointerPosition().y, 180.0f, 1.0f);
    // The fractions are first scaled to the window, (750, 500), and then taken through the
    // letterbox: 750 / 0.78125 = 960 and (500 - 218.75) / 0.78125 = 360.
    Push(Finger(SDL_FINGERDOWN, 3, 0.75f, 0.5f));
    Frame();
    EXPECT_NEAR(input.PointerPosition().x, 960.0f, 1.0f);
    EXPECT_NEAR(input.PointerPosition().y, 360.0f, 1.0f);
}

TEST_F(WindowBackendTest, ATouchCountsOnceAndOnlyTheFirstFingerDrives) {
    const uint32_t touchMouse = SDL_TOUCH_MOUSEID;
    // SDL's mouse copy of a touch, on its own, is not a press.
    Push(MouseButton(true, 10, 10, touchMouse));
    Frame();
    EXPECT_FALSE(pressed);
    EXPECT_FALSE(input.PointerHeld());
    Push(MouseButton(false, 10, 10, touchMouse));
    Frame();

    // A real touch arrives as the mouse copy followed by the finger.
    int presses = 0;
    // Both events describe one touch. The copy sits at (10, 10) and the finger in the middle, so
    // the position shows which of the two was followed.
    Push(MouseButton(true, 10, 10, touchMouse));
    Push(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f));
    Frame();
    presses += pressed;
    EXPECT_TRUE(input.PointerPhysicallyDown());
    EXPECT_NEAR(input.PointerPosition().x, 640.0f, 1.0f);
    EXPECT_NEAR(input.PointerPosition().y, 360.0f, 1.0f);

    // Finger 8 goes down and up while 7 still holds. Its release must not end the press, and its
    // position must not replace 7's, which moves to 0.25 * 1280 = 320.
    Push(Finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f));  // a second finger changes nothing
    Push(Finger(SDL_FINGERMOTION, 7, 0.25f, 0.5f));
    Push(Finger(SDL_FINGERUP, 8, 0.1f, 0.1f));
    Frame();
    presses += pressed;
    EXPECT_TRUE(input.PointerPhysicallyDown());
    EXPECT_NEAR(input.PointerPosition().x, 320.0f, 1.0f);

    Push(MouseButton(false, 10, 10, touchMouse));
    Push(Finger(SDL_FINGERUP, 7, 0.25f, 0.5f));
    Frame();
    presses += pressed;
    EXPECT_FALSE(input.PointerPhysicallyDown());
    // Summed over the three frames, so a press counted again on the second finger or on release
    // would show.
    EXPECT_EQ(presses, 1);

    // The mouse itself still works.
    Push(MouseButton(true, 640, 360));
    Frame();
    EXPECT_TRUE(pressed);
    EXPECT_TRUE(input.PointerPhysicallyDown());
}

TEST_F(WindowBackendTest, LifecycleEventsAreReportedOnceUntilTheirOpposite) {
    // Held down on purpose with no release event, so the minimise itself has to let go of it.
    Push(MouseButton(true, 100, 100));
    Push(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
    Push(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
    Push(WindowEvent(SDL_WINDOWEVENT_HIDDEN));
    // Three events that each hide the window give one Pause, because it is reported on the change
    // to paused and not per event.
    EXPECT_EQ(Frame(), (Events{AppEvent::Pause}));
    EXPECT_TRUE(pump.Paused());
    EXPECT_FALSE(input.PointerPhysicallyDown()) << "a press cannot outlive the minimise";

    Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    Push(WindowEvent(SDL_WINDOWEVENT_RESTORED));
    Push(WindowEvent(SDL_WINDOWEVENT_SHOWN));
    Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    // Restored and shown likewise give one Resume, and the events come out in the order they were
    // pushed.
    EXPECT_EQ(Frame(), (Events{AppEvent::FocusLost, AppEvent::Resume, AppEvent::FocusGained}));

    SDL_Event background{};
    background.type = SDL_APP_WILLENTERBACKGROUND;
    Push(background);
    Push(WindowEvent(SDL_WINDOWEVENT_HIDDEN));
    SDL_Event foreground{};
    foreground.type = SDL_APP_DIDENTERFOREGROUND;
    Push(foreground);
    // Going to the background and being hidden share one paused state. A single foreground event
    // ends it, though no shown event answers the hidden one.
    EXPECT_EQ(Frame(), (Events{AppEvent::Pause, AppEvent::Resume}));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(KeyEvent(true, SDLK_ESCAPE));
    Push(quit);
    // Escape was pushed in the same frame and adds no event; the Quit comes from SDL_QUIT.
    EXPECT_EQ(Frame(), (Events{AppEvent::Quit}));
}

SDL_Event ControllerButton(bool down, uint8_t button) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.button = button;
    e.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    return e;
}

// Press and release arrive in the same poll, as a quick tap may. The press must still be seen in
// that frame although the key is no longer held.
TEST_F(WindowBackendTest, EscapePAndAGamepadsStartAreKeysForTheGameNotAQuit) {
    const std::pair<SDL_Event, SDL_Event> presses[] = {
        {KeyEvent(true, SDLK_ESCAPE), KeyEvent(false, SDLK_ESCAPE)},
        {KeyEvent(true, SDLK_p), KeyEvent(false, SDLK_p)},
        {ControllerButton(true, SDL_CONTROLLER_BUTTON_START), ControllerButton(false, SDL_CONTROLLER_BUTTON_START)},
    };
    // Matched to presses by index, so both arrays must keep the same order.
    const Key keys[] = {Key::Escape, Key::P, Key::GamepadStart};
    for (int i = 0; i < 3; ++i) {
        Push(presses[i].first);
        Push(presses[i].second);
        // Polls directly, because Frame() would end the input frame and clear the press before it
        // could be checked.
        EXPECT_TRUE(pump.Poll().empty()) << "key " << i;
        EXPECT_TRUE(input.KeyPressedThisFrame(keys[i])) << "key " << i;
        EXPECT_FALSE(input.KeyHeld(keys[i])) << "key " << i;
        input.EndFrame();
    }
    // Other pad buttons are not the pause key.
    Push(ControllerButton(true, SDL_CONTROLLER_BUTTON_A));
    pump.Poll();
    EXPECT_FALSE(input.KeyPressedThisFrame(Key::GamepadStart));
    input.EndFrame();
}

TEST_F(WindowBackendTest, KeysReachInputAndWindowCommandsReachTheWindow) {
    Push(KeyEvent(true, SDLK_SPACE));
    Push(KeyEvent(true, SDLK_a));
    Frame();
    EXPECT_TRUE(input.KeyHeld(Key::Space));
    EXPECT_TRUE(input.KeyHeld(Key::A));
    // The key was pressed in a frame that has already ended: EndFrame clears edges, not what is
    // held.
    EXPECT_TRUE(input.PointerHeld()) << "space stands in for the pointer";
    Push(KeyEvent(false, SDLK_SPACE));
    Frame();
    EXPECT_FALSE(input.KeyHeld(Key::Space));

    EXPECT_FALSE(window.Fullscreen());
    // The toggle answers to one half of the key stroke: if the release toggled as well, the window
    // would be back out of fullscreen here.
    Push(KeyEvent(true, SDLK_F11));
    Push(KeyEvent(false, SDLK_F11));
    Frame();
    EXPECT_TRUE(window.Fullscreen());
    Push(KeyEvent(true, SDLK_RETURN, KMOD_LALT));
    Frame();
    EXPECT_FALSE(window.Fullscreen());
    EXPECT_FALSE(input.KeyHeld(Key::Return)) << "Alt+Enter is a window command, not a key press";

    // After the renderer loses its textures they are rebuilt from the sprites on the next frame.
    ASSERT_GT(window.TextureCount(), 0u);
    // With this event SDL says that the device was reset and its textures must be made anew.
    // Handling it empties the texture count, and the next Present fills it again.
    SDL_Event reset{};
    reset.type = SDL_RENDER_DEVICE_RESET;
    Push(reset);
    Frame();
    EXPECT_EQ(window.TextureCount(), 0u);
    window.Present(SampleFrame(sprite));
    EXPECT_GT(window.TextureCount(), 0u);
    // Orange comes from the sprite alone, so finding it proves that the sprite's texture was
    // rebuilt.
    EXPECT_TRUE(ColoursOf(Shot("window_reset.png"), {0, 0, 1280, 720}).count(0xff8000)) << "sprite drawn again";
}

// At 1920 x 1080 the layout is scaled by 1.5, so a tile edge often falls on a pixel's middle; a
// row of tiles placed as the tile maps place them must still cover the sky behind without a seam,
// wherever the view stands against the tile grid.
TEST_F(WindowBackendTest, TilesMeetWithoutASeamAtAFractionalScale) {
    window.Resize({1920, 1080});
    for (int i = 0; i < 200 && window.OutputSize() != PixelSize{1920, 1080}; ++i) {
        pump.Poll();
        SDL_Delay(10);
    }
    ASSERT_EQ(window.OutputSize(), (PixelSize{1920, 1080}));
    const Color sky = Color::FromHex(0x8fd3f4);
    const auto dirt = std::make_shared<const Sprite>("dirt", Vec2{0.16f, 0.16f},
                                                     [] { return Image(8, 8, Color::FromHex(0x8b5a2b)); });
    for (int shift = 0; shift < 6; ++shift) {
        SCOPED_TRACE(shift);
        // At shift 0 the left edge of cell 0 falls, before any rounding, at reference x 640 - 2.84
        // * 225 = 1, which is output x 1.5. Each shift moves the view by a sixth of a tile, 0.16 /
        // 6 * 225 * 1.5 = 9 output pixels, so the edges stay on half pixels.
        const WorldView view{{2.84f + 0.16f * static_cast<float>(shift) / 6.0f, 0.7f}, 3.2f};
        DrawList list;
        list.FillRect({0, 0, 1280, 720}, sky);
        // Cells -20 to 59 cover world x from -3.2 to 9.6. The view is 1280 / 225 = 5.7 units wide
        // around 2.84 to 2.97, so the tiles run past both sides and sky in the row can come only
        // from a seam.
        for (int cell = -20; cell < 60; ++cell) {
            const Rect world{static_cast<float>(cell) * 0.16f, -0.16f, 0.16f, 0.16f};
            list.DrawSprite(dirt, view.ToScreen(world));
        }
        window.Present(list);
        // World y -0.08 is the middle of the tile row, which lies from -0.16 to 0. It maps to 360
        // + 0.78 * 225 = 535.5 and, times 1.5, to output row 803.
        const int row = static_cast<int>((view.ToScreen(Vec2{0.0f, -0.08f}).y) * 1.5f);
        const std::set<uint32_t> colours = ColoursOf(Shot("window_tiles.png"), {0, row, 1920, 1});
        EXPECT_FALSE(colours.count(0x8fd3f4)) << "sky between two tiles";
    }
}

namespace {

// The pixels of a PNG, to compare two pictures exactly.
std::vector<uint32_t> PixelsOf(const std::string& path) {
    // Stays empty when the file cannot be read.
    std::vector<uint32_t> pixels;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return pixels;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch);
        // Copied row by row, since the pitch may be larger than the width and padding is no part
        // of the picture.
        pixels.insert(pixels.end(), row, row + rgba->w);
    }
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
    return pixels;
}

// The sample frame with a pulsing prompt over it, as the start screen has.
DrawList WithPrompt(const SpritePtr& sprite, float alpha, Color box = Color::FromHex(0xffffff)) {
    DrawList list = SampleFrame(sprite, box);
    list.FillRect({360, 560, 560, 96}, Color{1, 1, 1, alpha});
    list.DrawText("Tap to start", {360, 560, 560, 96}, 48, Color{0.2f, 0.2f, 0.2f, alpha});
    return list;
}

}  // namespace

// A frame that did not change is not drawn again; one that changed a little is drawn over the
// picture of what lies unchanged below the change, and still shows exactly what drawing it whole
// shows, also when a change comes below that picture.
TEST_F(WindowBackendTest, OnlyChangedFramesAreDrawnAndAPartialRedrawMatchesAWholeOne) {
    double clock = 0.0;
    EXPECT_TRUE(window.PresentIfChanged(WithPrompt(sprite, 0.9f), clock += 0.1));
    EXPECT_FALSE(window.PresentIfChanged(WithPrompt(sprite, 0.9f), clock += 0.1));
    EXPECT_TRUE(window.PresentIfChanged(WithPrompt(sprite, 0.8f), clock += 0.1));
    // A fade waits for its slot; a move does not.
    EXPECT_FALSE(window.PresentIfChanged(WithPrompt(sprite, 0.7f), clock += 0.01));
    DrawList moved = WithPrompt(sprite, 0.7f);
    moved.FillRect({0, 0, 10, 10}, Color{1, 0, 0, 1});
    EXPECT_TRUE(window.PresentIfChanged(moved, clock += 0.01));
    EXPECT_TRUE(window.PresentIfChanged(WithPrompt(sprite, 0.5f), clock += 0.1));
    EXPECT_TRUE(window.PresentIfChanged(WithPrompt(sprite, 0.4f), clock += 0.1));
    const std::vector<uint32_t> partial = PixelsOf(Shot("window_partial.png"));
    // The white box under the prompt changes too: what lay unchanged below the prompt is less now.
    const DrawList lower = WithPrompt(sprite, 0.3f, Color::FromHex(0xeeeeee));
    EXPECT_TRUE(window.PresentIfChanged(lower, clock += 0.1));
    const std::vector<uint32_t> lowerPartial = PixelsOf(Shot("window_lower_partial.png"));
    window.Present(lower);
    EXPECT_TRUE(lowerPartial == PixelsOf(Shot("window_lower_whole.png"))) << "a change below the kept picture";
    window.Present(WithPrompt(sprite, 0.4f));
    const std::vector<uint32_t> whole = PixelsOf(Shot("window_whole.png"));
    ASSERT_FALSE(whole.empty());
    EXPECT_TRUE(partial == whole) << "the partly redrawn frame differs from the whole one";
    EXPECT_TRUE(ColoursOf(Shot("window_whole.png"), {0, 0, 1280, 720}).count(0xff8000)) << "the sprite is still there";

    // A menu over the whole frame hides the pulsing prompt under it: nothing to present.
    DrawList menu = WithPrompt(sprite, 0.4f);
    menu.FillRect({0, 0, 1280, 720}, Color::FromHex(0x1e2446));
    EXPECT_TRUE(window.PresentIfChanged(menu, clock += 0.1));
    DrawList menuOverFade = WithPrompt(sprite, 0.2f);
    menuOverFade.FillRect({0, 0, 1280, 720}, Color::FromHex(0x1e2446));
    EXPECT_FALSE(window.PresentIfChanged(menuOverFade, clock += 0.1));

    // Contents the window system lost are drawn again, though the frame is the same.
    EXPECT_FALSE(window.PresentIfChanged(menuOverFade, clock += 0.1));
    Push(WindowEvent(SDL_WINDOWEVENT_EXPOSED));
    Frame();
    EXPECT_TRUE(window.PresentIfChanged(menuOverFade, clock += 0.1));
    EXPECT_TRUE(window.VsyncAsked() || !window.Accelerated());
    EXPECT_GE(window.RefreshRate(), 0.0);
}

// A frame whose changes are small is redrawn in their areas alone: two prompts pulse apart, under
// words that reach past one's edge and over a rotated sprite. What the window shows (the
// screenshot reads it back) is what drawing each frame whole shows, also at a scale that puts the
// areas' edges between pixels.
TEST_F(WindowBackendTest, AFrameRedrawnInItsChangedAreasAloneMatchesAWholeRedraw) {
    const auto frame = [this](float alpha) {
        DrawList list = SampleFrame(sprite);
        list.FillRect({60, 380, 200, 60}, Color{1, 0.9f, 0.2f, alpha});
        list.DrawSprite(sprite, {120, 400, 80, 80}, {}, {0, 0, 1, 1}, 20.0f);
        list.FillRect({360, 560, 560, 96}, Color{1, 1, 1, alpha});
        list.DrawText("Tap to start", {300, 590, 700, 60}, 48, Color{0.2f, 0.2f, 0.2f, 1});
        return list;
    };
    for (PixelSize size : {PixelSize{1280, 720}, PixelSize{1910, 1077}}) {
        ResizeTo(size);
        ASSERT_EQ(window.OutputSize(), size);
        const std::vector<float> pulse = {0.9f, 0.75f, 0.6f, 0.85f};
        std::vector<std::vector<uint32_t>> partial;
        double clock = 0.0;
        for (float alpha : pulse) {
            EXPECT_TRUE(window.PresentIfChanged(frame(alpha), clock += 0.1));
            partial.push_back(PixelsOf(Shot("areas_partial.png")));
        }
        for (size_t i = 0; i < pulse.size(); ++i) {
            SCOPED_TRACE(testing::Message() << size.width << " at " << pulse[i]);
            window.Present(frame(pulse[i]));
            const std::vector<uint32_t> whole = PixelsOf(Shot("areas_whole.png"));
            ASSERT_FALSE(whole.empty());
            EXPECT_TRUE(partial[i] == whole) << "the frame redrawn in its changed areas differs from the whole one";
        }
    }
}

namespace {

// A strip of scenery as the backdrop paints it: clear above a ridge that is jagged and falls to the
// right, soft at the ridge, solid from there down.
SpritePtr Strip(const char* name, uint32_t rgb, int ridge) {
    return std::make_shared<const Sprite>(name, Vec2{1, 1}, [rgb, ridge] {
        Image image(90, 40, Color{0, 0, 0, 0});
        const Color solid = Color::FromHex(rgb);
        for (int x = 0; x < 90; ++x) {
            const int top = ridge + (x * 7) % 9 + x / 6;
            image.FillRect(x, top, 1, 40 - top, solid);
            image.FillRect(x, top - 1, 1, 1, Color{solid.r, solid.g, solid.b, 0.5f});
        }
        return image;
    });
}

// A run's frame: the sky, three strips each copied twice side by side at a scroll that puts their
// edges between pixels, ground tiles with a gap, and a translucent panel over it all.
DrawList LayeredFrame(float scroll) {
    static const SpritePtr far = Strip("far", 0x9aa7c7, 6), middle = Strip("middle", 0x5c9e4a, 10),
                           near = Strip("near", 0x3f7a3a, 14);
    static const SpritePtr dirt = std::make_shared<const Sprite>(
        "dirt", Vec2{1, 1}, [] { return Image(8, 8, Color::FromHex(0x8b5a2b)); });
    DrawList list;
    list.FillRect({0, 0, 1280, 720}, Color::FromHex(0x8fd3f4));
    const SpritePtr* strips[] = {&far, &middle, &near};
    for (int layer = 0; layer < 3; ++layer) {
        const float x = -std::fmod(scroll * static_cast<float>(3 - layer) * 0.37f, 1440.0f);
        const float y = 56.0f + 112.3f * static_cast<float>(layer);
        for (int copy = 0; copy < 2; ++copy)
            list.DrawSprite(*strips[layer], {x + 1440.0f * static_cast<float>(copy), y, 1440.0f, 427.7f - 90.0f * static_cast<float>(layer)});
    }
    for (int column = 0; column < 40; ++column) {
        if (column == 17 || column == 18) continue;  // a hole: the sky shows below the strips there
        for (int row = 0; row < 4; ++row)
            list.DrawSprite(dirt, {static_cast<float>(column) * 35.7f - 11.3f, 590.2f + 35.7f * static_cast<float>(row), 35.7f, 35.7f});
    }
    list.FillRect({200, 120, 880, 300}, Color{0.1f, 0.1f, 0.2f, 0.6f});
    list.DrawText("Paused", {200, 120, 880, 300}, 64, Color::FromHex(0xffffff));
    return list;
}

}  // namespace

// Leaving a layer out of the rows that later opaque layers cover changes no pixel, at the
// reference size and at a scale that puts edges between pixels.
TEST_F(WindowBackendTest, LayersLeftOutWhereCoveredShowTheSamePicture) {
    for (PixelSize size : {PixelSize{1280, 720}, PixelSize{1920, 1080}}) {
        ResizeTo(size);
        ASSERT_EQ(window.OutputSize(), size);
        for (float scroll : {0.0f, 333.3f, 1001.7f}) {
            SCOPED_TRACE(testing::Message() << size.width << " at scroll " << scroll);
            window.SkipCoveredRows(false);
            window.Present(LayeredFrame(scroll));
            const std::vector<uint32_t> whole = PixelsOf(Shot("layers_whole.png"));
            window.SkipCoveredRows(true);
            window.Present(LayeredFrame(scroll));
            const std::vector<uint32_t> skipped = PixelsOf(Shot("layers_skipped.png"));
            ASSERT_FALSE(whole.empty());
            EXPECT_TRUE(skipped == whole) << "leaving out covered rows changed the picture";
        }
    }
}
