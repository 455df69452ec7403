#include "platform/core/Input.h"

namespace engine {

void Input::PointerDown(Vec2 position) {
    position_ = position;
    if (!down_) pressedThisFrame_ = true;
    down_ = true;
    latched_ = true;
}

void Input::PointerUp() { down_ = false; }

void Input::SetKey(Key key, bool down) {
    if (down) {
        if (!keys_.count(key)) keysPressed_.insert(key);
        keys_.insert(key);
    } else {
        keys_.erase(key);
    }
    // Space and Up stand in for the pointer on a keyboard.
    const bool jumpKey = keys_.count(Key::Space) || keys_.count(Key::Up);
    if (jumpKey && !keyHeld_) latched_ = true;
    keyHeld_ = jumpKey;
}

void Input::EndFrame() {
    pressedThisFrame_ = false;
    keysPressed_.clear();
}

}  // namespace engine
