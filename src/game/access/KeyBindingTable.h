#pragma once
// Which key and which controller button each action answers to. The defaults are the game's own
// keys: Space (with Up and W) and A jump, Shift (with Down and S) and X use the ability, P and Start
// pause; an action moved off its default answers to the one key it was given.

#include <optional>
#include <string>
#include <vector>

#include "game/access/ControlAction.h"
#include "platform/core/Input.h"

namespace game {

/// The bindings of the three actions; no two actions share a key or a button.
class KeyBindingTable {
public:
    /// The key or button bound to a slot.
    engine::Key Bound(BindingSlot slot) const;
    /// The default of a slot.
    static engine::Key Default(BindingSlot slot);
    /// Every key and button the action answers to now (the bound ones and, while a slot keeps its
    /// default, that default's companions no other action took).
    std::vector<engine::Key> KeysOf(ControlAction action) const;
    /// Whether a key of the action went down this frame.
    bool Pressed(const engine::Input& input, ControlAction action) const;
    /// The other slot of the same kind already holding that key, if any.
    std::optional<BindingSlot> Holder(BindingSlot slot, engine::Key key) const;
    /// Whether a key may go to the slot at all: keys to a key slot, buttons to a button slot, and
    /// never Escape, a pad's B (Back) or F11 (the window's mode), which stay what they are.
    static bool Bindable(BindingSlot slot, engine::Key key);
    /// Binds the key to the slot (the caller has swapped a holder away).
    void Bind(BindingSlot slot, engine::Key key);
    /// Gives the slot's key to its holder and takes the holder's in return.
    void Swap(BindingSlot slot, BindingSlot holder);
    /// Every slot back to its default.
    void Reset();
    /// The name a slot is stored under ("BindJumpKey", "BindPausePad").
    static std::string StoredKey(BindingSlot slot);

private:
    static int Index(BindingSlot slot);
    engine::Key bound_[6] = {engine::Key::Space,    engine::Key::GamepadA, engine::Key::Shift,
                             engine::Key::GamepadX, engine::Key::P,        engine::Key::GamepadStart};
};

}  // namespace game
