/*
 * Holds one key for each pairing of action and device kind in a flat array, which every lookup
 * reaches through a slot's index. KeysOf builds the full set an action answers to, and Pressed
 * tests that set against the frame's input. Bind writes without checking, so Bindable and Holder
 * have to be asked first; Swap exchanges two entries and so keeps the bound keys distinct.
 */
#include "game/access/KeyBindingTable.h"

#include <algorithm>

#include "platform/core/KeyNames.h"

namespace game {

namespace {

using engine::Key;

// Indexed by the action's value and part of the stored name, so changing a word here orphans
// bindings already saved.
constexpr const char* kActionNames[] = {"Jump", "Ability", "Pause"};

// The default key's companions: the keys that did the same before anything was bound.
std::vector<Key> Companions(BindingSlot slot) {
    if (slot.pad) return {};
    switch (slot.action) {
        case ControlAction::Jump:
            return {Key::Up, Key::W};
        case ControlAction::Ability:
            return {Key::Down, Key::S};
        case ControlAction::Pause:
            return {};
    }
    return {};
}

}  // namespace

// An action's key and button sit side by side: action value 2 with pad set gives 5, the last entry
// of bound_.
int KeyBindingTable::Index(BindingSlot slot) { return static_cast<int>(slot.action) * 2 + (slot.pad ? 1 : 0); }

Key KeyBindingTable::Bound(BindingSlot slot) const { return bound_[Index(slot)]; }

Key KeyBindingTable::Default(BindingSlot slot) { return KeyBindingTable{}.Bound(slot); }

std::vector<Key> KeyBindingTable::KeysOf(ControlAction action) const {
    std::vector<Key> keys;
    for (bool pad : {false, true}) {
        const BindingSlot slot{action, pad};
        keys.push_back(Bound(slot));
        if (Bound(slot) != Default(slot)) continue;
        // With Ability bound to W, Jump on Space still answers to Up but gives up W.
        for (Key companion : Companions(slot))
            if (!Holder(slot, companion)) keys.push_back(companion);
    }
    return keys;
}

bool KeyBindingTable::Pressed(const engine::Input& input, ControlAction action) const {
    const std::vector<Key> keys = KeysOf(action);
    return std::any_of(keys.begin(), keys.end(), [&input](Key key) { return input.KeyPressedThisFrame(key); });
}

// Compares bound keys only, not companions, so W counts as free for Ability even while Jump
// answers to it.
std::optional<BindingSlot> KeyBindingTable::Holder(BindingSlot slot, Key key) const {
    for (ControlAction action : kControlActions) {
        const BindingSlot other{action, slot.pad};
        if (other != slot && Bound(other) == key) return other;
    }
    return std::nullopt;
}

bool KeyBindingTable::Bindable(BindingSlot slot, Key key) {
    if (key == Key::Escape || key == Key::F11 || key == Key::GamepadB) return false;
    return engine::IsPadKey(key) == slot.pad;
}

void KeyBindingTable::Bind(BindingSlot slot, Key key) { bound_[Index(slot)] = key; }

void KeyBindingTable::Swap(BindingSlot slot, BindingSlot holder) {
    std::swap(bound_[Index(slot)], bound_[Index(holder)]);
}

void KeyBindingTable::Reset() { *this = KeyBindingTable{}; }

std::string KeyBindingTable::StoredKey(BindingSlot slot) {
    return std::string("Bind") + kActionNames[static_cast<int>(slot.action)] + (slot.pad ? "Pad" : "Key");
}

}  // namespace game
