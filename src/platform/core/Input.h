#pragma once
// The input state the game reads: the primary pointer (mouse button, touch, or Space / Up) and
// keyboard keys. Window and headless backends write it; the game only reads it.

#include <functional>
#include <set>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

/// Keyboard keys the game and the platform care about; a game controller's buttons (Start, A, X,
/// the d-pad) arrive as keys too; Shift is either shift key.
enum class Key {
    Space,
    Up,
    Down,
    Left,
    Right,
    Escape,
    Return,
    Backspace,
    F11,
    A,
    B,
    D,
    P,
    R,
    S,
    T,
    W,
    Shift,
    GamepadStart,
    // A game controller's A and X buttons and its d-pad (new keys go last: replays store the numbers).
    GamepadA,
    GamepadX,
    GamepadUp,
    GamepadDown,
    GamepadLeft,
    GamepadRight,
    // A game controller's B: Back, as Escape.
    GamepadB,
    // The rest of the letters, the digits and keys a player may bind an action to.
    C,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    Q,
    U,
    V,
    X,
    Y,
    Z,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Tab,
    Control,
    Alt,
    // The rest of a game controller's buttons.
    GamepadY,
    GamepadBack,
    GamepadLeftShoulder,
    GamepadRightShoulder,
    GamepadLeftStick,
    GamepadRightStick
};

/// One write to the input state, as a recorder hears it and a replay gives it back.
struct InputWrite {
    enum class Kind { PointerDown = 1, PointerMove = 2, PointerUp = 3, KeyDown = 4, KeyUp = 5 };
    Kind kind = Kind::PointerDown;
    Vec2 position;
    Key key = Key::Space;
};

/// Pointer and keyboard state for the current frame.
class Input {
public:
    /// Hears every write from now on (a session recorder); an empty function stops it.
    void SetWriteListener(std::function<void(const InputWrite&)> listener) { listener_ = std::move(listener); }
    /// The listener hearing writes now (empty when none), so another can hear them too and hand them on.
    const std::function<void(const InputWrite&)>& WriteListener() const { return listener_; }
    /// Makes a write again, as it was heard.
    void Apply(const InputWrite& write);

    /// The pointer went down at a position in reference pixels (1280 x 720, origin top-left, y down).
    void PointerDown(Vec2 position);
    /// The pointer moved.
    void PointerMove(Vec2 position);
    /// The pointer went up.
    void PointerUp();
    /// A key went down or up.
    void SetKey(Key key, bool down);
    /// The keys that stand in for the pointer (the jump keys): Space, Up, W and a pad's A unless set.
    void SetPointerKeys(std::vector<Key> keys);
    /// The keys that stand in for the pointer now.
    const std::vector<Key>& PointerKeys() const { return pointerKeys_; }

    /// True while the pointer is held, or when a press began and ended since the last physics step
    /// consumed it, so a quick tap on a slow frame is never lost.
    bool PointerHeld() const { return down_ || keyHeld_ || latched_; }
    /// True while the pointer itself (not a key) is physically down.
    bool PointerPhysicallyDown() const { return down_; }
    /// True while a key that stands in for the pointer is down.
    bool PointerKeyHeld() const { return keyHeld_; }
    /// Pointer position in reference pixels.
    Vec2 PointerPosition() const { return position_; }
    /// True when the pointer went down during this frame.
    bool PointerPressedThisFrame() const { return pressedThisFrame_; }
    /// True when a press (pointer or jump key) began since the last physics step.
    bool PressedSinceLastStep() const { return latched_; }
    /// True while the key is down.
    bool KeyHeld(Key key) const { return keys_.count(key) > 0; }
    /// True when the key went down during this frame.
    bool KeyPressedThisFrame(Key key) const { return keysPressed_.count(key) > 0; }
    /// Every key that went down during this frame.
    const std::set<Key>& KeysPressedThisFrame() const { return keysPressed_; }

    /// Called after a physics step has read the pointer: a finished tap has now been seen.
    void ConsumeLatch() { latched_ = false; }
    /// Called at the end of a frame: per-frame edges are cleared.
    void EndFrame();

private:
    bool AnyPointerKeyDown() const;

    bool down_ = false;
    bool keyHeld_ = false;
    bool latched_ = false;
    bool pressedThisFrame_ = false;
    Vec2 position_;
    std::set<Key> keys_;
    std::set<Key> keysPressed_;
    std::vector<Key> pointerKeys_{Key::Space, Key::Up, Key::W, Key::GamepadA};
    std::function<void(const InputWrite&)> listener_;
};

}  // namespace engine
