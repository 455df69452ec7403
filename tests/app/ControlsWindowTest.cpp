// The controls through a real window's event queue: keys and a pad's buttons as SDL delivers them,
// a pad plugged in and pulled out while a button is held, and a session recorded from that queue
// played back into a fresh input state.

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "../support/WindowFocus.h"
#include "app/SessionPlayback.h"
#include "app/SessionRecorder.h"
#include "platform/core/DebugLog.h"
#include "platform/core/Input.h"
#include "platform/render/EventPump.h"
#include "platform/render/WindowBackend.h"

namespace {

using engine::Key;

// Feeds events through SDL's queue and checks the key and pointer state that comes out. The
// helpers build events, Push queues them, and a Poll on the pump or the recorder applies them to
// the input; checks on a fresh press must come after that Poll and before EndFrame. The fixture
// gives each test its own window, input and pump. The pad test goes through SDL's virtual joystick
// instead of Push, and the last test plays its recording into a second input that has no window.
void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

// Everything not set stays zero, the scancode and the repeat flag included, so the key is known by
// its keycode alone and counts as a first press, not an auto-repeat.
SDL_Event KeyEvent(bool down, SDL_Keycode key) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    return e;
}

// No pad has to be connected for this event: it names a button, and the id of the pad stays 0.
SDL_Event PadButton(bool down, uint8_t button) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.button = button;
    e.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    return e;
}

class ControlsWindow : public ::testing::Test {
protected:
    // Start-up events are polled away and their frame is ended, so a test's first Poll sees little
    // but its own events.
    void SetUp() override {
        test_support::WaitForKeyboardFocus(pump);
        ASSERT_NE(SDL_GetKeyboardFocus(), nullptr) << "the window never got the keyboard focus";
        pump.Poll();
        input.EndFrame();
    }

    engine::DebugLog log;
    // SDL drops pad events while the window is not focused, and a window manager-less X server gives
    // focus late or never: the pad's events must reach the test whatever the focus.
    const bool padEventsWithoutFocus = SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // Members are built in the order they are declared: the hint is set before the window exists,
    // and the pump comes last because it takes the window and the input.
    engine::WindowBackend window{&log};
    engine::Input input;
    engine::EventPump pump{window, input, &log};
};

TEST_F(ControlsWindow, KeysAndPadButtonsMapToTheGamesControls) {
    // One control: the events that press and release it, the key they must arrive as, and whether
    // it also counts as the pointer being held.
    struct Case {
        SDL_Event down;
        SDL_Event up;
        Key key;
        bool jumps;
    };
    // Up on the keyboard jumps, but up on the D-pad does not.
    const Case cases[] = {
        {KeyEvent(true, SDLK_SPACE), KeyEvent(false, SDLK_SPACE), Key::Space, true},
        {KeyEvent(true, SDLK_UP), KeyEvent(false, SDLK_UP), Key::Up, true},
        {KeyEvent(true, SDLK_w), KeyEvent(false, SDLK_w), Key::W, true},
        {KeyEvent(true, SDLK_DOWN), KeyEvent(false, SDLK_DOWN), Key::Down, false},
        {KeyEvent(true, SDLK_s), KeyEvent(false, SDLK_s), Key::S, false},
        {KeyEvent(true, SDLK_LSHIFT), KeyEvent(false, SDLK_LSHIFT), Key::Shift, false},
        {KeyEvent(true, SDLK_ESCAPE), KeyEvent(false, SDLK_ESCAPE), Key::Escape, false},
        {KeyEvent(true, SDLK_RETURN), KeyEvent(false, SDLK_RETURN), Key::Return, false},
        {PadButton(true, SDL_CONTROLLER_BUTTON_A), PadButton(false, SDL_CONTROLLER_BUTTON_A), Key::GamepadA, true},
        {PadButton(true, SDL_CONTROLLER_BUTTON_B), PadButton(false, SDL_CONTROLLER_BUTTON_B), Key::GamepadB, false},
        {PadButton(true, SDL_CONTROLLER_BUTTON_X), PadButton(false, SDL_CONTROLLER_BUTTON_X), Key::GamepadX, false},
        {PadButton(true, SDL_CONTROLLER_BUTTON_START), PadButton(false, SDL_CONTROLLER_BUTTON_START), Key::GamepadStart,
         false},
        {PadButton(true, SDL_CONTROLLER_BUTTON_DPAD_UP), PadButton(false, SDL_CONTROLLER_BUTTON_DPAD_UP),
         Key::GamepadUp, false},
        {PadButton(true, SDL_CONTROLLER_BUTTON_DPAD_DOWN), PadButton(false, SDL_CONTROLLER_BUTTON_DPAD_DOWN),
         Key::GamepadDown, false},
        {PadButton(true, SDL_CONTROLLER_BUTTON_DPAD_LEFT), PadButton(false, SDL_CONTROLLER_BUTTON_DPAD_LEFT),
         Key::GamepadLeft, false},
        {PadButton(true, SDL_CONTROLLER_BUTTON_DPAD_RIGHT), PadButton(false, SDL_CONTROLLER_BUTTON_DPAD_RIGHT),
         Key::GamepadRight, false},
    };
    for (const Case& c : cases) {
        // The index comes from the element's address, so the loop has to take each case by
        // reference. Pad button A, for example, is case 8.
        const int at = static_cast<int>(&c - cases);
        Push(c.down);
        pump.Poll();
        EXPECT_TRUE(input.KeyPressedThisFrame(c.key)) << "case " << at;
        EXPECT_TRUE(input.KeyHeld(c.key)) << "case " << at;
        // The jump stands in for holding the pointer down; the ability and menu keys do not.
        EXPECT_EQ(input.PointerHeld(), c.jumps) << "case " << at;
        // The latch and the frame are finished before the release is queued, so the checks below
        // see the release on its own.
        input.ConsumeLatch();
        input.EndFrame();
        Push(c.up);
        pump.Poll();
        EXPECT_FALSE(input.KeyHeld(c.key)) << "case " << at;
        EXPECT_FALSE(input.PointerHeld()) << "case " << at;
        input.EndFrame();
    }
}

