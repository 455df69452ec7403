/*
 * Drains SDL's event queue and splits it three ways: pointer, key and pad changes go straight into
 * the shared Input, display changes go to the window, and pause, focus and quit changes come back
 * from Poll in arrival order. Positions pass through the window's conversions first, so Input gets
 * reference coordinates. The pump remembers the pause, focus and quit state it last reported and
 * the finger acting as the pointer, which lets it drop repeated notices and extra touches. Open
 * pads belong to it until they are unplugged or it is destroyed.
 */
#include "platform/render/EventPump.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "platform/core/DebugLog.h"
#include "platform/render/WindowBackend.h"

namespace engine {
namespace {

// Maps keycodes, not scancodes, so letters follow the user's keyboard layout. Left and right
// Shift, Control and Alt each fold into one Key, and so do the two Enter keys. A key without an
// entry gives nullopt, which HandleKey ignores.
std::optional<Key> MapKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:  // a phone's back button
            return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_F11:
            return Key::F11;
        case SDLK_a:
            return Key::A;
        case SDLK_b:
            return Key::B;
        case SDLK_d:
            return Key::D;
        case SDLK_p:
            return Key::P;
        case SDLK_r:
            return Key::R;
        case SDLK_s:
            return Key::S;
        case SDLK_t:
            return Key::T;
        case SDLK_w:
            return Key::W;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return Key::Shift;
        case SDLK_c:
            return Key::C;
        case SDLK_e:
            return Key::E;
        case SDLK_f:
            return Key::F;
        case SDLK_g:
            return Key::G;
        case SDLK_h:
            return Key::H;
        case SDLK_i:
            return Key::I;
        case SDLK_j:
            return Key::J;
        case SDLK_k:
            return Key::K;
        case SDLK_l:
            return Key::L;
        case SDLK_m:
            return Key::M;
        case SDLK_n:
            return Key::N;
        case SDLK_o:
            return Key::O;
        case SDLK_q:
            return Key::Q;
        case SDLK_u:
            return Key::U;
        case SDLK_v:
            return Key::V;
        case SDLK_x:
            return Key::X;
        case SDLK_y:
            return Key::Y;
        case SDLK_z:
            return Key::Z;
        case SDLK_0:
            return Key::Digit0;
        case SDLK_1:
            return Key::Digit1;
        case SDLK_2:
            return Key::Digit2;
        case SDLK_3:
            return Key::Digit3;
        case SDLK_4:
            return Key::Digit4;
        case SDLK_5:
            return Key::Digit5;
        case SDLK_6:
            return Key::Digit6;
        case SDLK_7:
            return Key::Digit7;
        case SDLK_8:
            return Key::Digit8;
        case SDLK_9:
            return Key::Digit9;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_LCTRL:
        case SDLK_RCTRL:
            return Key::Control;
        case SDLK_LALT:
        case SDLK_RALT:
            return Key::Alt;
        default:
            return std::nullopt;
    }
}

// A pad's buttons: A jumps and presses in menus, B goes back, X is the ability, Start pauses, the d-pad
// walks menus; the others do what the player binds to them.
std::optional<Key> MapPadButton(uint8_t button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return Key::GamepadA;
        case SDL_CONTROLLER_BUTTON_B:
            return Key::GamepadB;
        case SDL_CONTROLLER_BUTTON_X:
            return Key::GamepadX;
        case SDL_CONTROLLER_BUTTON_START:
            return Key::GamepadStart;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return Key::GamepadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return Key::GamepadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return Key::GamepadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return Key::GamepadRight;
        case SDL_CONTROLLER_BUTTON_Y:
            return Key::GamepadY;
        case SDL_CONTROLLER_BUTTON_BACK:
            return Key::GamepadBack;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return Key::GamepadLeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return Key::GamepadRightShoulder;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return Key::GamepadLeftStick;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return Key::GamepadRightStick;
        default:
            return std::nullopt;
    }
}

