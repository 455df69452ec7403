/*
 * Turns pointer and key writes into held state, per-frame edges and a latch that outlasts the
 * frame. Each write goes to the listener before it changes anything, and a replayed write takes
 * the same path, so it is heard too. EndFrame clears the edges, while the latch waits for
 * ConsumeLatch.
 */
#include "platform/core/Input.h"

namespace engine {

void Input::PointerDown(Vec2 position) {
    if (listener_) listener_({InputWrite::Kind::PointerDown, position});
    position_ = position;
    // A second down without an up between is no new press for the frame, though it still sets the
    // latch.
    if (!down_) pressedThisFrame_ = true;
    down_ = true;
    latched_ = true;
}

void Input::PointerMove(Vec2 position) {
    if (listener_) listener_({InputWrite::Kind::PointerMove, position});
    position_ = position;
}

void Input::PointerUp() {
    if (listener_) listener_({InputWrite::Kind::PointerUp, position_});
    // The latch stays set, so a tap that ends before the next physics step is still seen.
    down_ = false;
}

void Input::SetKey(Key key, bool down) {
    if (listener_) listener_({down ? InputWrite::Kind::KeyDown : InputWrite::Kind::KeyUp, position_, key});
    if (down) {
        // A repeated down for a key already held adds no new press.
        if (!keys_.count(key)) keysPressed_.insert(key);
        keys_.insert(key);
    } else {
        keys_.erase(key);
    }
    const bool jumpKey = AnyPointerKeyDown();
    if (jumpKey && !keyHeld_) latched_ = true;
    keyHeld_ = jumpKey;
}

void Input::SetPointerKeys(std::vector<Key> keys) {
    pointerKeys_ = std::move(keys);
    // A key held while it stops standing in lets the pointer go; one that starts is not a new press.
    keyHeld_ = AnyPointerKeyDown();
}

bool Input::AnyPointerKeyDown() const {
    for (Key key : pointerKeys_)
        if (keys_.count(key)) return true;
    return false;
}

void Input::Apply(const InputWrite& write) {
    switch (write.kind) {
        case InputWrite::Kind::PointerDown:
            PointerDown(write.position);
            break;
        case InputWrite::Kind::PointerMove:
            PointerMove(write.position);
            break;
        case InputWrite::Kind::PointerUp:
            PointerUp();
            break;
        case InputWrite::Kind::KeyDown:
        case InputWrite::Kind::KeyUp:
            SetKey(write.key, write.kind == InputWrite::Kind::KeyDown);
            break;
    }
}

void Input::EndFrame() {
    pressedThisFrame_ = false;
    keysPressed_.clear();
}

}  // namespace engine