TEST_F(ControlsWindow, APadPluggedInIsOpenedAndPullingItOutReleasesItsButtons) {
    // Six axes, every controller button and no hats. The result is a device index, or negative on
    // failure.
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    pump.Poll();
    // SDL counts how often a controller is opened, so the close further down gives up only the
    // hold taken here.
    SDL_GameController* pad = SDL_GameControllerOpen(device);
    ASSERT_NE(pad, nullptr) << SDL_GetError();
    SDL_Joystick* stick = SDL_GameControllerGetJoystick(pad);
    // Setting the button only stores its state on the virtual device; the update that follows
    // makes SDL read it and queue the event for Poll.
    ASSERT_EQ(SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED), 0);
    SDL_GameControllerUpdate();
    pump.Poll();
    EXPECT_TRUE(input.KeyHeld(Key::GamepadA)) << "the plugged-in pad's A reached the game";
    EXPECT_TRUE(input.PointerHeld());
    input.ConsumeLatch();
    SDL_GameControllerClose(pad);
    // The button is still pressed when the device goes, and the test sends no release, so letting
    // go of A has to follow from the removal itself.
    ASSERT_EQ(SDL_JoystickDetachVirtual(device), 0);
    pump.Poll();
    EXPECT_FALSE(input.KeyHeld(Key::GamepadA)) << "a pad pulled out holds nothing down";
    EXPECT_FALSE(input.PointerHeld());
}

TEST_F(ControlsWindow, ASessionRecordedFromTheWindowPlaysBackTheSameInput) {
    app::SessionRecorder recorder(&pump, input, {});
    // Each frame ends with one key down. The second and third also release the key of the frame
    // before, so a single Poll has to handle two events.
    const std::vector<SDL_Event> frames[] = {
        {KeyEvent(true, SDLK_SPACE)},
        {KeyEvent(false, SDLK_SPACE), PadButton(true, SDL_CONTROLLER_BUTTON_X)},
        {PadButton(false, SDL_CONTROLLER_BUTTON_X), KeyEvent(true, SDLK_ESCAPE)},
    };
    for (const auto& events : frames) {
        // The step is given first, then the events are queued, then the recorder polls in place of
        // the pump. Events pushed after that Poll would land in the next frame.
        recorder.BeginFrame(1.0f / 60.0f);
        for (const SDL_Event& e : events) Push(e);
        recorder.Poll();
        input.EndFrame();
    }
    // What the recording gives back, frame by frame, is what the window gave.
    const app::ReplayFile& recording = recorder.Recording();
    ASSERT_EQ(recording.frames.size(), 3u);
    // This input never sees the window's queue, so whatever it holds came from the recording.
    engine::Input replayed;
    app::SessionPlayback playback(recording, replayed, nullptr);
    // The first column is checked as pressed in this frame, the second as held; here both name the
    // same key.
    const Key held[][2] = {{Key::Space, Key::Space}, {Key::GamepadX, Key::GamepadX}, {Key::Escape, Key::Escape}};
    for (const auto& expected : held) {
        EXPECT_FLOAT_EQ(playback.BeginFrame(), 1.0f / 60.0f);
        playback.Poll();
        EXPECT_TRUE(replayed.KeyPressedThisFrame(expected[0]));
        EXPECT_TRUE(replayed.KeyHeld(expected[1]));
        replayed.EndFrame();
    }
    // Space went up in the second frame, so releases are played back as well as presses. Escape is
    // never released in the recording.
    EXPECT_FALSE(replayed.KeyHeld(Key::Space));
    EXPECT_TRUE(playback.Finished());
}

}  // namespace