// Holds each Key that MapPadButton can return, so CloseController can release them all. A button
// added to that switch must be added here too, or it could stay held after its pad is unplugged.
constexpr Key kPadKeys[] = {Key::GamepadA,
                            Key::GamepadB,
                            Key::GamepadX,
                            Key::GamepadStart,
                            Key::GamepadUp,
                            Key::GamepadDown,
                            Key::GamepadLeft,
                            Key::GamepadRight,
                            Key::GamepadY,
                            Key::GamepadBack,
                            Key::GamepadLeftShoulder,
                            Key::GamepadRightShoulder,
                            Key::GamepadLeftStick,
                            Key::GamepadRightStick};

Vec2 WindowPoint(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

// KMOD_ALT matches either Alt key. Enter without Alt is not a toggle and reaches the game as
// Key::Return.
bool IsFullscreenToggle(const SDL_KeyboardEvent& key) {
    if (key.keysym.sym == SDLK_F11) return true;
    return (key.keysym.sym == SDLK_RETURN || key.keysym.sym == SDLK_KP_ENTER) && (key.keysym.mod & KMOD_ALT);
}

}  // namespace

// A failed start of the controller subsystem is logged and otherwise tolerated: mouse, touch and
// keyboard go on working. The result is kept because SDL counts subsystem starts, and the
// destructor may undo only one that succeeded.
EventPump::EventPump(WindowBackend& window, Input& input, DebugLog* log) : window_(window), input_(input), log_(log) {
    // Pads present at start arrive as device-added events too, so opening happens in one place.
    controllersReady_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!controllersReady_ && log_) log_->Write(std::string("INPUT: no game controller support: ") + SDL_GetError());
}

EventPump::~EventPump() {
    // Pads are closed before the subsystem that owns their handles shuts down.
    for (SDL_GameController* controller : controllers_) SDL_GameControllerClose(controller);
    if (controllersReady_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// Empties the whole queue in one call, so Input is up to date when it returns. The result is empty
// when nothing changed in pause, focus or quit state, even if input arrived.
std::vector<AppEvent> EventPump::Poll() {
    std::vector<AppEvent> out;
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event, out);
    return out;
}

void EventPump::Handle(const SDL_Event& event, std::vector<AppEvent>& out) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL copies every touch into a mouse event too; the finger events already count it.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                input_.PointerDown(window_.WindowToReference(WindowPoint(event.button.x, event.button.y)));
            } else {
                // PointerUp takes no position, so the pointer is first moved to where the button
                // was let go.
                input_.PointerMove(window_.WindowToReference(WindowPoint(event.button.x, event.button.y)));
                input_.PointerUp();
            }
            break;
        case SDL_MOUSEMOTION:
            // The same filter as for buttons: a touch already moves the pointer through
            // HandleFinger.
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            input_.PointerMove(window_.WindowToReference(WindowPoint(event.motion.x, event.motion.y)));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            HandleFinger(event.tfinger, event.type);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            HandleKey(event.key);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            HandleController(event.cbutton);
            break;
        case SDL_CONTROLLERDEVICEADDED:
            OpenController(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            CloseController(event.cdevice.which);
            break;
        case SDL_WINDOWEVENT:
            HandleWindow(event.window, out);
            break;
        // The mobile counterparts of minimising and restoring. They share SetPaused with the
        // window events, so a platform that sends both kinds still yields one Pause or Resume.
        case SDL_APP_WILLENTERBACKGROUND:
            SetPaused(true, out);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            SetPaused(false, out);
            break;
        case SDL_QUIT:
            Quit(out);
            break;
        // SDL sends these when render target contents or the whole device were lost, so textures
        // have to be made again.
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            window_.ResetTextures();
            break;
        default:
            break;
    }
}

void EventPump::HandleFinger(const SDL_TouchFingerEvent& finger, uint32_t type) {
    // Touches SDL makes up from the mouse would count the mouse twice.
    if (finger.touchId == SDL_MOUSE_TOUCHID) return;
    const PixelSize output = window_.OutputSize();
    // SDL gives finger positions as fractions of the window, so they are scaled by the output
    // size: 0.5 across an output 1920 wide is pixel 960. That makes them output pixels, not the
    // window units the mouse reports, hence the different conversion.
    const Vec2 position = window_.OutputToReference({finger.x * output.width, finger.y * output.height});
    if (type == SDL_FINGERDOWN) {
        // The first finger down is the pointer until it lifts; others are ignored meanwhile, so a
        // second touch cannot make the pointer jump or release it early.
        if (primaryFinger_) return;
        primaryFinger_ = finger.fingerId;
        input_.PointerDown(position);
        return;
    }
    if (!primaryFinger_ || *primaryFinger_ != finger.fingerId) return;
    input_.PointerMove(position);
    if (type == SDL_FINGERUP) {
        input_.PointerUp();
        // Frees the role for the next finger that goes down. One already resting on the screen
        // does not inherit it, since its motion events fail the check above.
        primaryFinger_.reset();
    }
}

void EventPump::HandleKey(const SDL_KeyboardEvent& key) {
    const bool down = key.type == SDL_KEYDOWN;
    if (IsFullscreenToggle(key)) {
        // A held key sends repeated downs, which would flip the mode over and over. Press and
        // release both end here, so the game does not take Alt+Enter for a plain Enter.
        if (down && !key.repeat) window_.ToggleFullscreen();
        return;
    }
    // Escape is a key like any other: the game decides what it does (pause, ask before quitting).
    if (const std::optional<Key> mapped = MapKey(key.keysym.sym)) input_.SetKey(*mapped, down);
}

// Which pad sent the button is not looked at, so all open pads drive the same set of keys.
void EventPump::HandleController(const SDL_ControllerButtonEvent& button) {
    if (const std::optional<Key> mapped = MapPadButton(button.button))
        input_.SetKey(*mapped, button.type == SDL_CONTROLLERBUTTONDOWN);
}

// Takes a device index, as the added event carries, while the removed event carries an instance
// id; the two are not interchangeable. Joysticks for which SDL has no controller mapping are
// skipped.
void EventPump::OpenController(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        if (log_) log_->Write(std::string("INPUT: cannot open game controller: ") + SDL_GetError());
        return;
    }
    // The handle has to stay open, because SDL sends button events only for opened controllers.
    controllers_.push_back(controller);
}

void EventPump::CloseController(int32_t instanceId) {
    SDL_GameController* gone = SDL_GameControllerFromInstanceID(instanceId);
    // Null when the removed device was never opened here, such as a plain joystick.
    if (!gone) return;
    // Taken off the list before closing, so the destructor does not close it a second time.
    std::erase(controllers_, gone);
    SDL_GameControllerClose(gone);
    // A button held when the pad went away would never see its release.
    for (Key key : kPadKeys) input_.SetKey(key, false);
}

void EventPump::HandleWindow(const SDL_WindowEvent& window, std::vector<AppEvent>& out) {
    switch (window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            SetPaused(true, out);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
            SetPaused(false, out);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            SetFocused(false, out);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            SetFocused(true, out);
            break;
        // Closing the last window makes SDL send both this and SDL_QUIT; Quit reports the pair
        // once.
        case SDL_WINDOWEVENT_CLOSE:
            Quit(out);
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        // SDL sends this for resizes by the user and by the program alike, so the narrower resized
        // event needs no case.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            window_.Invalidate();
            break;
        default:
            break;
    }
}

// Reports changes only. Minimising may bring both a minimised and a hidden event: the first gives
// Pause, the second finds the state already set and adds nothing.
void EventPump::SetPaused(bool paused, std::vector<AppEvent>& out) {
    if (paused_ == paused) return;
    paused_ = paused;
    // A press in flight when the window goes away would never see its release.
    if (paused) input_.PointerUp();
    out.push_back(paused ? AppEvent::Pause : AppEvent::Resume);
}

void EventPump::SetFocused(bool focused, std::vector<AppEvent>& out) {
    if (focused_ == focused) return;
    focused_ = focused;
    // The button may be let go over another window, so the press ends here instead of waiting for
    // a release.
    if (!focused) input_.PointerUp();
    out.push_back(focused ? AppEvent::FocusGained : AppEvent::FocusLost);
}

// Sends at most one Quit in the pump's lifetime, as the flag is not cleared here; a caller that
// declines it will not be told again.
void EventPump::Quit(std::vector<AppEvent>& out) {
    if (quitSent_) return;
    quitSent_ = true;
    out.push_back(AppEvent::Quit);
}

}  // namespace engine
